// The resource cache: first values stay, a built model lets go of its bundle, bundles need the right key, and a
// model file that never loads cannot hold up the way into the game.
#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "net/loading/BatchDownLoadResManager.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Each case gets a fresh ResManager, published as Global::GameResManager, and Global::ABKeys set
// to the default key. The cases then drive the cache directly, read packed bytes through the
// static ReadBundle, which takes its key from Global::ABKeys, and run a download coroutine on the
// cache.
class ResourceCacheTest : public EngineTest {
protected:
    ResourceCacheTest() {
        cache = Make("<ResManager/>")->GetComponent<ResManager>();
        Global::GameResManager = cache;
        Global::ABKeys = std::string(DefaultBundleKey);
    }

    // Packs one small table and scrambles it with the given key, so a case can make a bundle that
    // does or doesn't match Global::ABKeys.
    static std::string PackedBundle(std::string_view key) {
        Bundle bundle;
        bundle.Add("Goods.json", R"([{"ID":1}])");
        return Bundle::Scramble(bundle.ToBytes(), key);
    }

    Ref<ResManager> cache;
};

TEST_F(ResourceCacheTest, ANameKeepsItsFirstValueAndABuiltModelLetsGoOfItsBundle) {
    const auto first = std::make_shared<Bundle>();
    EXPECT_TRUE(cache->AddAssetBundle("Mira", first));
    EXPECT_FALSE(cache->AddAssetBundle("Mira", std::make_shared<Bundle>()));
    EXPECT_EQ(cache->GetAssetBundle("Mira"), first);

    const Template model = Templates::Parse("<Node/>", "Mira");
    // Storing a model under a name also drops the bundle of that name, so the lookup that follows
    // finds nothing.
    EXPECT_TRUE(cache->AddObjectLive2D("Mira", model));
    EXPECT_FALSE(cache->GetAssetBundle("Mira"));
    // The refused template differs from the first, so the next lookup shows which of the two was
    // kept.
    EXPECT_FALSE(cache->AddObjectLive2D("Mira", Templates::Parse("<Node/>", "Other")));
    EXPECT_EQ(cache->GetObjectLive2D("Mira"), model);

    cache->ClearAll();
    EXPECT_FALSE(cache->GetObjectLive2D("Mira"));
}

TEST_F(ResourceCacheTest, ABundleOpensOnlyWithItsKey) {
    const auto opened = ResManager::ReadBundle(PackedBundle(DefaultBundleKey), "ResourcesAB");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->Find("Goods.json"));
    EXPECT_FALSE(ResManager::ReadBundle(PackedBundle("other1"), "ResourcesAB"));
    // The key is cleared after the matching read has worked, so the data is good and the empty key
    // alone makes this read fail.
    Global::ABKeys.clear();
    EXPECT_FALSE(ResManager::ReadBundle(PackedBundle(DefaultBundleKey), "ResourcesAB"))
        << "an empty key is a failed load, not a division by zero";
}

TEST_F(ResourceCacheTest, AModelFileThatNeverLoadsIsPassedAfterThreeTries) {
    BatchDownLoadResManager loader;
    loader.AddDownLoadRes("Live2D/{0}", "NoSuchModel", DownLoadType::AssetBundle);
    std::vector<BatchEvent> events;
    loader.ReportTo(cache, [&](const DPSelectedItemEventArgs& args) { events.push_back(args.As<BatchEvent>()); });
    cache->StartCoroutine(loader.StartDownLoadRes());
    RunFrames(10);
    // Three failed tries still give a single FileDone, and Finished follows it. A caller waiting
    // for Finished goes on, and has to ask the cache whether the bundle is there.
    EXPECT_THAT(events, testing::ElementsAre(BatchEvent::FileDone, BatchEvent::Finished));
    EXPECT_FALSE(cache->GetAssetBundle("NoSuchModel"));
    EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
}  // namespace Tolva
