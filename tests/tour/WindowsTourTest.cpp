// Every window of the game, opened the way its owner opens it, in both editions. The list is checked against the
// stored window templates, so that a new window cannot be left off the tour. Each window with controls must answer a
// tap: a window that opens under another is a window the player cannot use.
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "core/Global.h"
#include "core/Super.h"
#include "core/ui/SceneUtils.h"
#include "data/records/MailData.h"
#include "data/tables/CardStoryData.h"
#include "engine/widgets/Button.h"
#include "game/controller/BuyRouter.h"
#include "game/controller/CardRouter.h"
#include "game/controller/DevPanelRouter.h"
#include "game/controller/EventRouter.h"
#include "game/controller/ExpeditionRouter.h"
#include "game/controller/GuildRouter.h"
#include "game/controller/MailRouter.h"
#include "game/controller/MenuRouter.h"
#include "game/controller/ProfileRouter.h"
#include "game/controller/Prompts.h"
#include "game/controller/ShopRouter.h"
#include "net/records/TeamRecords.h"
#include "tests/tour/TourTest.h"
#include "tools/driver/SceneQueries.h"
#include "windows/dialogs/HorizontalTipsWindow.h"
#include "windows/dialogs/OnClickWindow.h"
#include "windows/guild/GuildState.h"
#include "windows/menu/MenuDetailUIWindow.h"
#include "windows/story/StoryUIWindow.h"
#include "windows/title/UserRuleWindow.h"

