/*
 * Shows a card's favour steps and its profile as two views that replace each other.
 * RefreshCardDetail loads the card's row and the player's own copy, picks the step to show and
 * fills the profile; RefreshWindow then redraws all the steps and ends in OnClickGetCardXld, which
 * draws the chosen one. A tap on a step goes straight to that last method. CurIndex holds the
 * choice between these calls and is what a claim sends.
 */
#include "windows/cards/CardDetailWindow.h"

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "core/widgets/CommonItem.h"
#include "core/widgets/WidgetRefreshPanel.h"
#include "data/tables/Goods.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {
namespace {

constexpr int TakenText = 6162, NotYetText = 6306;
constexpr std::string_view StepAtlas = "CardDetailAtlas/";
constexpr std::string_view WordPictures = "Language/Texture/", DetailPictures = "Texture/Card/DetailIcon/";
constexpr std::string_view Heading = "wordXinLaiDu";
// Entries of a card's profile pictures: its name in the edition's lettering, three of its things, then its
// portrait in the animal form and in the other.
enum ProfilePicture { NamePicture = 0, Keepsake = 1, Treat = 2, Colour = 3, AnimalPortrait = 4, Portrait = 5 };

// Builds a sprite path: "gray" and "heart" give "CardDetailAtlas/gray-heart".
std::string Look(std::string_view colour, std::string_view part) {
    return std::string(StepAtlas) + std::string(colour) + "-" + std::string(part);
}

// Gives 0 or an empty value for an index outside the list, so a table row with a short list shows
// blanks instead of reading past its end.
template <class T>
T At(const std::vector<T>& list, int i) {
    return i >= 0 && i < std::ssize(list) ? list[i] : T{};
}

}  // namespace

TOLVA_COMPONENT(CardDetailWindow);

void CardDetailWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, CardDetailEvent::Close);
    RaiseOnClick(CloseBtn1, CardDetailEvent::Close);
    RaiseOnClick(CloseBtn2, CardDetailEvent::Close);
    ChangeDetailBtn->SetOnClick(WhileAlive([this] {
        RefreshPanel->SetRongJie();
        ShowFavour(true);
    }));
    ChangeXLDBtn->SetOnClick(WhileAlive([this] {
        RefreshPanel->SetRongJie();
        ShowFavour(false);
    }));
    GetBtn->SetOnClick(WhileAlive([this] {
        // There is no card until RefreshCardDetail has found one, and nothing can be claimed
        // before that.
        if (cd) Raise(CardDetailEvent::Claim, {.IDType = CurIndex, .GoodsID = cd->ID});
    }));
    for (int i = 0; i < std::ssize(CommItemLists); ++i) {
        CommItemLists[i]->ReportTo(*this, [this, i](const DPSelectedItemEventArgs&) { OnClickGetCardXld(i); });
    }
    Global::GetTexture2D(xinlaiduTexture, Heading, WordPictures);
    RefreshPanel->SetRongJie();
}

void CardDetailWindow::ShowFavour(bool favour) {
    XLDObj->SetActive(favour);
    DetailObj->SetActive(!favour);
}

void CardDetailWindow::RefreshCardDetail(int CardID) {
    cd = Global::GetCardDataVO(CardID);
    // An unknown id stops here, with the widgets still showing what they did before.
    if (!cd) return;
    const std::string texts[] = {cd->RoleBrithday, cd->RoleLike,   cd->RoleColor,
                                 cd->RoleWish,     cd->RoleRecall, cd->RoleDesc};
    // Shown as written, but for the line breaks written as "\n".
    for (size_t i = 0; i < ProfileLabels.size() && i < std::size(texts); ++i)
        ProfileLabels[i]->SetText(Replace(texts[i], "\\n", "\n"));
    ShowFavour(true);
    // Must be read before the search below, because Favour() takes its value from cd1 and gives 0
    // when the player does not own the card.
    cd1 = Global::GetCurCardData(CardID);
    // Picks the first step whose need is not below the favour, or the last of the five if all are
    // passed. With needs 10, 20, 30, 40, 50, a favour of 25 picks index 2, 20 picks index 1 and 60
    // keeps index 4.
    CurIndex = Steps - 1;
    for (int i = 0; i < std::ssize(cd->Favorable); ++i) {
        if (cd->Favorable[i] >= Favour()) {
            CurIndex = i;
            break;
        }
    }
    ShowProfilePictures();
    RefreshWindow();
}

void CardDetailWindow::ShowProfilePictures() {
    const auto& names = cd->RoleIconName;
    // A missing picture leaves its widget as it was.
    const auto show = [&](const Ref<Picture>& widget, int entry, std::string_view folder) {
        if (entry < std::ssize(names)) Global::GetTexture2D1(widget, names[entry], folder);
    };
    show(Tex6, NamePicture, WordPictures);
    show(Tex1, NamePicture, WordPictures);
    show(Tex2, Keepsake, DetailPictures);
    show(Tex3, Treat, DetailPictures);
    show(Tex4, Colour, DetailPictures);
    show(Tex5, cd1 && cd1->isAnimal == 1 ? AnimalPortrait : Portrait, DetailPictures);
}

