/*
 * Gives the data tests a small, fixed game: tables written in place, one signed-in player, a
 * manual clock and an engine on the English package. The constructor sets the clock, starts the
 * engine, hooks the log and only then loads the tables and the player; the destructor drops the
 * player and the stage before the engine. The log is how tests see results: each line is kept,
 * saves, uploads and window faults are counted as they arrive, and Boxes and Tips pick their texts
 * out of the kept lines by prefix.
 */
#include "tests/data/DataTest.h"

#include "app/GameOptions.h"
#include "core/GData.h"
#include "core/Global.h"
#include "core/text/Languages.h"
#include "core/ui/Canvas.h"
#include "data/prompts/Prompts.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "data/tables/Shop.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace Tolva {
namespace {

// These prefixes tell the kinds of log lines apart. The first two come from the code that writes
// the lines; the two below are written out here and must equal the logged text exactly, or the
// counters stay at zero.
constexpr std::string_view TipMark = Prompts::TipLine;
constexpr std::string_view BoxMark = Prompts::BoxLine;
constexpr std::string_view LocalSaveMark = "保存本地数据:";
constexpr std::string_view UploadMark = "云存档保存数据:";

// The list outlives each fixture, so the constructor empties it before the receiver starts to fill
// it.
std::vector<std::string> logLines;

}  // namespace

// The rows refer to one another by ID, so change them together: each card's GetCardIcon is a goods
// row, and InitCard 300001 is Mira's. Two rows are odd on purpose for edge cases: goods 100002
// names 300002 twice in its Params, and shop row 5 sells goods 123456, which the goods table does
// not have.
TestTables::TestTables()
    : goods(R"([
        {"ID": 0, "Name": "Gold", "Type": 61, "Params": "0"},
        {"ID": 1, "Name": "Stamina", "Type": 63, "Params": "0"},
        {"ID": 2, "Name": "Endless stamina", "Type": 101, "AutoUse": 1, "Params": "2,1"},
        {"ID": 5, "Name": "Free boosters", "Type": 101, "AutoUse": 1, "Params": "900004,1"},
        {"ID": 900001, "Name": "Plane", "Type": 100, "Params": "0"},
        {"ID": 900002, "Name": "TNT", "Type": 100, "Params": "0"},
        {"ID": 900003, "Name": "Ball", "Type": 100, "Params": "0"},
        {"ID": 910008, "Name": "Rocket", "Type": 100, "Params": "0"},
        {"ID": 900004, "Name": "Hammer", "Type": 100, "Params": "0"},
        {"ID": 900005, "Name": "Missile", "Type": 2, "Params": "0"},
        {"ID": 900006, "Name": "Strike", "Type": 2, "Params": "0"},
        {"ID": 900007, "Name": "Shuffle", "Type": 2, "Params": "0"},
        {"ID": 700001, "Name": "Sticker", "Type": 2, "AutoUse": 2, "Params": "1"},
        {"ID": 300001, "Name": "Mira", "Type": 3, "Params": "1"},
        {"ID": 300002, "Name": "Nilo", "Type": 3, "Params": "2"},
        {"ID": 810001, "Name": "Mira's head", "Type": 81, "Icon": "head_mira"},
        {"ID": 810002, "Name": "Nilo's head", "Type": 81, "Icon": "head_nilo"},
        {"ID": 100001, "Name": "Chest", "Type": 1, "Params": "900005,2,0,100"},
        {"ID": 100002, "Name": "Two Nilos", "Type": 1, "Params": "300002,1,300002,1"},
        {"ID": 500001, "Name": "Photo", "Type": 200, "Params": "1"}
    ])"),
      cards(R"([
        {"ID": 1, "IsCard": 1, "Name": "Mira", "GetLevel": 0, "Icon": "head_mira", "GetCardIcon": 810001,
         "Favorable": "3,8", "MaxFavorable": 10, "BianShenNum": 10, "StoryID": "101,102", "StoryFavorable": "3,6"},
        {"ID": 2, "IsCard": 1, "Name": "Nilo", "GetLevel": 3, "Icon": "head_nilo", "GetCardIcon": 810002,
         "Favorable": "5", "MaxFavorable": 20, "BianShenNum": 15, "StoryID": "201", "StoryFavorable": "5"}
    ])"),
      shop(R"([
        {"ID": 1, "GoodsID": 900004, "IsShow": 0, "MoneyType": 0, "BuyMoney": 30, "Type": 1, "LimitType": 0},
        {"ID": 2, "GoodsID": 900005, "IsShow": 0, "MoneyType": 0, "BuyMoney": 40, "Type": 1, "LimitType": 3,
         "LimitMax": 3},
        {"ID": 3, "GoodsID": 900006, "IsShow": 0, "MoneyType": 0, "BuyMoney": 50, "Type": 1, "LimitType": 2},
        {"ID": 4, "GoodsID": 100001, "IsShow": 8, "MoneyType": 0, "BuyMoney": 10, "Type": 2, "LimitType": 5,
         "OpenTime": "86400"},
        {"ID": 5, "GoodsID": 123456, "IsShow": 0, "MoneyType": 0, "BuyMoney": 10, "Type": 1}
    ])"),
      parameters(
          R"([{"InitName": "Visitor", "InitRoleSignature": "Hi", "InitTiLi": 8, "InitChangeCount": 1, "LiftMax": 10, "LiftRecoveryTime": 600, "InitGold": 1000,
        "InitLevel": 1, "InitCard": 300001, "InitGoods": "0", "ChangeNameGold": 100, "YZUnLuck": 16}])"),
      texts(R"([
        {"ID": 2000, "Str": "Not enough coins"},
        {"ID": 2001, "Str": "Bought"},
        {"ID": 6186, "Str": "Not enough gold"}
    ])") {}

