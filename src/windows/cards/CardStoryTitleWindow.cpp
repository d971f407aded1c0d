/*
 * Fills a card's episode list and passes on a press of an episode's play button. InitWindow reads
 * the card's table row and the player's own record of the card, then puts each row of the layout
 * into a locked, unread or read state. A press travels from the button to its row, from the row to
 * the handler given to ReportTo, and from there to the window's owner. Nothing here marks an
 * episode as read, so a change of state shows after the next InitWindow.
 */
#include "windows/cards/CardStoryTitleWindow.h"

#include <algorithm>

#include "core/GameLog.h"
#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {
namespace {

constexpr int NeedsFavourText = 6176, ReadAgainText = 6177, ReadText = 6178;
constexpr std::string_view Pictures = "Texture/Card/StoryTitle/";
const Color Parchment{0.94f, 0.9f, 0.83f, 1}, Ink{0.23f, 0.12f, 0.05f, 1};
const Color LockedTop{0.39f, 0.21f, 0.02f, 1}, LockedBottom{0.15f, 0.14f, 0.13f, 1};

// The table's lists may be shorter than the row list. A missing entry reads as an empty string,
// which the callers parse to 0 or show as blank.
std::string At(const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string();
}

}  // namespace

TOLVA_COMPONENT(CardStoryTitleItem);
TOLVA_COMPONENT(CardStoryTitleWindow);

// The handler reads StoryId and Cardid when pressed, not when bound, so one binding serves
// whatever episode InitWindow later puts in the row.
void CardStoryTitleItem::InitializeComponent() {
    PlayBtn->SetOnClick(
        WhileAlive([this] { Raise(CardStoryTitleItemEvent::Play, {.IDType = StoryId, .GoodsID = Cardid}); }));
}

void CardStoryTitleWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, CardStoryTitleEvent::Close);
    Global::GetTexture2D(titleTexture, "feather", "Language/Texture/");
}

void CardStoryTitleWindow::InitWindow(int cardID) {
    Data = Global::GetCardDataVO(cardID);
    // With no table row for the card, the window keeps whatever it showed before.
    if (!Data) return;
    roleSprite->SetSprite(fmt::format("CardAtlas/sd{}", Data->ID));
    const auto owned = Global::GetCurCardData(cardID);
    // A card the player doesn't own has no read episodes, and the test below then locks all its
    // rows.
    const std::vector<int> read = owned ? owned->StoryId : std::vector<int>{};
    const auto hasRead = [&](int id) { return std::ranges::find(read, id) != read.end(); };

    for (size_t i = 0; i < CardStoryTitleItemLists.size(); ++i) {
        CardStoryTitleItem& row = *CardStoryTitleItemLists[i];
        row.Cardid = cardID;
        row.StoryId = TryParseInt(At(Data->StoryID, i)).value_or(0);
        row.StoryNameLabel->SetText(At(Data->StoryTitle, i));
        const std::string need = At(Data->StoryFavorable, i);
        Global::SetFilledText(row.LikabilityLabel, NeedsFavourText, need);
        // Episode ids are taken to run upwards by one from 1. Episode 3 with a need of "20" opens
        // at a favour of 20 once episode 2 has been read, while episode 1 needs the favour alone.
        const bool open = owned && owned->Favorable >= TryParseInt(need).value_or(0) &&
                          (row.StoryId == 1 || hasRead(row.StoryId - 1));
        if (!open) {
            row.PlayBtn->GetNode().SetActive(false);
            row.NewObj->SetActive(false);
            row.OldObj->SetActive(false);
            row.LuckIconBg->SetActive(true);
            Global::GetTexture2D1(row.mainTexture, "lock", Pictures);
            // A locked row gets a handler that does nothing, so its Play goes no further.
            row.ReportTo(*this, [](const DPSelectedItemEventArgs&) {});
            row.StoryNameLabel->SetGradient(LockedTop, LockedBottom);
            row.StoryNameLabel->SetOutlineColor(Parchment);
            continue;
        }
        row.PlayBtn->GetNode().SetActive(true);
        row.ReportTo(*this, [this](const DPSelectedItemEventArgs& args) {
            GameLog::Log("进入剧情：" + std::to_string(args.IDType));
            Raise(CardStoryTitleEvent::Play, {.IDType = args.IDType, .GoodsID = args.GoodsID});
        });
        row.LuckIconBg->SetActive(false);
        // Undoes the locked look, since a later InitWindow may find the row open. Parchment
        // changes from outline to fill here.
        row.StoryNameLabel->ClearGradient();
        row.StoryNameLabel->SetColor(Parchment);
        row.StoryNameLabel->SetOutlineColor(Ink);
        // From here on, seen alone picks the picture, the button's look and text, and which of the
        // two badges shows.
        const bool seen = hasRead(row.StoryId);
        Global::GetTexture2D1(row.mainTexture, seen ? At(Data->StoryTexLuck, i) : At(Data->StoryTex, i), Pictures);
        row.PlayBtnSprite->SetSprite(seen ? "CardAtlas/icon-bg2" : "CardAtlas/icon-bg");
        Global::GetLanguagesStr(row.PlayBtnLabel, seen ? ReadAgainText : ReadText);
        row.OldObj->SetActive(seen);
        row.NewObj->SetActive(!seen);
    }
}

}  // namespace Tolva
