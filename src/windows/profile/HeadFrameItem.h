// One cell of the head-icon grid: an icon that is chosen, owned or locked, and may carry a new-icon badge.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/Reporter.h"
#include "data/tables/Goods.h"
#include "engine/scene/Control.h"

namespace Tolva {

class Button;
class Label;
class Sprite;

enum class HeadFrameItemEvent { Locked = 0, Chosen = 1 };

class HeadFrameItem final : public Component, public Reporter {
public:
    // The preference that holds 1 while the head icon of that goods id is new.
    static std::string NewKey(int goodsId);
    static bool IsNew(int goodsId);

    void InitHeadItem(RowPtr<GoodsDataVO> row);
    void SetLuck();
    // Lock mark off: for a cell that showed a locked icon before it was drawn again for an owned one.
    void SetUnLuck();
    void SetSelect();
    void SetUnSelect();
    bool IsLocked() const;
    // The cell was chosen: the badge goes and the cell shows as selected.
    void ClearBadge();

    RowPtr<GoodsDataVO> gd;
    Control<Sprite> HeadbgSprite{this, "HeadbgSprite"};

private:
    Control<Label> Name{this, "Name"};
    Control<Button> OnClick{this, "OnClick"};
    Control<Node> SelectObj{this, "SelectObj"};
    Control<Node> LuckObj{this, "LuckObj"};
    Control<Node> RedObj{this, "RedObj"};
};

}  // namespace Tolva
