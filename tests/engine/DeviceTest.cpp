// Device services: notices, attribution, the browser and reachability.
#include "engine/device/DesktopDevice.h"
#include "engine/device/RecordingDevice.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class DeviceTest : public EngineTest {
protected:
    // Gathers the lines logged while the action runs, in order. Each line is copied into a string,
    // since a view need not outlive the call that passed it. The receiver holds a reference to the
    // local vector, so an empty receiver takes its place before the function returns; a later log
    // line would otherwise be written to a vector that is gone.
    std::vector<std::string> LogOf(const std::function<void()>& action) {
        std::vector<std::string> lines;
        Log::SetReceiver([&](std::string_view line, LogKind) { lines.emplace_back(line); });
        action();
        Log::SetReceiver({});
        return lines;
    }
};

TEST_F(DeviceTest, WithoutADesktopTheDeviceRemembersWhatItWasAsked) {
    RecordingDevice& device = RecordingDevice::Current();
    device.RegisterNoticeChannel({"channel_id", "Default Channel", 3, "Generic notifications"});
    const int first = device.ScheduleNotice({.channelId = "channel_id", .title = "A", .delay = std::chrono::hours(1)});
    // This notice gives no delay, so the field stays at its default. The two ids must differ, or
    // the cancel below could not take out A alone and leave B as the one entry.
    const int second = device.ScheduleNotice({.channelId = "channel_id", .title = "B"});
    EXPECT_NE(first, second);
    device.CancelNotice(first);
    ASSERT_EQ(device.notices.size(), 1u);
    EXPECT_EQ(device.notices.begin()->second.title, "B");
    EXPECT_EQ(device.channels.front().description, "Generic notifications");
}

TEST_F(DeviceTest, AttributionGoesToTheLogAndNowhereElse) {
    DesktopDevice desktop;
    const std::vector<std::string> lines = LogOf([&] {
        desktop.StartAttribution("app-en");
        desktop.SendAttributionEvent("tutorial_end", {{"level", "5"}});
    });
    // ElementsAre checks number and order: two calls give two lines, the start first, and the
    // event's line carries both its name and its value.
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::HasSubstr("app-en"),
                                     testing::AllOf(testing::HasSubstr("tutorial_end"), testing::HasSubstr("5"))));
}

TEST_F(DeviceTest, TheBrowserOpensWebAddressesOnly) {
    DesktopDevice desktop;
    // A local file, a script, a bare path and a foreign scheme: none starts with http or https.
    // The single matcher below also demands exactly one line for each refusal.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "ftp://host/x"}) {
        EXPECT_THAT(LogOf([&] { desktop.OpenBrowser(url); }),
                    testing::ElementsAre(testing::HasSubstr("no web address")))
            << url;
    }
}

TEST_F(DeviceTest, ANoticeCancelledBeforeItIsDueIsNeverShown) {
    DesktopDevice desktop;
    const int id = desktop.ScheduleNotice({.title = "Stamina", .delay = std::chrono::hours(5)});
    // The steady clock is used because it does not jump when the system time is set.
    const auto started = std::chrono::steady_clock::now();
    desktop.CancelNotice(id);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << "cancelling does not wait";
    // This notice is still waiting when the device is destroyed at the closing brace. If the
    // destructor waited for the due time, the test would hang for five hours.
    desktop.ScheduleNotice({.title = "Left at quit", .delay = std::chrono::hours(5)});
}  // Ending the game ends its notices too.

TEST_F(DeviceTest, LoopbackAloneCountsAsReachable) {
    EXPECT_TRUE(DesktopDevice().IsNetworkReachable());
    EXPECT_FALSE(DesktopDevice().OperatingSystem().empty());
    EXPECT_EQ(Device::AppVersion(), TOLVA_VERSION);
}

}  // namespace
}  // namespace Tolva
