/*
 * Holds the one current device and supplies the parts that need no platform. Attribution calls are
 * only logged unless a device overrides them.
 */
#include "engine/device/Device.h"

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/RecordingDevice.h"

namespace Tolva {
namespace {

std::unique_ptr<Device> current;
const ResetAtShutdown reset{[] { current.reset(); }};

}  // namespace

Device& Device::Current() {
    // Made on demand, so the first call after a shutdown reset starts with a new one.
    if (!current) current = std::make_unique<RecordingDevice>();
    return *current;
}

void Device::Use(std::unique_ptr<Device> device) {
    // Destroys the previous device, so references from Current must not be kept across this.
    current = std::move(device);
}

void Device::UseDesktop() {
    Use(std::make_unique<DesktopDevice>());
}

std::string Device::AppVersion() {
    return TOLVA_VERSION;
}

void Device::StartAttribution(const std::string& applicationId) {
    Log::Info("attribution started for " + applicationId);
}

void Device::SendAttributionEvent(const std::string& name, const AttributionValues& values) {
    Log::Info(fmt::format("attribution event {} {}", name, values));
}

}  // namespace Tolva
