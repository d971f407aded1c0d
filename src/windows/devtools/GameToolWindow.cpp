/*
 * Runs the developers' panel: some buttons act directly on the board or the stored player data,
 * and the others raise a DevEvent for the owner to act on. InitializeComponent hides the panel and
 * binds every button once. Board tricks look the board up at each press and do nothing without
 * one, while OpenPanel shows their buttons only when a board is open. Grants change the stored
 * data first and raise Refresh last, so that a redraw finds the new values.
 */
#include "windows/devtools/GameToolWindow.h"

#include <charconv>

#include "board/MatchManager.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "board/goals/MoveBudget.h"
#include "board/piece/MatchItem.h"
#include "board/play/TargetFinder.h"
#include "core/Global.h"
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/ExpeditionTables.h"
#include "engine/base/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "windows/devtools/TestCode.h"

namespace Tolva {
namespace {

constexpr int FullStamina = 5;
constexpr int GoldGift = 99999, CoinGift = 9999;

// The name must equal the node name of the button at the same position, which BindBombButtons
// checks.
struct BombButton {
    const char* name;
    int first, second;  // 0 for a single bomb.
};

constexpr BombButton BombTable[] = {
    {"Bomb20000", 20000, 0},           {"Bomb20001", 20001, 0},           {"Bomb20002", 20002, 0},
    {"Bomb20003", 20003, 0},           {"Bomb20004", 20004, 0},           {"Bomb20000_20001", 20000, 20001},
    {"Bomb20000_20002", 20000, 20002}, {"Bomb20000_20003", 20000, 20003}, {"Bomb20000_20000", 20000, 20000},
    {"Bomb20001_20002", 20001, 20002}, {"Bomb20002_20003", 20002, 20003}, {"Bomb20003_20003", 20003, 20003},
    {"Bomb20004_20000", 20004, 20000}, {"Bomb20004_20001", 20004, 20001}, {"Bomb20004_20003", 20004, 20003},
    {"Bomb20004_20004", 20004, 20004},
};

}  // namespace

TOLVA_COMPONENT(GameToolWindow);

// The whole text must be a number of at least 1 that fits an int. "12" gives 12, while "12a", "
// 7", "0", "-3", an empty text and "99999999999" give nothing.
std::optional<int> GameToolWindow::ParseLevel(std::string_view text) {
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || level < 1) return std::nullopt;
    return level;
}

// Looked up afresh on each call rather than kept, since a board may open or close while this
// window lives.
Ref<MatchManager> GameToolWindow::Board() {
    return Global::MatchGame ? Global::MatchGame->GetComponent<MatchManager>() : nullptr;
}

void GameToolWindow::InitializeComponent() {
    ToolObj->SetActive(false);
    // Developers read English; the panel is never seen by players.
    ToolTitle->SetText("Developer tools");
    LevelHint->SetText("Level number");
    OpenBtn->SetOnClick(WhileAlive([this] { OpenPanel(); }));
    closebtn->SetOnClick(WhileAlive([this] { ClosePanel(); }));
    EnterLevelBtn->SetOnClick(WhileAlive([this] {
        // A level that is no whole number goes nowhere.
        const auto level = ParseLevel(InputLevel->GetValue());
        if (!level) return;
        Raise(DevEvent::EnterLevel, {.IDType = *level});
        ClosePanel();
    }));
    RaiseOnClick(AddDayBtn, DevEvent::AddDay);
    RaiseOnClick(DebugBtn, DevEvent::Console);
    RaiseOnClick(XldBtn, DevEvent::Favour);
    RaiseOnClick(AllCardBtn, DevEvent::AllCards);
    RaiseOnClick(AddHourBtn, DevEvent::AddHour);
    // A different control from closebtn above: this one only raises Close to the owner, while
    // closebtn hides the panel.
    RaiseOnClick(CloseBtn, DevEvent::Close);
    // This handler captures nothing of the window, so it goes without the WhileAlive that the
    // handlers holding this have.
    ActivityBtn->SetOnClick([] { Common::TestCode::PushEventProgress(); });
    AllPhotoBtn->SetOnClick(WhileAlive([this] { GiveAllPhotos(); }));
    TiliMaxBtn->SetOnClick(WhileAlive([this] { FillStamina(); }));
    GoldMaxBtn->SetOnClick(WhileAlive([this] { AddGold(); }));
    BindBombButtons();
    ClearBtn->SetOnClick(WhileAlive([this] {
        const Ref<MatchManager> board = Board();
        if (!board) return;
        // Sets every goal to 1 rather than finishing it here. Entries without a goal are skipped.
        for (const auto& [id, goal] : board->Goals().ColDict) {
            if (goal) goal->SetNum(1);
        }
        ClosePanel();
    }));
    StepBtn->SetOnClick(WhileAlive([this] {
        const Ref<MatchManager> board = Board();
        if (!board) return;
        board->Moves().SetCurSteps(1);
        ClosePanel();
    }));
}

