/*
 * Runs the expedition tab and the album tab. The player's record decides what the first one shows:
 * a MapID other than 0 means a card is away, and its end time separates the countdown from the
 * claim button. RefreshWinodw redraws from that record, and Update keeps the clock going between
 * redraws while canEnd is false. Starting, finishing early and choosing a card are only raised as
 * events for the owner to carry out, while Claim does its work here through ExpeditionClaim.
 */
#include "features/expedition/YuanZhengWindow.h"

#include <fmt/format.h>

#include "core/text/Languages.h"
#include "core/time/GameClock.h"
#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/ExpeditionTables.h"
#include "engine/scene/Time.h"
#include "features/expedition/ExpeditionClaim.h"
#include "features/expedition/PictItem.h"

namespace Tolva {
namespace {

constexpr int ExpeditionTabText = 6371, AlbumTabText = 6372, ChangeCardText = 6376, ClaimText = 6358,
              CostLeftText = 6359, CostRightText = 6370, StartText = 6356, FinishNowText = 6357;
constexpr std::string_view TabOn = "bottom-red", TabOff = "bottom-brown";
constexpr std::string_view CardFolder = "Texture/Yuanzheng/CardSD/";

// Negative once the end has passed, which is what the checks for a finished expedition look for.
TimeSpan Remaining(const YZData& expedition) {
    return expedition.EndTime - Global::GetCurUTCTime();
}

}  // namespace

// "07:59:08".
std::string ExpeditionCountdown(TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

TOLVA_COMPONENT(YuanZhengWindow);

void YuanZhengWindow::InitializeComponent() {
    Global::GetLanguagesStr(YZTabLabel, ExpeditionTabText);
    Global::GetLanguagesStr(PictTabLabel, AlbumTabText);
    Global::GetLanguagesStr(ChangeLabel, ChangeCardText);
    RaiseOnClick(CloseBtn, YuanZhengEvent::Close);
    RaiseOnClick(HelpBtn, YuanZhengEvent::Help);
    YZTabBtn->SetOnClick(WhileAlive([this] { InitWindow(ExpeditionTab); }));
    PictTabBtn->SetOnClick(WhileAlive([this] { InitWindow(AlbumTab); }));
    CardBtn->SetOnClick(WhileAlive([this] {
        // The card can be changed only while none is away.
        if (Player().GetYZData().MapID == 0) Raise(YuanZhengEvent::ChooseCard, {.IDType = CurCardid});
    }));
    PlayBtn->SetOnClick(WhileAlive([this] { OnPlay(); }));
    GetBtn->SetOnClick(WhileAlive([this] { Claim(); }));
    InitWindow(ExpeditionTab);
}

void YuanZhengWindow::InitWindow(int type) {
    const bool expedition = type == ExpeditionTab;
    YZObj->SetActive(expedition);
    PictObj->SetActive(!expedition);
    YZTabSprite->SetSpriteName(expedition ? TabOn : TabOff);
    PictTabSprite->SetSpriteName(expedition ? TabOff : TabOn);
    if (expedition) {
        Global::GetLanguagesStr(GetLabel, ClaimText);
        CostLabel->SetText(Global::GetLanguagesStr(CostLeftText) + " [DA3432]" +
                           std::to_string(StorageManager::ExpeditionPrice) + "[-] " +
                           Global::GetLanguagesStr(CostRightText));
    } else {
        BuildAlbum();
    }
    // Runs for the album too, so the coins and the countdown state are current whichever tab is
    // open.
    RefreshWinodw();
}

void YuanZhengWindow::BuildAlbum() {
    // Comes before the fill because the last row may be only partly used: its spare cells must
    // stay hidden.
    for (const auto& row : PictLists) row->ResetItem();
    const auto groups = Global::GetPictDataLists();
    // Rounds up: 7 groups give (7 + 2) / 3 = 3 rows, 6 groups give 8 / 3 = 2.
    const size_t rows = (groups.size() + PictItem::Cells - 1) / PictItem::Cells;
    // One row is kept even without groups; its cells were hidden above, so it shows nothing.
    ShowRows(PictLists, std::max<size_t>(rows, 1));
    for (size_t k = 0; k < groups.size(); ++k) {
        // Fills row by row: group 7, counted from 0, lands in row 2, cell 1.
        PictCell& cell = *PictLists[k / PictItem::Cells]->ListsItem[k % PictItem::Cells];
        cell.InitData(*groups[k]);
        cell.ReportTo(*this, [this](const DPSelectedItemEventArgs& args) {
            InitWindow(AlbumTab);
            Raise(YuanZhengEvent::OpenAlbum, {.IDType = args.IDType});
        });
    }
    PictGrid->Reposition();
}

// An id without a card row, such as one removed from the table, hides the picture instead of
// leaving the last card on show.
void YuanZhengWindow::ShowCard(int cardid) {
    const auto card = Global::GetCardDataVO(cardid);
    CardTexture->SetActive(card != nullptr);
    if (card) Global::GetTexture2D1(CardTexture, card->YuanZhengSD, CardFolder);
}

void YuanZhengWindow::RefreshWinodw() {
    const YZData expedition = Player().GetYZData();
    YZGoldLabel->SetNumber(expedition.YZGold);
    const bool away = expedition.MapID != 0;
    CostObj->SetActive(!away);
    ChangeObj->SetActive(!away);
    if (away) {
        canEnd = false;
        TimeObj->SetActive(true);
        CardMask->SetActive(false);
        // The record overrides whatever card was picked in the window, so the picture is that of
        // the card really away.
        CurCardid = expedition.CardID;
        ShowCard(CurCardid);
        // Strictly below zero: with exactly nothing left the expedition still counts as running
        // and reads "00:00:00".
        const bool finished = Remaining(expedition) < TimeSpan{};
        HintObj->SetActive(!finished);
        PlayBtn->SetActive(!finished);
        GetBtn->SetActive(finished);
        TimeLabel->SetText(finished ? "00:00:00" : ExpeditionCountdown(Remaining(expedition)));
        if (!finished) Global::GetLanguagesStr(PlayLabel, FinishNowText);
        return;
    }
    Global::GetLanguagesStr(PlayLabel, StartText);
    PlayBtn->SetActive(true);
    GetBtn->SetActive(false);
    HintObj->SetActive(false);
    TimeObj->SetActive(false);
    canEnd = true;
    // With no card picked the mask takes the place of the picture.
    CardMask->SetActive(CurCardid == 0);
    if (CurCardid != 0) {
        ShowCard(CurCardid);
    } else {
        CardTexture->SetActive(false);
    }
}

void YuanZhengWindow::SetCardId(int cardid) {
    CardMask->SetActive(false);
    CurCardid = cardid;
    ShowCard(cardid);
}

// The order of the checks gives the one button its meanings. A card away means finishing now,
// whatever the coins; no card picked leads to the choice; only then is the price checked. Holding
// exactly the price is enough: at a price of 5, 5 coins start the expedition and 4 raise
// TooFewCoins.
void YuanZhengWindow::OnPlay() {
    const YZData expedition = Player().GetYZData();
    if (expedition.MapID != 0) return Raise(YuanZhengEvent::FinishNow);
    if (CurCardid == 0) return Raise(YuanZhengEvent::ChooseCard, {.IDType = CurCardid});
    if (expedition.YZGold < StorageManager::ExpeditionPrice) return Raise(YuanZhengEvent::TooFewCoins);
    Raise(YuanZhengEvent::Start, {.IDType = CurCardid});
}

void YuanZhengWindow::Claim() {
    const auto reward = ExpeditionClaim::Claim();
    // Nothing was claimed, so the window stays as it is and no event goes out.
    if (!reward) return;
    // Must come before the refresh, which would otherwise show the returned card as picked for the
    // next trip.
    CurCardid = 0;
    RefreshWinodw();
    Raise(YuanZhengEvent::Claimed, {.Text = reward->Text()});
}

void YuanZhengWindow::Update() {
    if (canEnd) return;
    _time += Time::Delta();
    if (_time < 1.f) return;
    // Takes off one second rather than setting zero, so the remainder counts towards the next
    // tick: 1.25 leaves 0.25.
    _time -= 1.f;
    const YZData expedition = Player().GetYZData();
    if (expedition.MapID == 0) return;
    if (Remaining(expedition) < TimeSpan{}) {
        TimeLabel->SetText("00:00:00");
        canEnd = true;
        _time = 0;
        // The refresh swaps the button for finishing now for the claim button.
        return RefreshWinodw();
    }
    TimeLabel->SetText(ExpeditionCountdown(Remaining(expedition)));
}

}  // namespace Tolva
