// A device that only remembers what it was asked to do, for runs without a desktop.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace Tolva {

class RecordingDevice : public Device {
public:
    // Throws when another kind of device is in use.
    static RecordingDevice& Current() { return dynamic_cast<RecordingDevice&>(Device::Current()); }

    void RegisterNoticeChannel(const NoticeChannel& channel) override { channels.push_back(channel); }
    int ScheduleNotice(const Notice& notice) override {
        notices[++lastNoticeId_] = notice;
        return lastNoticeId_;
    }
    void CancelNotice(int id) override { notices.erase(id); }

    void StartAttribution(const std::string& applicationId) override { attributionId = applicationId; }
    void SendAttributionEvent(const std::string& name, const AttributionValues&) override {
        attributionEvents.push_back(name);
    }

    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenBrowser(const std::string& url) override { openedUrls.push_back(url); }

    bool IsNetworkReachable() override { return reachable; }
    std::string OperatingSystem() override { return "Headless"; }
    std::string Model() override { return "Headless"; }

    std::vector<NoticeChannel> channels;
    std::map<int, Notice> notices;  // Scheduled and not cancelled.
    std::string attributionId;
    std::vector<std::string> attributionEvents;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool reachable = true;

private:
    int lastNoticeId_ = 0;
};

}  // namespace Tolva
