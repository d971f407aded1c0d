// The windows of the timed events.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class ZhanLingWindow;
class DailyMisWindow;
class ActivityCollectWindow;
class ActivityCollectWindow1;
class ActivityContinueSuccessWindow;

class EventRouter final : public Router {
public:
    using Router::Router;

    void OpenZhanLingWindow();
    void CloseZhanLingWindow();
    void OpenDailyMisWindow();
    void CloseDailyMisWindow();
    void OpenActivityCollectWinodw();
    // Also reached through Next in the first collect window; Next in this one enters a story
    // level.
    void OpenActivityCollectWinodw1();
    void OpenActivityContinueSuccessWindow();

    // Redraws zhanlingwindow and dailyMisWindow if they are open; the collect and success windows
    // are left alone.
    void RefreshWindows() override;

    // Each slot is bound to this router when it is built. Check IsOpen before reaching the window
    // through its slot.
    WindowSlot<ZhanLingWindow> zhanlingwindow{*this};
    WindowSlot<DailyMisWindow> dailyMisWindow{*this};
    WindowSlot<ActivityCollectWindow> activityCollectWindow{*this};
    WindowSlot<ActivityCollectWindow1> activityCollectWindow1{*this};
    WindowSlot<ActivityContinueSuccessWindow> activityContinueSuccessWindow{*this};

private:
    void OnZhanLing(const DPSelectedItemEventArgs& args);
    void OnDailyMis(const DPSelectedItemEventArgs& args);
    // The home's event icons, rebuilt where they stand.
    void RefreshHomeIcons();
};

}  // namespace Tolva