namespace Tolva {
namespace {

constexpr int TourLevel = 30;  // Far enough for every tab, the expedition and the events.
constexpr int Mira = 1, FirstEpisode = 1;
constexpr int GoldGoods = 0;
constexpr int FirstShopRow = 1;
constexpr int FirstPhoto = 1, FirstMap = 1;
constexpr int WoodenChest = 100001;

// The templates that are not windows of their own: the screens that hold the others, and the hidden hosts.
const std::set<std::string> NotWindows{"GameManager", "PlayZone",    "MatchManager", "ActivityMnager",
                                       "GameMainUI",  "MainTitleUI", "OtherTitleUI", "YuanZhengTitleUI"};

// The question the board asks before a level is left.
const BoxMessage LeaveLevel{.title = 1008, .des = 1009, .closeLabel = 1010, .okLabel = 1015};

struct Stop {
    std::string window;  // The class whose template it shows.
    std::function<void(TourTest&, PlayZone&)> open;
};

// In the order a player might meet them. Each one starts on the home screen and is closed before the next.
const std::vector<Stop> Stops{
    {"EnterMatchWindow",
     [](TourTest& t, PlayZone&) {
         t.Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5"});
         // The win streak introduces itself over the first level-start window; it has a stop of its own.
         if (FindOpen("ActivityContinueSuccessWindow")) t.Do({"wait 0.5", "tap ActivityContinueSuccessWindow.PlayBtn"});
     }},
    {"MenuUIWindow", [](TourTest&, PlayZone& z) { z.menu.OpenMenuWindow(); }},
    {"MenuDetailUIWindow", [](TourTest&, PlayZone& z) { z.menu.OpenMenuDetailUIWindow(); }},
    {"MenuHTextUIWindow", [](TourTest&, PlayZone& z) { z.menu.OpenMenuDetailUIWindow(HTextType::HTermsOfUse); }},
    {"MenuVoiceUIWindow", [](TourTest&, PlayZone& z) { z.menu.OpenMenuVoiceUIWindow(); }},
    {"AskQuestionWindow", [](TourTest&, PlayZone& z) { z.menu.OpenAskQuestionWindow(); }},
    {"InheritanceWindow", [](TourTest&, PlayZone& z) { z.menu.OpenInheritanceWindow(); }},
    {"StartInheritanceWindow", [](TourTest&, PlayZone& z) { z.menu.OpenStartInheritanceWindow("48213977", "k3Pq8Z"); }},
    {"PlayerInfoWindow", [](TourTest&, PlayZone& z) { z.profile.OpenPlayerInfoWindow(); }},
    {"ChangePlayerNameWindow", [](TourTest&, PlayZone& z) { z.profile.OpenChangeNameWindow(); }},
    {"NewChangerNameWindow", [](TourTest&, PlayZone& z) { z.profile.OpenNewChangerNameWindow(); }},
    {"PlayerHeadFrameWindow", [](TourTest&, PlayZone& z) { z.profile.OpenPlayerHeadFrameWindow(); }},
    {"ChangePlayerDetailWindow", [](TourTest&, PlayZone& z) { z.profile.OpenChangePlayerDetailWindow(); }},
    {"CardDetailWindow", [](TourTest&, PlayZone& z) { z.cards.OpenCardDetailWindow(Mira); }},
    {"CardStoryTitleWindow", [](TourTest&, PlayZone& z) { z.cards.OpenCardStoryTitleWindow(Mira); }},
    {"XLDWindow", [](TourTest&, PlayZone& z) { z.cards.OpenXLDWindow(Mira); }},
    {"StoryUIWindow",
     [](TourTest& t, PlayZone& z) {
         z.cards.OpenStoryUIWindow(Mira, FirstEpisode);
         t.Do({"wait 3", "tap StoryUIWindow.OnClick"});  // Past the cover and the title, to the first line, typed out.
         t.Settle("StoryUIWindow", [&z] { return z.cards.storyWindow.IsOpen() && z.cards.storyWindow->canNextTalk; });
     }},
    {"StoryHistoryLogWindow",
     [](TourTest& t, PlayZone& z) {
         z.cards.OpenStoryUIWindow(Mira, FirstEpisode);
         t.Do({"wait 3", "tap StoryUIWindow.OnClick", "wait 1", "tap StoryUIWindow.OnClick", "wait 1"});
         z.cards.OpenStoryHistoryLogWindow(z.cards.storyWindow->carsStoryHistoryLists);
     }},
    {"ShopUIWindow", [](TourTest&, PlayZone& z) { z.shop.OpenShopUIWindow(true); }},
    {"TobuyGoodWindow", [](TourTest&, PlayZone& z) { z.buying.OpenTobuyGoodWindow(FirstShopRow, 1); }},
    {"ToBuyTiLiWindow", [](TourTest&, PlayZone& z) { z.buying.OpenToBuyTiLiWindow(); }},
    {"ToGetTiLiWindow", [](TourTest&, PlayZone& z) { z.prompts.OpenToGetTiLiWindow(5); }},
    {"GetGoodsWindow", [](TourTest&, PlayZone& z) { z.prompts.OpenGetGood("0,100,1,2,2,3", false, true); }},
    {"ToGetCardWindow", [](TourTest&, PlayZone& z) { z.prompts.OpenToGetCardWindow("300002,1", false); }},
    {"BoxMessageWindow", [](TourTest&, PlayZone& z) { z.prompts.OpenBoxMessageWindow(LeaveLevel); }},
    {"BoxMessageWindow1", [](TourTest&, PlayZone& z) { z.prompts.OpenBoxMessageWindow1(LeaveLevel); }},
    {"ZhanLingWindow", [](TourTest&, PlayZone& z) { z.events.OpenZhanLingWindow(); }},
    {"DailyMisWindow", [](TourTest&, PlayZone& z) { z.events.OpenDailyMisWindow(); }},
    {"ActivityCollectWindow", [](TourTest&, PlayZone& z) { z.events.OpenActivityCollectWinodw(); }},
    {"ActivityCollectWindow1", [](TourTest&, PlayZone& z) { z.events.OpenActivityCollectWinodw1(); }},
    {"ActivityContinueSuccessWindow", [](TourTest&, PlayZone& z) { z.events.OpenActivityContinueSuccessWindow(); }},
    {"YuanZhengWindow", [](TourTest&, PlayZone& z) { z.expedition.OpenYuanZhengWindow(); }},
    {"YZSelectCardWindow", [](TourTest&, PlayZone& z) { z.expedition.OpenYZSelectCardWindow(Mira); }},
    {"YZGetPictWindow",
     [](TourTest&, PlayZone& z) { z.expedition.OpenYZGetPictWindow(FirstPhoto, 5, GoldGoods, 100, FirstMap); }},
    {"YZPictWindow", [](TourTest&, PlayZone& z) { z.expedition.OpenYZPictWindow(FirstMap); }},
    {"MailUIWindow",
     [](TourTest&, PlayZone& z) {
         z.mail.OpenMailWindow({{.id = 1,
                                 .title = "Welcome to Tolva",
                                 .context = "A small gift to start with.",
                                 .emailTime = "2030-01-06 10:00:00",
                                 .eTime = "2030-02-06 10:00:00",
                                 .goodstr = "0,100"}});
     }},
    {"GameToolWindow",
     [](TourTest& t, PlayZone& z) {
         // The panel is offered in every build but the store's.
         const GameMode mode = std::exchange(Global::gameMode, GameMode::Local);
         z.devPanel.OpenGameToolWindow();
         Global::gameMode = mode;
         t.Do("tap GameToolWindow.OpenBtn");
     }},
    {"FlyTipsWindow", [](TourTest&, PlayZone&) { Super::ShowTips("Not enough gold"); }},
    {"OnClickWindow",
     [](TourTest&, PlayZone&) {
         const Ref<Node> item = Node::Create("TouredItem", Global::Stage->GetNode());
         item->SetPosition({0, -0.4f});
         Super::OpenOnClickWindow(item, OnClickKind::LeftDownBundle, WoodenChest, 0);
     }},
    {"HorizontalTipsWindow",
     [](TourTest&, PlayZone&) {
         // Nothing opens it yet; it is put on the stage as the other tips are.
         if (const Ref<HorizontalTipsWindow> line = SceneUtils::NEW<HorizontalTipsWindow>()) {
             line->MessageList = {"The festival starts tomorrow."};
             Global::Stage->Children().Add(line);
         }
     }},
    {"CardBriefPanel", [](TourTest& t, PlayZone&) { t.OpenBare("CardBriefPanel"); }},
    {"SuperBoxMessageWindow",
     [](TourTest&, PlayZone&) {
         // The title screen's offer to open the contact page.
         Super::OpenSuperBoxMessageWindow(6041, 6042, BoxLayout::CancelAndOk, 6119, nullptr, 6047, nullptr);
     }},
    {"ExitWindow", [](TourTest&, PlayZone&) { Super::ShowExitWindow(Global::Stage); }},
    {"WebWindow", [](TourTest&, PlayZone&) { Super::OpenWebWindow(0, "about:blank"); }},
    {"NoticeDetailWindow", [](TourTest&, PlayZone&) { Super::OpenNoticeDetailWindow("about:blank"); }},
    {"UserRuleWindow", [](TourTest&, PlayZone&) { Super::ShowUserRuleWindow(UserRuleWindow::TermsOfUse); }},
    {"HelpUIWindow", [](TourTest&, PlayZone&) { Super::OpenHelpUIWindow(1, [] {}); }},
    {"LoginInheritanceWindow", [](TourTest&, PlayZone&) { Super::OpenloginInheritanceWindow(); }},
    {"GetInheritanceDataWindow", [](TourTest&, PlayZone&) { Super::OpenGetInheritanceDataWindow("Mira", 24); }},
    {"ZhuanPanWindow", [](TourTest& t, PlayZone&) { t.OpenBare("ZhuanPanWindow"); }},
    {"LoadYuanZhengWindow", [](TourTest& t, PlayZone&) { t.OpenBare("LoadYuanZhengWindow"); }},
    {"TuanDuiWindow", [](TourTest&, PlayZone& z) { z.guild.OpenTuanDuiWindow({}); }},
    // Kept for the day the game checks its version and its host before start-up; nothing opens them yet.
    {"CheckVersion", [](TourTest& t, PlayZone&) { t.OpenBare("CheckVersion"); }},
    {"CheckS3Path", [](TourTest& t, PlayZone&) { t.OpenBare("CheckS3Path"); }},
};

// The home screen's tabs, and the windows of a guild, which need a guild of the player's own.
const std::vector<Stop> GuildStops{
    {"GuildDetailWindow", [](TourTest& t, PlayZone&) { t.Do("tap GameMainUI.TeamInfoBtn"); }},
    {"GuildSetWindow", [](TourTest&, PlayZone& z) { z.guild.OpenGuildSetWindow(); }},
    {"GuildChangeIconWindow", [](TourTest&, PlayZone& z) { z.guild.OpenGuildChangeIconWindow(); }},
    {"GuildNoticeWindow", [](TourTest&, PlayZone& z) { z.guild.OpenGuildNoticeWindow(); }},
    {"GuildEditorNoticeWindow", [](TourTest&, PlayZone& z) { z.guild.OpenGuildEditorNoticeWindow(); }},
    {"GuildAddWindow", [](TourTest&, PlayZone& z) { z.guild.OpenGuildAddWindow(*Global::CurGuildData); }},
};

std::set<std::string> WindowTemplates() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "content/templates/Prefabs/UI")) {
        if (entry.path().extension() == ".xml") names.insert(entry.path().stem().string());
    }
    return names;
}

