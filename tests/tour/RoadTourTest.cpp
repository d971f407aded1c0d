// The screens of the road through the game in both editions: the title and its consent, the first level's home,
// every kind of board piece and bomb, the results, and the main screens on a tall phone and on a tablet. A screen that
// changes after a delay is looked at again once it has settled.
#include <set>

#include "core/Global.h"
#include "core/Super.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tests/pieces/PieceBoard.h"
#include "tests/support/StoryBoards.h"
#include "tests/tour/TourTest.h"
#include "tools/packer/levels/LevelSource.h"
#include "windows/title/UserRuleWindow.h"

namespace Tolva {
namespace {

constexpr int LevelWithEveryTab = 30;
constexpr int LevelThatBringsACard = 10;
constexpr int StarterBundle = 900001;

// Every bomb, and every bomb pair side by side, on a board that a swap can set off.
constexpr std::string_view BombBoard = R"(moves 20
goals red:60
colours y g r b o p
board
  P H V T L y g
  r b o p y g r
  P P H H V V T
  T L L y r b o
  g y b r o p y
  b o p g y r b
  y r g b o p g
)";

// The first-level home's guide comes after the partner has said her line three times.
bool Guided() {
    return IsShown("NewGameMainUI.MaskPlay");
}

// The clear window has counted its gold up to the award: the reward's gold and the bonus.
constexpr int ClearGold = 50, ClearBonus = 30;
bool CountedUp() {
    return FindOpen("MatchGameClear") && TextOf("MatchGameClear.NumberAni") == std::to_string(ClearGold + ClearBonus);
}

class RoadTourTest : public TourTest, public testing::WithParamInterface<AppLanguages> {
protected:
    RoadTourTest() : TourTest(GetParam()) {}
};

TEST_P(RoadTourTest, TheTitleItsConsentAndTheFirstHome) {
    Do("until LoadingGame 5");
    Look("LoadingGame");
    Do({"until UserLogin 10", "wait 1"});
    Look("UserLogin");
    Do({"tap UserLogin.NextBtn", "wait 0.6"});
    Look("CheckYSWindow");
    Baseline();
    Super::ShowUserRuleWindow(UserRuleWindow::Privacy);
    Do("wait 0.6");
    Look("UserRuleWindow-privacy");
    CloseNew();
    Do({"tap CheckYSWindow.OnClickSelectAllBtn", "tap CheckYSWindow.OnOKBtn", "wait 0.3", "tap UserLogin.NextBtn",
        "wait 2"});
    Look("UserLogin-movie");
    Do("tap UserLogin.SkipVideoBtn");
    if (Game().RunUntil([] { return static_cast<bool>(FindOpen("LoadingMap")); }, 5)) Look("LoadingMap");
    Do({"until NewGameMainUI", "wait 1"});
    Look("NewGameMainUI");
    LookSettled("NewGameMainUI-guide", Guided);
    // The first level guides the first move.
    Do({"tap NewGameMainUI.PlayBtn", "until EnterMatchWindow 5", "wait 0.8"});
    Look("EnterMatchWindow-level1");
    Do({"tap EnterMatchWindow.PlayBtn", "wait 2"});
    Look("board-level1-guide");
}

TEST_P(RoadTourTest, TheResultsOfALevel) {
    Home(12);
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5"});
    if (FindOpen("ActivityContinueSuccessWindow")) {
        Do("wait 0.8");
        Look("ActivityContinueSuccessWindow-first");
        Do("tap ActivityContinueSuccessWindow.PlayBtn");
    }
    Do("wait 0.8");
    Look("EnterMatchWindow-level12");
    Do("tap EnterMatchWindow.PlayBtn");
    if (Game().RunUntil([] { return static_cast<bool>(FindOpen("LoadingEnterGame")); }, 2)) Look("LoadingEnterGame");
    Do({"until HelpUIWindow 5", "wait 0.5"});
    Look("HelpUIWindow-level12");
    Do({"tap HelpUIWindow.NextBtn", "wait 0.5", "settle"});
    Look("board-level12");
    Baseline();
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 0});
    Do("wait 1");
    Look("MatchGameOver");
    CloseNew(false);  // Closing it as a player would gives the level up.
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = ClearBonus, .Text = fmt::format("0,{}", ClearGold)});
    LookSettled("MatchGameClear", CountedUp);

    // Next goes home, counts the gold up there and then opens the next level, with the first step of the streak won.
    Do("tap MatchGameClear.NextBtn");
    Settle("EnterMatchWindow-streak", [] { return IsShown("EnterMatchWindow.ActivirtyObj"); });
    Do("wait 0.8");
    Look("EnterMatchWindow-streak");
    Do({"tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    if (Game().RunUntil([] { return static_cast<bool>(FindOpen("HelpUIWindow")); }, 3)) {
        Do({"tap HelpUIWindow.NextBtn", "wait 0.5"});
    }
    Do("settle");
    // The popup of the goods won lies over the clear window.
    BoardSays(BoardEvent::Cleared,
              {.IDType = 1, .GoodsID = ClearBonus, .Text = fmt::format("{},2,0,{}", StarterBundle, ClearGold)});
    LookSettled("MatchGameClear-reward", CountedUp);
}

