// The device services of a Linux desktop. Notices are shown only while the game runs.
#pragma once

#include <map>
#include <thread>

#include "engine/device/Device.h"

namespace Tolva {

class DesktopDevice : public Device {
public:
    void RegisterNoticeChannel(const NoticeChannel&) override {}
    int ScheduleNotice(const Notice& notice) override;
    void CancelNotice(int id) override { noticeTimers_.erase(id); }

    void SetClipboard(const std::string& text) override;
    void OpenBrowser(const std::string& url) override;

    bool IsNetworkReachable() override;
    std::string OperatingSystem() override;
    std::string Model() override;

private:
    // Threads, because a notice falls due while the window is minimised and frames may have stopped.
    std::map<int, std::jthread> noticeTimers_;
    int lastNoticeId_ = 0;
};

}  // namespace Tolva
