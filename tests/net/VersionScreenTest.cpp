/*
 * Opens the version check and the host choice from minimal templates and records the IDs they
 * report. Open builds a screen and hooks its DPSelectedItem, so each report lands in `ids`. The
 * waiting overlay is shared through Super::NetWaiting, which the fixture has to set up before a
 * screen is opened. The version test lets a raw peer play the host, while the host choice is
 * driven by calling the buttons' handlers.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "core/Global.h"
#include "core/Super.h"
#include "core/system/NetWaiting.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "net/download/CheckS3Path.h"
#include "net/download/CheckVersion.h"
#include "tests/net/NetTest.h"
#include "tests/net/RawPeer.h"

namespace Tolva {
namespace {

// The screens as their code sees them, without their looks.
constexpr std::string_view VersionScreen =
    R"(<CheckVersion><Node name="Obj"/><Button name="CloseBtn"/></CheckVersion>)";
constexpr std::string_view HostScreen =
    R"(<CheckS3Path><Button name="NetBtn"/><Button name="FormalBtn"/></CheckS3Path>)";
constexpr std::string_view Overlay = R"(<NetWaiting><Node name="NetObj"/><Node name="BoxObj"/></NetWaiting>)";

class VersionScreenTest : public NetTest {
protected:
    VersionScreenTest() {
        Super::NetWaiting = Templates::Instantiate(Templates::Parse(Overlay, "overlay"))->GetComponent<NetWaiting>();
        // Starts hidden, so that a true Waiting() later shows that the screen turned it on.
        Super::NetWaiting->HideNetWaiting();
    }
    template <class Screen>
    Ref<Screen> Open(std::string_view xml) {
        const Ref<Screen> screen = Templates::Instantiate(Templates::Parse(xml, "screen"))->GetComponent<Screen>();
        // Set before the test runs any frames, so that a report made during them is not missed.
        screen->DPSelectedItem = [this](Ref<Object>, const DPSelectedItemEventArgs& args) { ids.push_back(args.ID); };
        return screen;
    }
    bool Waiting() const { return Super::NetWaiting->NetObj->IsActiveSelf(); }

    std::vector<int> ids;
};

TEST_F(VersionScreenTest, WaitsUntilTheVersionFileIsReadWhateverItSays) {
    for (const std::string version : {"1.0.0", "9.9.9"}) {
        SCOPED_TRACE(version);
        ids.clear();
        // Raised on the peer's thread and read by the test. It is declared before `host`, so it
        // outlives that thread.
        std::atomic<int> calls = 0;
        const RawHttpPeer host([&](const std::string& request) {
            EXPECT_THAT(request, testing::StartsWith("GET /puzzle_test_en/Version.json "));
            // The first request fails with 503 and only the second gets the file, so the screen
            // has to ask again by itself.
            return ++calls == 1 ? RawHttpPeer::Response(503, "busy")
                                : RawHttpPeer::Response(200, R"({"ClientVer":")" + version + R"("})");
        });
        Global::HttpResourcesAddress = host.Url() + "/puzzle_test_en/";
        const Ref<CheckVersion> screen = Open<CheckVersion>(VersionScreen);
        RunFrames();
        EXPECT_TRUE(Waiting());
        EXPECT_FALSE(screen->GetNode().Find("Obj")->IsActiveSelf());
        ASSERT_TRUE(RunUntil([&] { return !ids.empty(); }));
        // Both versions give the same single report of 0, so the number read does not change the
        // outcome.
        EXPECT_EQ(ids, std::vector{0});
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(CountLines("最新版本号:" + version), 1);
        // Keeps running for a while to show that the screen reports once and does not go on
        // asking.
        RunFor(0.3f);
        EXPECT_EQ(ids.size(), 1u);
        // The screen goes while this round's host still stands, so it cannot add to `ids` in the
        // next round.
        screen->GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(VersionScreenTest, HostChoiceReportsWhichButton) {
    const Ref<CheckS3Path> screen = Open<CheckS3Path>(HostScreen);
    RunFrames();
    screen->GetNode().Find("FormalBtn")->GetComponent<Button>()->OnClick();
    screen->GetNode().Find("NetBtn")->GetComponent<Button>()->OnClick();
    // FormalBtn reports 1 and NetBtn 0, listed in the order of the clicks.
    EXPECT_EQ(ids, (std::vector{1, 0}));
}

}  // namespace
}  // namespace Tolva