// True for reached steps and for the one in progress. With needs 10, 20, 30 and a favour of 15,
// step 0 is reached, step 1 lies between 10 and 20 and is coloured too, and step 2 stays grey.
bool CardDetailWindow::Coloured(int step) const {
    const int f = Favour();
    const int need = At(cd->Favorable, step);
    const int before = step == 0 ? 0 : At(cd->Favorable, step - 1);
    return f >= need || (before <= f && f <= need);
}

void CardDetailWindow::RefreshWindow() {
    if (!cd) return;
    // cd1 is a copy, so it is read again here to pick up a reward taken since the last draw.
    cd1 = Global::GetCurCardData(cd->ID);
    const std::vector<int> taken = cd1 ? cd1->FavRewardId : std::vector<int>{};
    for (int i = 0; i < std::ssize(cd->Favorable) && i < std::ssize(CommItemLists); ++i) {
        CommonItem& row = *CommItemLists[i];
        row.DesLabel->SetText(At(cd->FavTxt, i));
        const std::string colour = At(cd->Favbg, i);
        if (Coloured(i)) {
            row.IconSprite->SetSprite(Look(colour, "heart"));
            row.IconSprite2->SetSprite(Look(colour, "bg"));
            // Each coloured row overwrites this icon, so it ends up in the colour of the last
            // coloured step.
            ChangeDetailIcon->SetSprite(Look(colour, "gem"));
        } else {
            row.IconSprite->SetSprite(Look("gray", "heart"));
            row.IconSprite2->SetSprite(Look("gray", "bg"));
        }
        const bool isTaken = std::ranges::find(taken, i) != taken.end();
        row.SelectObj->SetActive(isTaken);
        // Stricter than the colour: a step in progress is coloured, but this mark needs the full
        // favour and a reward not yet taken.
        row.IconSprite1->GetNode().SetActive(!isTaken && Favour() >= cd->Favorable[i]);
    }
    OnClickGetCardXld(CurIndex);
}

// Marks and enlarges the chosen row, then fills the detail area from the same index. An index
// without a step changes the rows but leaves the details alone.
void CardDetailWindow::OnClickGetCardXld(int index) {
    CurIndex = index;
    for (int i = 0; i < std::ssize(CommItemLists); ++i) {
        CommItemLists[i]->SelectObj1->SetActive(i == index);
        CommItemLists[i]->GetNode().SetLocalScale(i == index ? 1.1f : 1.0f);
    }
    if (!cd || index < 0 || index >= std::ssize(cd->Favorable)) return;
    const int f = Favour(), need = cd->Favorable[index];
    // The table holds the text id as a string; one that is not a number becomes id 0.
    Global::GetLanguagesStr(XldDesLabel, TryParseInt(At(cd->RoleXldLabel, index)).value_or(0));
    GetRewardLabel->SetNumber(At(cd->FavReward, index));
    XldLabel->SetText(At(cd->FavTxt, index));
    XldSliderLabel->SetText(fmt::format("{}/{}", f, need));
    // A need of 0 counts as full, which avoids a division by zero. A favour of 15 out of 20 gives
    // 0.75.
    XldSlider->SetValue(need == 0 ? 1.0f : static_cast<float>(f) / static_cast<float>(need));
    const int other = At(cd->FavOtherReward, index);
    IconObj->SetActive(other != 0);
    // An id of 0 means that the step has no second reward, and its slot is hidden.
    if (other != 0) {
        if (const auto goods = Global::GetGoodsDataVO(other)) Icon->SetSprite(goods->PreviewAtlas + "/" + goods->Icon);
    }
    const std::string colour = Coloured(index) ? At(cd->Favbg, index) : "gray";
    XldSpritebg->SetSprite(Look(colour, "bg"));
    XldSprite->SetSprite(Look(colour, "heart"));

    const std::vector<int> taken = cd1 ? cd1->FavRewardId : std::vector<int>{};
    const bool isTaken = std::ranges::find(taken, index) != taken.end();
    // Exactly one of the two buttons shows: GetBtn while the reward can be claimed, otherwise
    // LuckBtn with the reason, taken or not yet reached.
    const bool claimable = !isTaken && f >= need;
    GetBtn->GetNode().SetActive(claimable);
    LuckBtn->GetNode().SetActive(!claimable);
    if (!claimable) Global::GetLanguagesStr(LuckBtnLabel, isTaken ? TakenText : NotYetText);
}

}  // namespace Tolva
