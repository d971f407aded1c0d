// The collect event: the piece asked for now, its progress and reward, and the time left in the period. The full
// window also lists the whole chain; the compact one offers to go and play.
#pragma once

#include <optional>

#include "core/ui/UserControl.h"
#include "engine/base/DateTime.h"

namespace Tolva {

class CommonItem;
class ScrollView;

enum class ActivityCollectEvent { Close = 0, Next = 1 };  // Next: help on the full window, play on the compact one.

class ActivityCollectBase : public UserControl {
public:
    // Gives false, and shows nothing, when the chain has no current mission. A window left open over the period's end
    // shows the new period itself, or asks to be closed when the event has nothing to show.
    bool InitActivity();

protected:
    virtual void ShowChain(int /*current*/) {}
    virtual bool LiftsPlane() const { return false; }

private:
    void Update() override;
    void ShowTimeLeft();
    // The record started again, or the event closed, since the window was filled.
    bool ShowsPastPeriod(bool checkOpen) const;

    Control<Label> timeLabel{this, "timeLabel"};
    Control<ProgressBar> countslider{this, "countslider"};
    Control<Label> SliderLabel{this, "SliderLabel"};
    Control<Sprite> collectSprite{this, "collectSprite"};
    Control<Sprite> rewardSprite{this, "rewardSprite"};
    Control<Label> rewardCountLabel{this, "rewardCountLabel"};
    float _time = 0;
    std::optional<DateTime> shownPeriod_;
};

class ActivityCollectWindow final : public ActivityCollectBase {
public:
    // The chain's vertical offset that keeps the current mission in view, by missions still open.
    static float ChainOffset(int open);

private:
    void InitializeComponent() override;
    void ShowChain(int current) override;

    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Label> CloseBtnLabel{this, "CloseBtnLabel"};
    Control<Button> HelpBtn{this, "HelpBtn"};
    Control<ScrollView> ComScrollView{this, "ComScrollView"};
    Control<Grid> ComGrid{this, "ComGrid"};
    Controls<CommonItem> commLists{this, "commLists"};
};

class ActivityCollectWindow1 final : public ActivityCollectBase {
private:
    void InitializeComponent() override;
    bool LiftsPlane() const override { return true; }

    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Label> textLabel{this, "textLabel"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Label> CloseBtnLabel{this, "CloseBtnLabel"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<Label> PlayBtnLabel{this, "PlayBtnLabel"};
};

}  // namespace Tolva
