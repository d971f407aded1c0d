// The battle pass: a row for each level with the rewards of both tracks, a bar that fills through the levels gained
// since the window was last open, and the time left until the pass starts again next month.
#pragma once

#include <optional>

#include "core/ui/UserControl.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class ZhanLingItem;
struct ZhanLingItemData;

enum class ZhanLingEvent {
    Close = 0,
    Claimed = 2,  // Text: the reward text of the claimed track.
    Help = 3,
};

class ZhanLingWindow final : public UserControl {
public:
    // Rebuilds the rows from the pass record; a pass that has started again since is shown from its start.
    void RefreshWindow();

    // At most this many level-ups are applied at one opening.
    static constexpr int MaxLevelUps = 100;

private:
    void InitializeComponent() override;
    void Update() override;
    // The levels gained since the last opening, the rows and the bar, of the month that the record is in now.
    void ShowMonth();
    // The pass started again at the month's end while the window showed the month before.
    bool ShowsPastMonth() const;
    void FillRows();
    void OnRow(const ZhanLingItem& row, const DPSelectedItemEventArgs& args);
    // The tooltip of a reward that cannot be claimed now, at the row's anchor of its track.
    void ShowTip(const ZhanLingItem& row, const ZhanLingItemData& item, bool first, int state);
    void ShowBar(int level, int progress, int needed);
    void ShowCountdown();
    Routine FillLevels();
    Routine ShowRowsOneByOne();

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> HelpBtn{this, "HelpBtn"};
    Control<Label> TimeLabel{this, "TimeLabel"};
    Control<ProgressBar> levelProgressSlider{this, "levelProgressSlider"};
    Control<Label> levelProgressLabel{this, "levelProgressLabel"};
    Control<Label> levelLabel{this, "levelLabel"};
    Control<Grid> ZhanLingGrid{this, "ZhanLingGrid"};
    Controls<ZhanLingItem> lists{this, "lists"};
    Control<Picture> zhanlingNameTexture{this, "zhanlingNameTexture"};
    Control<Picture> freeTexture{this, "freeTexture"};
    Control<Picture> vipTexture{this, "vipTexture"};
    float _time = 0;  // Seconds since the countdown was last shown.
    std::optional<DateTime> shownMonth_;
    RoutineHandle fill_;
};

}  // namespace Tolva
