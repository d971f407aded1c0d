// One of the three slots of the home screen's card carousel: the card's picture and name, and a swipe that turns it.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "engine/input/PointerListener.h"

namespace Tolva {

class Picture;

// What a swipe on a slot raises.
enum class CardSelectEvent { SwipedRight = 1, SwipedLeft = 2 };

class CardSelectItem final : public UserControl, public PointerListener {
public:
    // Slot 1 is the centre; 0 and 2 are the sides, drawn behind it.
    void InitItem(int index, bool isAnimal);
    // The carousel picture of the current form.
    void ChangeCardTex();

    void OnPress(bool isDown) override;
    void OnDrag(Vec2 delta) override;
    bool KeepsDrags() const override { return true; }

    RowPtr<CardDataVO> cd;
    RowPtr<GoodsDataVO> gd;
    Control<Node> Mask{this, "Mask"};
    Control<Node> Lock{this, "Lock"};

private:
    static constexpr float SwipeDistance = 30;  // Screen pixels.

    bool isAnimalBool = false;
    bool canDrag = false;
    Vec2 TargetPos;
    Control<Picture> CardTexture{this, "CardTexture"};
    Control<Node> NameBg{this, "NameBg"};
    Control<Label> NameLabel{this, "NameLabel"};
    Control<Sprite> LockSprite{this, "LockSprite"};
    Control<Node> RedObj{this, "RedObj"};
    Control<Sprite> RedIcon{this, "RedIcon"};
};

}  // namespace Tolva
