// Every kind of board piece in the story is introduced by a level of its own: the first level that holds it shows a
// help page about it, which names a picture that exists and says something in both editions.
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "core/Global.h"
#include "core/Super.h"
#include "data/levels/GMatchItemData.h"
#include "data/tables/Help.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Strings.h"
#include "tests/support/GameTest.h"
#include "tests/support/StoryBoards.h"

namespace Tolva {
namespace {

constexpr int FirstUnguidedKind = 13;  // The kinds of the first twelve levels are shown by their guides and pages.

// The kind a board item counts as: the curtains of every colour and size are one, and so are the boxes, and a
// portal's entrance and exit.
int KindOf(int id) {
    constexpr int PortalEntrance = 11401, PortalExit = 11402;
    if (id == PortalExit) return PortalEntrance;
    constexpr int FirstPlain = 10001, LastPlain = 10008, FirstBomb = 20000, LastBomb = 20018;
    constexpr int CollectPoint = 12010, FirstCurtain = 15001, LastCurtain = 15026;
    if ((id >= FirstPlain && id <= LastPlain) || (id >= FirstBomb && id <= LastBomb) || id == CollectPoint) return 0;
    constexpr int FirstBox = 11010, LastBox = 11017;
    if (id >= FirstBox && id <= LastBox) return FirstBox;
    return id >= FirstCurtain && id <= LastCurtain ? FirstCurtain : id;
}

class IntroductionsTest : public GameTest {
protected:
    IntroductionsTest() { options.offline = true; }

    // The kinds on every board of a story level.
    std::set<int> KindsOn(int level) {
        const std::optional<std::set<int>> items = StoryLevelItems(level);
        EXPECT_TRUE(items) << "level " << level << " is listed";
        std::set<int> kinds;
        if (!items) return kinds;
        for (const int item : *items) {
            if (const int kind = KindOf(item)) kinds.insert(kind);
        }
        return kinds;
    }
};

TEST_F(IntroductionsTest, EachNewKindComesWithAPageOnItsFirstLevel) {
    Do("until UserLogin");
    const int last = TryParseInt(Global::GetSystemParamsData("InitMaxLevel")).value_or(0);
    ASSERT_GT(last, 12);
    std::map<int, int> firstLevel;  // Kind to the level that introduces it.
    std::map<int, int> newKinds;    // Level to how many kinds it introduces.
    for (int level = 1; level <= last; ++level) {
        for (const int kind : KindsOn(level)) {
            if (firstLevel.emplace(kind, level).second) ++newKinds[level];
        }
    }
    for (const auto& [level, count] : newKinds) {
        if (level < FirstUnguidedKind) continue;
        EXPECT_EQ(count, 1) << "level " << level << " introduces one kind at a time";
        const RowPtr<HelpData> page = Global::GetHelpLevelID(level);
        ASSERT_TRUE(page) << "level " << level << " has a help page for its new kind";
        EXPECT_FALSE(page->Des.empty());
        EXPECT_FALSE(page->Tex.empty());
    }
    for (const auto& [kind, level] : firstLevel) {
        int later = 0;
        for (int other = level + 1; other <= last; ++other) later += KindsOn(other).contains(kind);
        EXPECT_GT(later, 0) << "kind " << kind << " of level " << level << " comes back later";
    }
}

// Kinds that no level places: the empty cell, the coins of gold levels, and what a tortoise turns into.
constexpr int NeverPlaced[]{10000, Global::GetGoldMatchId(), 11051};

TEST_F(IntroductionsTest, EveryKindOfTheItemTableIsOnSomeLevel) {
    Do("until UserLogin");
    const int last = TryParseInt(Global::GetSystemParamsData("InitMaxLevel")).value_or(0);
    std::set<int> placed;
    for (int level = 1; level <= last; ++level) placed.merge(KindsOn(level));
    for (const auto row : Global::GetAllGMatchItemData()) {
        const int kind = KindOf(row->ID);
        if (kind == 0 || std::ranges::count(NeverPlaced, kind)) continue;
        EXPECT_TRUE(placed.contains(kind)) << row->Name << " (" << row->ID << ") is on no story level";
    }
}

class IntroductionPagesTest : public IntroductionsTest, public testing::WithParamInterface<AppLanguages> {
protected:
    IntroductionPagesTest() { options.game.edition = GetParam(); }
};

TEST_P(IntroductionPagesTest, OpenWithTheirPictures) {
    Do("until UserLogin");
    const int last = TryParseInt(Global::GetSystemParamsData("InitMaxLevel")).value_or(0);
    int pages = 0;
    for (int level = 1; level <= last; ++level) {
        const RowPtr<HelpData> page = Global::GetHelpLevelID(level);
        if (!page) continue;
        ++pages;
        Super::OpenHelpUIWindow(page->ID, [] {});
        Do("wait 0.5");
        EXPECT_EQ(Do("stats")["missing"].Items().size(), 0u) << "the page of level " << level;
        Shot(fmt::format("help-level{}-{}", level, GetParam() == AppLanguages::EN ? "en" : "jp"));
        Do({"tap HelpUIWindow.NextBtn", "wait 0.3"});
    }
    EXPECT_GT(pages, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, IntroductionPagesTest, testing::Values(AppLanguages::EN, AppLanguages::JP),
                         [](const auto& info) { return info.param == AppLanguages::EN ? "English" : "Japanese"; });

}  // namespace
}  // namespace Tolva
