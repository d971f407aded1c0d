// Scene objects that show only for an owned goods item ask the player record.
#include "app/SceneGoods.h"
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class SceneGoodsTest : public EngineTest {
protected:
    ~SceneGoodsTest() override { Global::Data->roleData = nullptr; }
};

TEST_F(SceneGoodsTest, OnlyOwnedGoodsCount) {
    EXPECT_FALSE(Global::GetSceneGoodsState(900001)) << "no player yet";
    auto role = std::make_shared<RoleData>();
    Global::Data->roleData = role;
    EXPECT_FALSE(Global::GetSceneGoodsState(900001)) << "an empty list";
    role->SetGoodsList({GoodsData{.GoodsID = 900001}});
    EXPECT_TRUE(Global::GetSceneGoodsState(900001));
    EXPECT_FALSE(Global::GetSceneGoodsState(900002));
}

}  // namespace
}  // namespace Tolva