// Opened by the title, the board or the loading between them rather than from the home screen.
const std::set<std::string> OnTheRoad{"UserLogin", "CheckYSWindow", "LoadingGame", "LoadingMap", "NewGameMainUI",
                                      "SystemHelpPart", "MatchGameClear", "MatchGameOver", "ReconnectWindow",
                                      "LoadingEnterGame",
                                      // A template that no window of the game uses.
                                      "AppQuitWindow",
                                      // It rises and removes itself within a second; its own test takes its picture.
                                      "GetGoodTipsWindow"};

// True when one of the window's controls can be tapped, or it has none (a tip, a loading screen).
bool AnswersATap(const std::string& name) {
    const Ref<Component> window = FindOpen(name);
    if (!window || window->GetNode().GetComponentsInChildren<Button>().empty()) return true;
    return std::ranges::any_of(ReachableButtons(),
                               [&](const Ref<Node>& button) { return button->IsInside(window->GetNode()); });
}

class WindowsTourTest : public TourTest, public testing::WithParamInterface<AppLanguages> {
protected:
    WindowsTourTest() : TourTest(GetParam()) {}

    void Visit(const std::vector<Stop>& stops) {
        for (const Stop& stop : stops) {
            SCOPED_TRACE(stop.window);
            Faults::Guard([&] { stop.open(*this, Zone()); });
            Do("wait 1");
            if (!FindOpen(stop.window)) problems.push_back(stop.window + " did not open");
            if (stop.window == "HelpUIWindow") {
                Look(stop.window);
            } else {
                LookPastHelp(stop.window);
            }
            if (!AnswersATap(stop.window)) problems.push_back(stop.window + " answers no tap: something lies over it");
            CloseNew();
        }
    }
};

