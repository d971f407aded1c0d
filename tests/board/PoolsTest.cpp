// The pools that the board takes its pieces and effects from.
#include "board/pool/ObjectPoolManager.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Makes a pool manager, registers a pool under a name from a bare template, and checks what it
// hands out or keeps waiting. The pool has to be created before an object is asked for by its
// name. Idle pieces are found under a child of the manager's node that bears the pool's name.
class PoolsTest : public EngineTest {
protected:
    // Every call makes another manager, so a test calls it once and keeps the reference.
    ObjectPoolManager& Pools() { return *Make("<ObjectPoolManager/>")->GetComponent<ObjectPoolManager>(); }
    static Template Spark() { return Templates::Parse("<Node/>", "Spark"); }
};

TEST_F(PoolsTest, AnObjectTakenWithoutAPositionComesOutActiveWhereItWasLeft) {
    ObjectPoolManager& pools = Pools();
    pools.CreatObjectPool<BaseObjectPool>("Spark", Spark(), 1, 50);
    EXPECT_FALSE(pools.GetObject("Spark", -1)) << "a negative lifetime gives none";
    // A lifetime of 0 still gives an object; only the negative one above is refused.
    const Ref<Node> spark = pools.GetObject("Spark", 0);
    ASSERT_TRUE(spark);
    EXPECT_TRUE(spark->IsActiveSelf());
    EXPECT_EQ(spark->GetLocalPosition(), MatchItemPool::ParkedAt);
    EXPECT_EQ(spark->GetComponent<ObjectPoolInfo>()->poolName, "Spark");
}

TEST_F(PoolsTest, PiecesMadeInAdvanceWaitActiveOutOfSight) {
    ObjectPoolManager& pools = Pools();
    const BaseObjectPool& pool = pools.CreatObjectPool<MatchItemPool>("Piece", Spark(), 2, 20);
    ASSERT_EQ(pool.IdleCount(), 2u);
    const Ref<Node> holder = pools.GetNode().Find("Piece");
    ASSERT_TRUE(holder);
    for (const auto& piece : holder->Children()) {
        EXPECT_TRUE(piece->IsActiveSelf());
        EXPECT_EQ(piece->GetLocalPosition(), MatchItemPool::ParkedAt);
        EXPECT_FALSE(piece->GetComponent<ObjectPoolInfo>()) << "pieces go back only when they are returned";
    }
}

}  // namespace
}  // namespace Tolva
