/*
 * Draws one row of the guild's stamina messages as a gift, the player's own request or another
 * member's request. InitData stores the message, shows the part that fits and fills it; the
 * buttons later raise their events from the stored message. Both kinds of request share DrawCells
 * for their row of stamina icons.
 */
#include "windows/guild/GuildGetTiLiItem.h"

#include <algorithm>

#include "core/text/Languages.h"
#include "core/widgets/CommonItem.h"
#include "data/player/RoleData.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"

namespace Tolva {
namespace {

constexpr int AskTitleText = 3058, GiftText = 6392;
constexpr std::string_view HelpedSprite = "HomeUIAtlas/icon_phys_m", EmptySprite = "HomeUIAtlas/icon_phys_k";

// A list that is absent counts as one without the id.
bool Lists(const std::optional<std::vector<int64_t>>& ids, int64_t id) {
    return ids && std::ranges::find(*ids, id) != ids->end();
}

}  // namespace

TOLVA_COMPONENT(GuildGetTiLiItem);

void GuildGetTiLiItem::InitializeComponent() {
    OtherHelpBtn->SetOnClick(WhileAlive([this] { Raise(StaminaRowEvent::Help, {.IDType = Data.staminaId}); }));
    MyGetBtn->SetOnClick(WhileAlive([this] {
        // GoodsID carries an amount here, the help not yet collected: with 4 received and 1
        // collected it is 3.
        Raise(StaminaRowEvent::Collect, {.IDType = Data.staminaId, .GoodsID = Data.helpCount - Data.hasGetMySelf});
    }));
    GiftGetBtn->SetOnClick(WhileAlive([this] { Raise(StaminaRowEvent::TakeGift, {.IDType = Data.staminaId}); }));
}

void GuildGetTiLiItem::InitData(const GuildStaminaMsgData& message) {
    Data = message;
    // Without a player the id is 0, and the comparisons below use that.
    const int64_t self = HasPlayer() ? Player().UserID : 0;
    const bool gift = message.MsgType == StaminaMsgType::Gift;
    const bool ask = message.MsgType == StaminaMsgType::Ask;
    const bool own = ask && message.userId == self;
    // A kind this game does not know shows none of the three parts.
    GiftObj->SetActive(gift);
    MyObj->SetActive(own);
    OtherObj->SetActive(ask && !own);
    if (gift) {
        GiftDesLabel->SetText(message.playerName + Global::GetLanguagesStr(GiftText));
        GiftCountLabel->SetNumber(message.helpCount);
        // In a gift the list names those who may take it, so being on it shows the button. In a
        // request it names those who have helped, and being on it hides the button.
        const bool mayTake = Lists(message.helpUserIdList, self);
        GiftGetBtn->SetActive(mayTake);
        GiftTakenObj->SetActive(!mayTake);
        return;
    }
    if (!ask) return;
    const std::string title = Replace(Global::GetLanguagesStr(AskTitleText), "XXX", message.playerName);
    if (own) {
        MyTitleLabel->SetText(title);
        DrawCells(MyTiLiLists, *MyTiLiGrid, message);
        // Nothing is left to collect when all the help received has been taken, which includes no
        // help at all.
        const bool nothing = message.helpCount == message.hasGetMySelf;
        MyNoneObj->SetActive(nothing);
        MyGetBtn->SetActive(!nothing);
    } else {
        OtherTitleLabel->SetText(title);
        DrawCells(OtherTiLiLists, *OtherTiLiGrid, message);
        const bool helped = Lists(message.helpUserIdList, self);
        OtherHelpedObj->SetActive(helped);
        OtherHelpBtn->SetActive(!helped);
    }
}

// The list must hold at least one cell to clone from. With 3 helps and 1 collected, cell 0 is full
// and marked, cells 1 and 2 are full, and the rest are empty.
void GuildGetTiLiItem::DrawCells(std::vector<Ref<CommonItem>>& cells, Grid& grid, const GuildStaminaMsgData& message) {
    while (cells.size() < Cells) cells.push_back(Clone(cells.front()));
    for (int k = 0; k < Cells; ++k) {
        CommonItem& cell = *cells[k];
        const bool collected = k < message.hasGetMySelf;
        cell.IconSprite->SetSprite(collected || k < message.helpCount ? HelpedSprite : EmptySprite);
        cell.SelectObj->SetActive(collected);
        cell.SetActive(true);
    }
    grid.Reposition();
}

// Gives the icon nodes of the player's own request from from up to but not including to, so 1 and
// 3 give cells 1 and 2. Bounds outside the row are cut off, and an empty range gives an empty
// list.
std::vector<Ref<Node>> GuildGetTiLiItem::CellsBetween(int from, int to) const {
    std::vector<Ref<Node>> icons;
    // The list's size is checked as well, because it may hold fewer cells until DrawCells has
    // filled it up.
    for (int k = std::max(from, 0); k < std::min(to, Cells) && k < static_cast<int>(MyTiLiLists.size()); ++k) {
        icons.push_back(MyTiLiLists[k]->IconSprite->GetNode());
    }
    return icons;
}

}  // namespace Tolva
