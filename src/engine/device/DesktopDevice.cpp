/*
 * Serves the device calls through SDL, POSIX and the notify-send program. A scheduled notice waits
 * on a thread of its own, held in noticeTimers_ under the id given out. Erasing that entry, or
 * destroying the device, asks the thread to stop and joins it, which cancels a notice still
 * waiting. Failures to show, copy or open something are logged, not thrown.
 */
#include "engine/device/DesktopDevice.h"

#include <condition_variable>
#include <mutex>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Tolva {
namespace {

// The words go straight to the program; no shell reads them.
void ShowNotice(const Notice& notice) {
    // The "--" ends the options, so a title that begins with a dash is still read as a title.
    std::vector<std::string> words{"notify-send", "--app-name=Tolva", "--", notice.title, notice.text};
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must stay unchanged until the spawn returns.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("no notice shown: notify-send could not be started");
        return;
    }
    // Someone has to wait for the child or it stays a zombie; a detached thread does so without
    // holding up the timer.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

}  // namespace

int DesktopDevice::ScheduleNotice(const Notice& notice) {
    noticeTimers_[++lastNoticeId_] = std::jthread([notice](std::stop_token cancel) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is always false, so only the delay running out or a stop request ends the
        // wait; the next line tells which it was.
        std::condition_variable_any().wait_for(lock, cancel, notice.delay, [] { return false; });
        if (!cancel.stop_requested()) ShowNotice(notice);
    });
    return lastNoticeId_;
}

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(fmt::format("clipboard: {}", SDL_GetError()));
}

void DesktopDevice::OpenBrowser(const std::string& url) {
    // The desktop's opener would also run local files, and addresses can come from a server or a web page.
    if (!url.starts_with("http://") && !url.starts_with("https://")) return Log::Warning("no web address: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("browser: {}", SDL_GetError()));
}

bool DesktopDevice::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Let the request find out.
    bool anyUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) anyUp |= (entry->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp;
}

std::string DesktopDevice::OperatingSystem() {
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string DesktopDevice::Model() {
    return SystemName().machine;
}

}  // namespace Tolva
