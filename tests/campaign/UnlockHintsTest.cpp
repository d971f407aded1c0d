// The road points out what a clear has opened: the shop's first timed offer, the card tab and the expedition. Each
// hint belongs to the clear of one level, shows once on the way home in place of the next level, and the clears
// around it go straight on to the next level. The levels are played to their end by the driver's player.
#include <fmt/format.h>

#include "engine/storage/Preferences.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

enum class Hint { None, ShopOffer, CardTab, Expedition };

struct HintedClear {
    int level;                       // The level played and cleared.
    Hint hint;                       // What the way home shows after it.
    std::vector<std::string> guide;  // The guided moves of a tutorial level, before the player takes over.
};

class UnlockHintsTest : public RoadTest, public testing::WithParamInterface<HintedClear> {
protected:
    UnlockHintsTest() { options.seed = 3; }

    // Plays the level from the home screen until its clear window, and asks for the next level.
    void ClearAndGoOn(const HintedClear& clear) {
        Home(clear.level);
        if (clear.guide.empty()) {
            StartLevel();
        } else {
            Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "settle"});
            for (const std::string& move : clear.guide) Do(move);
        }
        ASSERT_EQ(Do("autoplay")["result"].Text(), "won") << "level " << clear.level << " is won with this seed";
        Do({"until MatchGameClear 20", "wait 1", "tap MatchGameClear.NextBtn", "wait 6"});
        ASSERT_EQ(Player().CurNumber, clear.level + 1);
    }
};

TEST_P(UnlockHintsTest, ShowOnceAfterTheirClear) {
    const HintedClear& clear = GetParam();
    ClearAndGoOn(clear);
    EXPECT_EQ(IsShown("GameMainUI.NewCardMaskObj"), clear.hint == Hint::CardTab);
    EXPECT_EQ(IsShown("GameMainUI.NewYuanzhengMaskObj"), clear.hint == Hint::Expedition);
    EXPECT_EQ(static_cast<bool>(FindOpen("BoxMessageWindow")), clear.hint == Hint::ShopOffer);
    EXPECT_EQ(static_cast<bool>(FindOpen("EnterMatchWindow")), clear.hint == Hint::None)
        << "a hint takes the place of the next level";

    if (clear.hint != Hint::None) Shot(fmt::format("unlock-hint-level{}", clear.level));
    switch (clear.hint) {
    case Hint::None: break;
    case Hint::ShopOffer:
        EXPECT_EQ(Preferences::GetInt("NewShopData"), 0) << "the box is shown once, whether or not it is taken";
        Do({"tap BoxMessageWindow.CloseTwoBtn", "wait 1"});
        EXPECT_TRUE(FindOpen("ShopUIWindow"));
        break;
    case Hint::CardTab:
        EXPECT_FALSE(IsShown("GameMainUI.YuanzhengBtn")) << "the expedition is still closed";
        Do({"tap GameMainUI.NewCardMaskBtn", "wait 1"});
        EXPECT_EQ(Preferences::GetInt("NewCardControl"), 0);
        EXPECT_FALSE(IsShown("GameMainUI.NewCardMaskObj"));
        break;
    case Hint::Expedition:
        EXPECT_FALSE(IsShown("GameMainUI.YuanzhengBtn")) << "the hint stands in for the button";
        Do({"tap GameMainUI.YuanzhengMaskBtn", "wait 1"});
        EXPECT_EQ(Preferences::GetInt("NewYuangZhengControl"), 0);
        EXPECT_FALSE(IsShown("GameMainUI.NewYuanzhengMaskObj"));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Road, UnlockHintsTest,
                         testing::Values(HintedClear{4, Hint::ShopOffer, {"swap 6 5 5 5", "poke 5 5"}},
                                         HintedClear{5, Hint::None, {"swap 4 3 4 4", "swap 4 3 4 4"}},
                                         HintedClear{10, Hint::CardTab, {}}, HintedClear{9, Hint::None, {}},
                                         HintedClear{15, Hint::Expedition, {}}, HintedClear{16, Hint::None, {}}),
                         [](const auto& info) { return fmt::format("Level{}", info.param.level); });

}  // namespace
}  // namespace Tolva
