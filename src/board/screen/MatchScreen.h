// The match screen around the board: goal counters, the moves or seconds left, the side menu with its sound
// switches and the close button, and the skip button of a won level's bonus. It sits beside MatchManager.
#pragma once

#include <vector>

#include "board/goals/MatchCollectItem.h"
#include "engine/Widgets.h"

namespace Tolva {

class MatchCollectItem;
class MatchManager;

class MatchScreen final : public Component {
public:
    // The node under which the board roots stand.
    Ref<Node> BoardArea() const { return BoardRoot; }
    Ref<Node> CardHolder() const { return CreateCard; }

    // Draws the frame of the stage's difficulty and binds the controls.
    void InitMatchManagerUI(MatchManager& board, int difficulty);
    // Shows `count` counters, the first of the template and copies of it after, and hides the rest.
    std::vector<Ref<MatchCollectItem>> GoalCounters(size_t count);
    void ShowLimit(int levelType);
    void ShowMoves(int moves);
    void ShowSeconds(int seconds);
    // A chosen booster's panel takes the side menu's place.
    void HideMenuSide();
    void ShowSkipObj();
    void HideSkipObj();
    Vec2 StepWorldPosition() const;
    void ShowUIMidAni(std::string_view ani);
    // The background of the partner card.
    void RefreshMainBg(int cardid);
    // Holds the board while a card's picture plays over it.
    void ShowCardUnLock(std::string_view cardname);

    bool IsBgm() const { return isbgm; }
    void SetIsBgm(bool value);
    bool IsSe() const { return Isse; }
    void SetIsSe(bool value);
    bool IsLive2d() const { return Islive2d; }
    void SetIsLive2d(bool value);

private:
    void Pop(Label& label);
    void BindSoundSwitches();
    Routine WaitClear(Ref<Node> card);

    Control<Node> BoardRoot{this, "BoardRoot"};
    Control<Picture> UpTitleBg{this, "UpTitleBg", Optional};
    Control<Picture> DownTitleBg{this, "DownTitleBg", Optional};
    Control<Label> StepLabel{this, "StepLabel"};
    Control<Label> TimeStepLabel{this, "TimeStepLabel"};
    Control<Node> StepObj{this, "StepObj"};
    Control<Sprite> GoalPanel{this, "GoalPanel"};
    Control<Node> ColGrid{this, "ColGrid"};
    Controls<MatchCollectItem> CollectItems{this, "CollectItems"};
    // The width of the goal grid's cell in the template, which the counters have while there is room for it.
    float fullGoalCell_ = 0;
    Control<Node> SkipObj{this, "SkipObj"};
    Control<Button> SkipBtn{this, "SkipBtn"};
    Control<Button> MenuBtn{this, "MenuBtn"};
    Control<Button> MenuBtnbg{this, "MenuBtnbg"};
    Control<Button> MenuBtn1{this, "MenuBtn1"};
    Control<Node> MenuSideObj{this, "MenuSideObj"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> BgmSongBtn{this, "BgmSongBtn"};
    Control<Node> BgmLuck{this, "BgmLuck"};
    Control<Button> SeSongBtn{this, "SeSongBtn"};
    Control<Node> SeLuck{this, "SeLuck"};
    Control<Button> Live2dSongBtn{this, "Live2dSongBtn"};
    Control<Node> Live2dLuck{this, "Live2dLuck"};
    Control<Animator> MatchManager_UIAni{this, "MatchManager_UIAni", Optional};
    Control<Picture> TextureBg{this, "TextureBg"};
    Control<Node> CreateCard{this, "CreateCard"};
    Control<Node> MasksCardObj{this, "MasksCardObj"};
    Control<Node> MasksObj{this, "MasksObj"};

    Ref<MatchManager> board_;
    bool isbgm = true, Isse = true, Islive2d = true;
    Tween stepPop_;
};

}  // namespace Tolva
