// What the game asks of the device it runs on. Until UseDesktop is called, a RecordingDevice stands in.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace Tolva {

struct NoticeChannel {
    std::string id;
    std::string name;
    int importance = 0;
    std::string description;
};

struct Notice {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::seconds delay{0};
};

using AttributionValues = std::map<std::string, std::string>;

class Device {
public:
    virtual ~Device() = default;

    static Device& Current();
    // The engine's shutdown puts a fresh RecordingDevice back.
    static void Use(std::unique_ptr<Device> device);
    static void UseDesktop();

    static std::string AppVersion();

    virtual void RegisterNoticeChannel(const NoticeChannel& channel) = 0;
    // Gives the id to cancel it by.
    virtual int ScheduleNotice(const Notice& notice) = 0;
    virtual void CancelNotice(int id) = 0;

    // Attribution goes to the log and nowhere else.
    virtual void StartAttribution(const std::string& applicationId);
    virtual void SendAttributionEvent(const std::string& name, const AttributionValues& values);

    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenBrowser(const std::string& url) = 0;

    // Loopback alone counts, since the server may run on this machine.
    virtual bool IsNetworkReachable() = 0;
    virtual std::string OperatingSystem() = 0;
    virtual std::string Model() = 0;
};

}  // namespace Tolva