// Each text goes to the loader of its own table, which replaces reading the tables from the
// package.
void TestTables::Load() const {
    Global::GetLangDict(texts);
    Global::GetGoodsDataVODict(goods);
    Global::GetCardDataVODict(cards);
    Global::GetShopDataVOVODict(shop);
    Global::GetSystemParamsConfigDict(parameters);
}

DataTest::DataTest() {
    // The clock comes first, so the engine and everything after it start at Start(). The player's
    // LoginTime below is the same moment, so no time has passed since login when a test begins.
    Clock::UseManual(Start());
    // The engine is held in an optional so that it can start after the clock is set and be stopped
    // at a chosen point of the destructor.
    engine_.emplace(EngineSettings{.package = PackageFolder() / "en", .dataFolder = folder_.Path()});
    Global::Stage = Node::Create("Stage")->AddComponent<StageSL>();
    Global::appLanguages = AppLanguages::EN;  // The game clock is then universal time.
    logLines.clear();
    Log::SetReceiver([this](std::string_view line, LogKind kind) {
        logLines.emplace_back(line);
        // Window faults are counted apart from the others, so that TearDown can compare them with
        // the total.
        if (kind == LogKind::Exception && IsWindowFault(line)) ++windowFaults_;
        if (line.starts_with(LocalSaveMark)) ++localSaves_;
        if (line.starts_with(UploadMark)) ++uploads_;
    });
    // The receiver is already in place, so lines logged while the tables load are kept and counted
    // too.
    tables.Load();
    // TiLi 5 of 10 and 500 gold leave room to go both up and down. Fields not named here keep the
    // defaults of RoleData.
    Global::Data->roleData = std::make_shared<RoleData>(RoleData{.accoundStr = "account-1",
                                                                 .UserID = 7,
                                                                 .RoleName = "Ann",
                                                                 .TiLi = 5,
                                                                 .TiLiMax = 10,
                                                                 .Gold = 500,
                                                                 .CurNumber = 1,
                                                                 .LoginTime = Start().ToString()});
}

DataTest::~DataTest() {
    // The player and the stage are let go while the engine still runs, because the stage is a
    // component on one of its nodes.
    Global::Data->roleData = nullptr;
    Global::Stage = nullptr;
    engine_.reset();
    Clock::UseSystem();
}

void DataTest::Advance(TimeSpan span) {
    // Only the clock moves. No frame is run, so work that depends on frames does not happen here.
    Clock::Advance(span);
}

void DataTest::TearDown() {
    // The faults are forgiven together or not at all. With two faults, both from windows, the
    // count is reset; with a third of another kind it stays at three. This has to come before the
    // base class's TearDown, which would otherwise still find the expected ones.
    if (Faults::Count() == windowFaults_) Faults::Reset();
    CleanRunTest::TearDown();
}

bool DataTest::IsWindowFault(std::string_view line) {
    // The windows of tips and boxes cannot be built where the widgets are not registered.
    return line.find("no template") != std::string_view::npos ||
           line.find("no such component") != std::string_view::npos;
}

std::vector<std::string> DataTest::Boxes() const {
    // The texts come in the order they were logged, without the prefix, and are empty if no box
    // was opened.
    std::vector<std::string> boxes;
    for (const std::string& line : logLines) {
        if (line.starts_with(BoxMark)) boxes.push_back(line.substr(BoxMark.size()));
    }
    return boxes;
}

std::vector<std::string> DataTest::LogLines() const {
    // This is a copy, so lines logged later do not appear in a result taken earlier.
    return logLines;
}

std::vector<std::string> DataTest::Tips() const {
    std::vector<std::string> tips;
    for (const std::string& line : logLines) {
        if (line.starts_with(TipMark)) tips.push_back(line.substr(TipMark.size()));
    }
    return tips;
}

}  // namespace Tolva
