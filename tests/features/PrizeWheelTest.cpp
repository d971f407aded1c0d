// The prize wheel: ten turns to the reward angle, once back, and ten turns again.
#include "engine/render/Screen.h"
#include "features/wheel/ZhuanPanWindow.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

class PrizeWheelTest : public RoadTest {};

TEST_F(PrizeWheelTest, EachTapAfterTheLastSpinEndedSpinsOnOrBack) {
    Home(9);
    const Ref<ZhuanPanWindow> wheel = SceneUtils::NEW<ZhuanPanWindow>();
    ASSERT_TRUE(wheel);
    Zone().Root->Add(wheel);
    Do({"wait 0.3", "tap ZhuanPanWindow.EnterBtn", "wait 10.5"});
    EXPECT_FLOAT_EQ(wheel->ArrowAngle(), -3640);
    Shot("prize-wheel");
    Do({"tap ZhuanPanWindow.EnterBtn", "wait 10.5"});
    EXPECT_FLOAT_EQ(wheel->ArrowAngle(), -400);
    Do({"tap ZhuanPanWindow.EnterBtn", "wait 10.5"});
    EXPECT_FLOAT_EQ(wheel->ArrowAngle(), -3640);
    Do({"tap ZhuanPanWindow.CloseBtn", "wait 0.3"});
}

TEST_F(PrizeWheelTest, APressOnTheWheelKeepsItsPlaceFromTheScreensCentre) {
    Home(9);
    const Ref<ZhuanPanWindow> wheel = SceneUtils::NEW<ZhuanPanWindow>();
    ASSERT_TRUE(wheel);
    Zone().Root->Add(wheel);
    Do("wait 0.3");
    // The wheel covers the screen's centre. Window pixels run downwards, screen pixels upwards.
    const Vec2 press = Screen::ToWindow(Screen::Size() / 2.0f) + Vec2(60, 40);
    Game().Press(press);
    Game().Release(press);
    EXPECT_FLOAT_EQ(wheel->GetStartPos().x, 60);
    EXPECT_FLOAT_EQ(wheel->GetStartPos().y, -40);
}

}  // namespace
}  // namespace Tolva
