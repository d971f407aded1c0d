// One stamina message of the guild view: a member's ask to help, the player's own ask to collect, or a gold gift.
#pragma once

#include "core/ui/UserControl.h"
#include "net/records/GuildRecords.h"

namespace Tolva {

class CommonItem;

enum class StaminaRowEvent {
    Help = 0,      // IDType: the ask.
    Collect = 1,   // IDType: the ask. GoodsID: the stamina waiting to be collected.
    TakeGift = 2,  // IDType: the gift.
};

class GuildGetTiLiItem final : public UserControl {
public:
    static constexpr int Cells = 5;  // An ask shows five helps at most.

    // Sets every part, since rows are reused by position.
    void InitData(const GuildStaminaMsgData& message);
    // The stamina icons of the own ask that show the helps from `from` up to, not including, `to`.
    std::vector<Ref<Node>> CellsBetween(int from, int to) const;

    GuildStaminaMsgData Data;

private:
    void InitializeComponent() override;
    static void DrawCells(std::vector<Ref<CommonItem>>& cells, Grid& grid, const GuildStaminaMsgData& message);

    Control<Node> GiftObj{this, "GiftObj"};
    Control<Label> GiftDesLabel{this, "GiftDesLabel"};
    Control<Label> GiftCountLabel{this, "GiftCountLabel"};
    Control<Button> GiftGetBtn{this, "GiftGetBtn"};
    Control<Node> GiftTakenObj{this, "GiftTakenObj"};

    Control<Node> MyObj{this, "MyObj"};
    Control<Label> MyTitleLabel{this, "MyTitleLabel"};
    Control<Button> MyGetBtn{this, "MyGetBtn"};
    Control<Node> MyNoneObj{this, "MyNoneObj"};
    Control<Grid> MyTiLiGrid{this, "MyTiLiGrid"};
    Controls<CommonItem> MyTiLiLists{this, "MyTiLiLists"};

    Control<Node> OtherObj{this, "OtherObj"};
    Control<Label> OtherTitleLabel{this, "OtherTitleLabel"};
    Control<Button> OtherHelpBtn{this, "OtherHelpBtn"};
    Control<Node> OtherHelpedObj{this, "OtherHelpedObj"};
    Control<Grid> OtherTiLiGrid{this, "OtherTiLiGrid"};
    Controls<CommonItem> OtherTiLiLists{this, "OtherTiLiLists"};
};

}  // namespace Tolva