TEST_P(RoadTourTest, TheClearThatBringsACard) {
    Home(LevelThatBringsACard);
    StartLevel();
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = ClearBonus, .Text = fmt::format("0,{}", ClearGold)});
    LookSettled("MatchGameClear-card", [] { return CountedUp() && IsShown("MatchGameClear.LightCirle"); });
}

TEST_P(RoadTourTest, EveryKindOfPieceOnTheBoardsThatBringItIn) {
    Do("until UserLogin");
    const int last = TryParseInt(Global::GetSystemParamsData("InitMaxLevel")).value_or(0);
    ASSERT_GT(last, 0);
    std::set<int> seen;
    for (int level = 1; level <= last; ++level) {
        const std::set<int> items = StoryLevelItems(level).value_or(std::set<int>{});
        if (std::ranges::includes(seen, items)) continue;
        seen.insert(items.begin(), items.end());
        Do({fmt::format("level {}", level), "settle"});
        Look(fmt::format("board-level{}", level));
    }
    const std::filesystem::path file = BuildFolder() / "tour" / "bombs.json";
    std::filesystem::create_directories(file.parent_path());
    Files::Write(file, CompileLevel(BombBoard, ReadItemLegend()).boards.at(0).ToString());
    Do(fmt::format("level {}", file.string()));
    Look("board-bombs");
    // Two pairs go off together, and every clear and flight is drawn along the way.
    Do({"swap 0 2 1 2", "settle", "swap 2 2 3 2", "settle"});
    Look("board-bombs-after");
}

INSTANTIATE_TEST_SUITE_P(Editions, RoadTourTest, TOLVA_EDITIONS);

// The main screens of a phone taller than the design's 9:16, and of a tablet.
struct Shape {
    const char* name;
    Vec2i window;
};
constexpr Shape Shapes[]{{"9x21", {540, 1260}}, {"3x4", {960, 1280}}};

class ShapesTourTest : public TourTest, public testing::WithParamInterface<std::tuple<AppLanguages, Shape>> {
protected:
    ShapesTourTest()
        : TourTest(std::get<0>(GetParam()), std::get<1>(GetParam()).name, std::get<1>(GetParam()).window) {}
};

TEST_P(ShapesTourTest, TheFirstLevelHome) {
    Home(1);
    LookSettled("NewGameMainUI-guide", Guided);
}

TEST_P(ShapesTourTest, TheMainScreens) {
    Do({"until UserLogin 10", "wait 1"});
    Look("UserLogin");
    Home(LevelWithEveryTab);
    Do("wait 1");
    Look("home");
    Do({"tap GameMainUI.CardBtn", "wait 1"});
    LookPastHelp("home-cards");
    Do({"tap GameMainUI.MainBtn", "wait 0.5"});
    StartLevel();
    Look("board");
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = ClearBonus, .Text = fmt::format("0,{}", ClearGold)});
    LookSettled("MatchGameClear", CountedUp);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapesTourTest,
                         testing::Combine(testing::Values(AppLanguages::EN, AppLanguages::JP),
                                          testing::ValuesIn(Shapes)),
                         [](const auto& info) {
                             return fmt::format("{}_{}",
                                                std::get<0>(info.param) == AppLanguages::EN ? "English" : "Japanese",
                                                std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace Tolva
