// The home screen's main view: the partner, the Play button with the level, the expedition button, the event icons
// in two columns and the collect event's bar.
#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "features/events/EventRecords.h"
#include "game/home/HomePage.h"

namespace Tolva {

class ActivityMnager;
class CommonItem;
class Picture;
class UIMoveItem;

class MainView final : public HomePage {
public:
    // Lights the expedition button when an expedition is over or a photo is new.
    void RefreshExpeditionMark();
    // Shows the view; what the frame does around it is the frame's.
    void Enter();
    // Text 410 with the level, then HomeEvent::PlayerStateChanged.
    void UpdatePlayerState();
    void RefreshActivityObj(bool isMove);
    // `end` flies the pieces of the last levels in first.
    void CheckActivityCollectMission(bool end);
    void StopCollectSlider();

    void ShowNewCardHint();
    void ShowExpeditionHint();

    void Update() override;

    Control<Button> GameBtn{this, "GameBtn"};
    Control<Button> YuanzhengBtn{this, "YuanzhengBtn"};
    Control<Node> NewCardMaskObj{this, "NewCardMaskObj"};
    Control<Node> NewYuanzhengMaskObj{this, "NewYuanzhengMaskObj"};

private:
    void Awake() override;
    bool ExpeditionNeedsLook() const;
    void AddEventIcon(int eventId, bool right);
    // A tap on an event icon: IDType is its event.
    void OnEventIcon(const DPSelectedItemEventArgs& args);
    Routine StartActivityCollectSlider();
    Routine FillCollectSlider(float from, float to, int target);
    void ShowCollectCount(int count, int target);

    Control<Label> PlayLabel{this, "PlayLabel"};
    Control<UIMoveItem> GameBtnMove{this, "GameBtn"};
    Control<UIMoveItem> YuanzhengMove{this, "YuanzhengBtn"};
    Control<Node> YuanzhengRedObj{this, "YuanzhengRedObj"};
    Control<Button> YuanzhengMaskBtn{this, "YuanzhengMaskBtn"};
    Control<Button> NewCardMaskBtn{this, "NewCardMaskBtn"};
    Control<Button> MenuBtn{this, "MenuBtn"};
    Control<Button> Live2DBtn{this, "Live2DBtn"};
    Control<Grid> LeftGrid{this, "LeftGrid"};
    Control<Grid> RightGrid{this, "RightGrid"};
    // The right column's first entry is part of the screen and stays through every rebuild.
    Controls<CommonItem> RightItems{this, "RightItems"};
    std::vector<Ref<CommonItem>> LeftItems;
    Ref<CommonItem> ZhanLingItem;
    // Of the records that the icons and the collect bar were last built from, once the event manager is there.
    std::optional<EventPeriods> shownPeriods_;
    // The event manager whose events the icons show; when it closes, they go with it. A closed one reads empty.
    Ref<ActivityMnager> iconEvents_;
    bool iconsHaveEvents_ = false;

    Control<Node> ActivityCollectObj{this, "ActivityCollectObj"};
    Control<Button> ActivityCollectBtn{this, "ActivityCollectBtn"};
    Control<ProgressBar> CollectSlider{this, "CollectSlider"};
    Control<Label> CollectProgressLabel{this, "CollectProgressLabel"};
    Control<Sprite> CollectIcon{this, "CollectIcon"};
    Control<Node> CollectMask{this, "CollectMask"};
    Control<Node> MoveCollect{this, "MoveCollect"};
    Control<Sprite> MoveCollectIcon{this, "MoveCollectIcon"};
    Control<Label> MoveCollectLabel{this, "MoveCollectLabel"};
    Control<Sprite> CollectRewardSprite{this, "CollectRewardSprite"};
    Control<Label> CollectRewardLabel{this, "CollectRewardLabel"};
    RoutineHandle ietor;

    float activirtTime = 0;
    // A tap on the character is taken at most once a second.
    static constexpr float Live2DClickTime = 1;
    float Live2DCurTime = 0;
    bool Live2DClick = true;
};

}  // namespace Tolva
