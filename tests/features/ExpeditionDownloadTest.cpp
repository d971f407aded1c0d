// The expedition's file loader writes only inside the data folder, whatever the downloaded list names.
#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "features/expedition/LoadYuanZhengWindow.h"
#include "game/controller/EventRouter.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

// Hands the loader a list whose two entries name one file beside the data folder, first by a
// relative path and then by an absolute one, and watches both the reported event and the disk.
class ExpeditionDownloadTest : public RoadTest {};

TEST_F(ExpeditionDownloadTest, PathsThatLeaveTheDataFolderAreRefusedAndTheLoadReportsFailure) {
    Home(9);
    const Ref<LoadYuanZhengWindow> loader = SceneUtils::NEW<LoadYuanZhengWindow>();
    ASSERT_TRUE(loader);
    std::optional<LoadYuanZhengEvent> outcome;
    // Must be hooked up before the load, since the failure is reported within the LoadFromManifest
    // call.
    loader->ReportTo(Zone().events,
                     [&](const DPSelectedItemEventArgs& args) { outcome = args.As<LoadYuanZhengEvent>(); });
    Zone().Root->Add(loader);
    const std::filesystem::path outside = Package::DataFolder().parent_path() / "escaped.png";
    loader->LoadFromManifest(fmt::format(R"(<Root>
        <File FileName="up.png" FilePath="../escaped.png" MD5="1" Size="1"/>
        <File FileName="root.png" FilePath="{}" MD5="1" Size="1"/>
      </Root>)",
                                         outside.string()));
    ASSERT_TRUE(outcome) << "refused at once, without asking the host for either file";
    EXPECT_EQ(*outcome, LoadYuanZhengEvent::Failed);
    // Gives a late write time to show before the disk is checked.
    Do("wait 1");
    EXPECT_FALSE(Files::Exists(outside));
}

}  // namespace
}  // namespace Tolva