TEST(WindowsTour, ListsEveryWindowTemplate) {
    std::set<std::string> toured = NotWindows;
    toured.insert(OnTheRoad.begin(), OnTheRoad.end());
    for (const Stop& stop : Stops) toured.insert(stop.window);
    for (const Stop& stop : GuildStops) toured.insert(stop.window);
    for (const std::string& name : WindowTemplates()) EXPECT_TRUE(toured.contains(name)) << name << " is not toured";
}

TEST_P(WindowsTourTest, EveryWindowOfTheHomeScreenOpensCleanly) {
    Home(TourLevel);
    Do("wait 1");
    Look("home");
    Baseline();
    Visit(Stops);
}

TEST_P(WindowsTourTest, TheTabsAndTheGuildWindows) {
    Global::CurGuildId = NoGuildId;
    Global::CurGuildData.reset();
    Do({fmt::format("home {}", TourLevel), "pref GetGuild 1", "wait 1"});
    Baseline();
    for (const std::string_view tab : {"CardBtn", "ShopBtn", "RankBtn", "GuildBtn"}) {
        Do({fmt::format("tap GameMainUI.{}", tab), "wait 1"});
        LookPastHelp(fmt::format("home-{}", tab));
        CloseNew();
    }
    Player().Gold = 1000;
    Do({"tap GameMainUI.GuildCreateGuildListBtn", "wait 0.5", "tap GameMainUI.C_InputGuildName", "type Tide",
        "key return", "wait 0.3"});
    Look("home-guild-create");
    Do({"tap GameMainUI.C_GuildCreateBtn", "wait 1"});
    Look("home-guild");
    ASSERT_TRUE(Global::CurGuildData) << "the guild is founded";
    Baseline();
    Visit(GuildStops);
    Global::CurGuildId = NoGuildId;
    Global::CurGuildData.reset();
}

}  // namespace
}  // namespace Tolva

namespace Tolva {
namespace {
INSTANTIATE_TEST_SUITE_P(Editions, WindowsTourTest, TOLVA_EDITIONS);
}  // namespace
}  // namespace Tolva
