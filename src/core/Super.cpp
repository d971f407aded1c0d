/*
 * Registers the shared GData for a reset at shutdown, and logs an attribution event's name before
 * handing it to the device.
 */
#include "core/Super.h"

#include "core/GameLog.h"
#include "engine/base/Shutdown.h"
#include "engine/device/Device.h"

namespace Tolva::Super {
namespace {

const ResetAtShutdown reset{GData};

}  // namespace

void SendAttributionEvents(const std::string& name, const std::map<std::string, std::string>& values) {
    GameLog::LogYellow("归因事件：" + name);
    Device::Current().SendAttributionEvent(name, values);
}

}  // namespace Tolva::Super
