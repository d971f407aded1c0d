// The windows of the timed events.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class ZhanLingWindow;
class DailyMisWindow;

class EventRouter final : public Router {
public:
    using Router::Router;

    void OpenZhanLingWindow();
    void CloseZhanLingWindow();
    void OpenDailyMisWindow();
    void CloseDailyMisWindow();
    void OpenActivityCollectWinodw();
    void OpenActivityContinueSuccessWindow();

    void RefreshWindows() override;

    WindowSlot<ZhanLingWindow> zhanlingwindow{*this};
    WindowSlot<DailyMisWindow> dailyMisWindow{*this};

private:
    void OnZhanLing(const DPSelectedItemEventArgs& args);
    void OnDailyMis(const DPSelectedItemEventArgs& args);
    // The home's event icons, rebuilt where they stand.
    void RefreshHomeIcons();
};

}  // namespace Tolva
