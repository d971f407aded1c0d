// The developers' panel on the home screen and on the board: level jumps, clock shifts, grants and board tricks.
// The controller makes it only outside the formal build, and acts on what it raises.
#pragma once

#include <optional>
#include <string_view>

#include "core/ui/UserControl.h"

namespace Tolva {

class MatchManager;
class ScrollView;

enum class DevEvent {
    EnterLevel = 5,
    AddDay = 6,
    Console = 10,
    Favour = 11,
    AllCards = 13,
    AddHour = 15,
    Close = 16,
    Refresh = 17  // Stamina, gold or photos changed: the home screen redraws the player's state.
};

class GameToolWindow final : public UserControl {
public:
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;

    // The level that `InputLevel` names, when it holds a whole number.
    static std::optional<int> ParseLevel(std::string_view text);

private:
    void InitializeComponent() override;
    void BindBombButtons();
    // The open board, or empty.
    static Ref<MatchManager> Board();
    void GiveAllPhotos();
    void FillStamina();
    void AddGold();

    Control<Node> ToolObj{this, "ToolObj"};
    Control<Label> ToolTitle{this, "ToolTitle"};
    Control<Button> closebtn{this, "closebtn"};
    Control<Button> OpenBtn{this, "OpenBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> ClearBtn{this, "ClearBtn"};
    Control<Button> StepBtn{this, "StepBtn"};
    Control<Button> TiliMaxBtn{this, "TiliMaxBtn"};
    Control<Button> GoldMaxBtn{this, "GoldMaxBtn"};
    Control<Button> EnterLevelBtn{this, "EnterLevelBtn"};
    Control<Button> AddDayBtn{this, "AddDayBtn"};
    Control<Button> AddHourBtn{this, "AddHourBtn"};
    Control<Button> DebugBtn{this, "DebugBtn"};
    Control<Button> AllCardBtn{this, "AllCardBtn"};
    Control<Button> XldBtn{this, "XldBtn"};
    Control<Button> AllPhotoBtn{this, "AllPhotoBtn"};
    Control<Button> ActivityBtn{this, "ActivityBtn"};
    Control<TextInput> InputLevel{this, "InputLevel"};
    Control<Label> LevelHint{this, "LevelHint"};
    Control<ScrollView> scrollView{this, "scrollView"};
    Control<Grid> grid{this, "grid"};
    Controls<Node> BoardTools{this, "BoardTools"};
    Controls<Button> BombButtons{this, "BombButtons"};  // In the order of the table of bombs.
};

}  // namespace Tolva