void GameToolWindow::BindBombButtons() {
    // Buttons and table entries are matched by position alone, so the count is checked here and
    // each name in the loop. Without this, a reordered layout would make buttons create the wrong
    // bombs.
    Require(BombButtons.size() == std::size(BombTable), "GameToolWindow has {} bomb buttons, not {}",
            BombButtons.size(), std::size(BombTable));
    for (size_t i = 0; i < BombButtons.size(); ++i) {
        const BombButton bomb = BombTable[i];
        Require(BombButtons[i]->GetNode().GetName() == bomb.name, "GameToolWindow's bomb button {} is out of order", i);
        // The entry is captured by value, because the local one is gone by the time of the press.
        BombButtons[i]->SetOnClick([bomb] {
            const Ref<MatchManager> board = Board();
            if (!board) return;
            // A pair goes to the finder as a whole. "Bomb20000_20000" is a pair too, because its
            // second number is not 0.
            if (bomb.second != 0) return board->Finder().GetGameToolToCreateBomb(bomb.first, bomb.second);
            // A single bomb is given to one randomly picked piece, and nothing happens when the
            // finder returns none.
            const std::vector<MatchItem*> picked = board->Finder().FindRandomList(1);
            if (!picked.empty() && picked.front()) picked.front()->SetNextCreateState(bomb.first);
        });
    }
}

void GameToolWindow::OpenPanel() {
    ToolObj->SetActive(true);
    const bool onBoard = static_cast<bool>(Board());
    // The tools are switched before the grid is laid out, so that it arranges the set that will be
    // seen, and the scroll position is reset after that.
    for (const auto& tool : BoardTools) tool->SetActive(onBoard);
    grid->Reposition();
    scrollView->ResetPosition();
}

void GameToolWindow::ClosePanel() {
    ToolObj->SetActive(false);
}

bool GameToolWindow::IsPanelOpen() const {
    return ToolObj->IsActiveSelf();
}

void GameToolWindow::GiveAllPhotos() {
    for (const auto& map : Global::GetYZMapDataLists()) {
        // PicList is a comma-separated list of ids. Empty pieces are skipped, so "12,,15," gives
        // 12 and 15.
        for (const std::string& id : Split(map->PicList, ',')) {
            if (!id.empty()) StorageManager::ToGetYzPhoto(ParseInt(id), false);
        }
    }
    // One save after the loop covers all the photos.
    StorageManager::SaveRoleData(true);
    Raise(DevEvent::Refresh);
}

void GameToolWindow::FillStamina() {
    // Never sets more than the player's own maximum: a maximum of 3 gives 3, and one of 8 gives 5.
    StorageManager::SetRoleTiLi(std::min(FullStamina, Player().GetTiLiMax()), Global::GetCurUTCTime());
    Raise(DevEvent::Refresh);
}

void GameToolWindow::AddGold() {
    StorageManager::SetGold(GoldGift, true);
    StorageManager::ToAddyzGold(CoinGift);
    Raise(DevEvent::Refresh);
}

}  // namespace Tolva
