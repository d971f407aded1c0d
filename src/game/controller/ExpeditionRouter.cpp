/*
 * Runs the expedition's windows and turns their events into steps: choosing a card, confirming a
 * start, paying to finish early, and showing a photo. The main window reports to OnExpedition,
 * which opens the other windows or a message box. The OK action of a box changes the stored data
 * first, then refreshes the main window, and closes the box last. The home is hidden while the
 * expedition opens, and closing it brings the main page back.
 */
#include "game/controller/ExpeditionRouter.h"

#include "core/Super.h"
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "engine/base/Strings.h"
#include "features/expedition/YZGetPictWindow.h"
#include "features/expedition/YZPictWindow.h"
#include "features/expedition/YZSelectCardWindow.h"
#include "features/expedition/YuanZhengWindow.h"
#include "game/controller/Prompts.h"
#include "game/home/GameMainUI.h"
#include "game/home/MainView.h"

namespace Tolva {
namespace {

constexpr int HelpPage = 4;
constexpr std::string_view HelpKey = "GetYuanZheng";
// Titles, texts and button labels of three boxes: confirming a start, refusing one for lack of
// coins, and confirming an early finish.
constexpr int StartTitle = 6363, StartText = 6364, StartCancel = 6365, StartOk = 6366;
constexpr int NoStartTitle = 6395, NoStartText = 6361, NoStartClose = 6362;
constexpr int FinishTitle = 6396, FinishText = 6388, FinishCancel = 6389, FinishOk = 6390;

}  // namespace

void ExpeditionRouter::RefreshWindows() {
    if (yuanZhengWindow.IsOpen()) yuanZhengWindow->RefreshWinodw();
}

void ExpeditionRouter::OpenYuanZhengWindow() {
    // Without this return, a second call would hide the home and ask for the help page again.
    if (yuanZhengWindow.IsOpen()) return;
    if (const Ref<GameMainUI> home = Zone().gameMainUI) home->HideGameMainUI();
    Super::OpenHelpUIWindow(HelpKey, HelpPage);
    yuanZhengWindow.Open([this](const DPSelectedItemEventArgs& args) { OnExpedition(args); });
}

void ExpeditionRouter::CloseYuanZhengWindow() {
    // The check keeps a stray call from switching the player to the main page when no expedition
    // window was open.
    if (!yuanZhengWindow.IsOpen()) return;
    yuanZhengWindow.Close();
    Zone().InitMainUI(GameMainType::Main, 0);
}

void ExpeditionRouter::OnExpedition(const DPSelectedItemEventArgs& args) {
    switch (args.As<YuanZhengEvent>()) {
    case YuanZhengEvent::Close:
        // Closing goes first because it brings the main page back; the panel and the mark are then
        // refreshed on what is shown.
        CloseYuanZhengWindow();
        Zone().RefreshPanel(true);
        RefreshHomeMark();
        break;
    case YuanZhengEvent::ChooseCard: OpenYZSelectCardWindow(args.IDType); break;
    case YuanZhengEvent::Claimed: {
        // `Text` holds five integers in the parameter order of OpenYZGetPictWindow: "3,10,0,500,2"
        // gives pictid 3, addhgd 10, goodid 0, addgold 500 and mapid 2. With fewer than five
        // nothing opens, and a value that is not a number counts as 0.
        const auto values = Split(args.Text, ',');
        if (values.size() < 5) break;
        const auto number = [&values](size_t i) { return TryParseInt(values[i]).value_or(0); };
        OpenYZGetPictWindow(number(0), number(1), number(2), number(3), number(4));
        break;
    }
    case YuanZhengEvent::Start: ConfirmStart(); break;
    case YuanZhengEvent::Help: Super::OpenHelpUIWindow(HelpPage, {}); break;
    case YuanZhengEvent::OpenAlbum: OpenYZPictWindow(args.IDType); break;
    case YuanZhengEvent::TooFewCoins: ShowTooFewCoins(); break;
    case YuanZhengEvent::FinishNow: ConfirmFinishNow(); break;
    }
}

void ExpeditionRouter::ShowTooFewCoins() {
    Zone().prompts.OpenBoxMessageWindow(
        {.title = NoStartTitle, .des = NoStartText, .type = BoxLayout::Cancel, .closeLabel = NoStartClose});
}

void ExpeditionRouter::ConfirmStart() {
    // The card is read once, here, and captured by value, so the card named in the text is the one
    // that OK sends out. Without the window it is 0, and without a row the name is empty.
    const int card = yuanZhengWindow ? yuanZhengWindow->CurCardid : 0;
    const auto row = Global::GetCardDataVO(card);
    const std::string name = row ? row->Name : "";
    Zone().prompts.OpenBoxMessageWindow(
        {.title = StartTitle,
         .des = StartText,
         .closeLabel = StartCancel,
         .okLabel = StartOk,
         .okAction = WhileAlive([this, card] {
             // On a refusal the too-few-coins box is opened instead, and the return keeps the
             // close below from running on it.
             if (!StorageManager::ToYuanZheng(card)) return ShowTooFewCoins();
             RefreshWindows();
             Zone().prompts.CloseBoxMessageWindow();
         }),
         .desAct = [name](const std::string& text) { return Replace(text, "XXX", name); }});
}

void ExpeditionRouter::ConfirmFinishNow() {
    Zone().prompts.OpenBoxMessageWindow({.title = FinishTitle,
                                         .des = FinishText,
                                         .closeLabel = FinishCancel,
                                         .okLabel = FinishOk,
                                         .okAction = WhileAlive([this] {
                                             YZData expedition = Player().GetYZData();
                                             // It may have ended while the box was open: then there is nothing left to
                                             // pay for.
                                             if (expedition.MapID != 0 &&
                                                 expedition.EndTime > Global::GetCurUTCTime()) {
                                                 // Payment comes before the change: if the gold
                                                 // cannot be taken, the expedition and the box stay
                                                 // as they are. The save below comes after both the
                                                 // gold and the end time have changed, so it covers
                                                 // them together.
                                                 if (!StorageManager::SetGold(-FinishNowPrice, false)) return;
                                                 // Setting the end to now makes the test `EndTime >
                                                 // now` fail, so the expedition counts as over. MapID
                                                 // is kept.
                                                 expedition.EndTime = Global::GetCurUTCTime();
                                                 Player().SetYZData(expedition);
                                                 StorageManager::SaveRoleData(true);
                                             }
                                             RefreshWindows();
                                             Zone().prompts.CloseBoxMessageWindow();
                                         })});
}

void ExpeditionRouter::OpenYZSelectCardWindow(int cardid) {
    yzSelectCardWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            if (args.As<YZSelectCardEvent>() == YZSelectCardEvent::Confirm && args.IDType != 0) {
                // The main window gets the card before ConfirmStart runs, since ConfirmStart takes
                // the card from that window.
                if (yuanZhengWindow.IsOpen()) yuanZhengWindow->SetCardId(args.IDType);
                ConfirmStart();
            }
            yzSelectCardWindow.Close();
        },
        [cardid](YZSelectCardWindow& window) { window.InitWindow(cardid); });
}

void ExpeditionRouter::OpenYZGetPictWindow(int pictid, int addhgd, int goodid, int addgold, int mapid) {
    yzGetPictWindow.OpenUntilClosed(
        [=](YZGetPictWindow& window) { window.InitWindow(pictid, addhgd, goodid, addgold, mapid); });
}

void ExpeditionRouter::OpenYZPictWindow(int id) {
    yzPictWindow.Open(
        [this](const DPSelectedItemEventArgs&) {
            // On any event the photo closes and the main window is set back to its album tab.
            yzPictWindow.Close();
            if (yuanZhengWindow.IsOpen()) yuanZhengWindow->InitWindow(YuanZhengWindow::AlbumTab);
        },
        [id](YZPictWindow& window) { window.InitWindow(id); });
}

void ExpeditionRouter::RefreshHomeMark() {
    if (const Ref<GameMainUI> home = Zone().gameMainUI) home->mainView->RefreshExpeditionMark();
}

}  // namespace Tolva
