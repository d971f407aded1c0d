// Asks the desktop to announce full stamina while the player is away, and takes the notices back on return.
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"

namespace Tolva {

// The device's notification service, on the game's one channel. Remembers what it scheduled during this run.
namespace AndroidNotificationManager {

inline constexpr std::string_view androidChannelId = "channel_id";

void InitNotification();
void PushNotification(const std::string& title, const std::string& mainText, TimeSpan delay);
// Cancels every notice scheduled during this run.
void CleanNotification();

}  // namespace AndroidNotificationManager

// In the start scene.
class NotificationManager final : public Component {
public:
    static inline Ref<NotificationManager> instance;

    // Schedules the stamina notice when stamina is short and the settings allow it at the moment it would fire.
    void PushStaminaRefillerNotification();
    void CleanNotification();
    void PushNotificationByPlatforn(const std::string& title, const std::string& mainText, TimeSpan delay);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Tolva
