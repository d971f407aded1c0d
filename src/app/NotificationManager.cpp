/*
 * Schedules a notice for the moment stamina is full when the game is paused or quits, and cancels
 * it when the game resumes or starts. NotificationManager decides whether and when;
 * AndroidNotificationManager talks to the device and keeps the ids in a list that both scheduling
 * and cancelling use. Start registers the channel that the notices name, so it has to run before
 * the first one is scheduled.
 */
#include "app/NotificationManager.h"

#include <chrono>

#include "core/Global.h"
#include "core/Super.h"
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/settings/GameSettingData.h"
#include "engine/base/Clock.h"
#include "engine/base/Shutdown.h"
#include "engine/device/Device.h"

namespace Tolva {
namespace {

// The stamina notice speaks Japanese in every edition.
constexpr std::string_view StaminaTitle = "スタミナ全回復";
constexpr std::string_view StaminaText = "スタミナが全回復しました！";
constexpr int DefaultImportance = 3;
constexpr int FirstNightHour = 1;
constexpr int LastNightHour = 5;

std::vector<int> lists;
const ResetAtShutdown reset{lists};

}  // namespace

TOLVA_COMPONENT(NotificationManager);

void AndroidNotificationManager::InitNotification() {
    Device::Current().RegisterNoticeChannel(
        {std::string(androidChannelId), "Default Channel", DefaultImportance, "Generic notifications"});
}

void AndroidNotificationManager::PushNotification(const std::string& title, const std::string& mainText,
                                                  TimeSpan delay) {
    // The device takes whole seconds, so a fraction is cut off.
    const auto seconds = std::chrono::seconds(static_cast<int64_t>(delay.TotalSeconds()));
    lists.push_back(Device::Current().ScheduleNotice(
        {std::string(androidChannelId), title, mainText, "my_custom_icon_id", "my_custom_large_id", seconds}));
}

void AndroidNotificationManager::CleanNotification() {
    for (const int id : lists) Device::Current().CancelNotice(id);
    // Emptied after cancelling, so that the next round does not cancel the same ids again.
    lists.clear();
}

void NotificationManager::Awake() {
    instance = this;
    CleanNotification();
}

void NotificationManager::Start() {
    AndroidNotificationManager::InitNotification();
}

void NotificationManager::OnApplicationPause(bool paused) {
    paused ? PushStaminaRefillerNotification() : CleanNotification();
}

void NotificationManager::OnApplicationQuit() {
    PushStaminaRefillerNotification();
}

void NotificationManager::PushStaminaRefillerNotification() {
    const std::shared_ptr<RoleData> role = Global::Data->roleData;
    if (!role || !Global::PushBool || !Global::FullPushBool) return;
    // Full or overfull stamina has nothing to announce. Past this line the number of missing
    // points is at least 1.
    if (role->TiLi >= role->GetTiLiMax()) return;
    // Aimed at the moment stamina is full, as the notice says, not at the next point.
    const DateTime full =
        role->GetLastReplyTime() +
        TimeSpan::FromSeconds(static_cast<double>(role->GetTiLiMax() - role->TiLi) * Super::GData.LiftRecoveryTime);
    // With 20 points missing at 300 seconds each, and GetLastReplyTime 100 seconds ago, the delay
    // is 6000 - 100 = 5900 seconds. The casts drop the fraction.
    const TimeSpan delay = TimeSpan::FromSeconds(
        static_cast<double>(static_cast<int64_t>((full - Global::GetCurUTCTime()).TotalSeconds())));
    // Stamina that is already due by the clock gives zero or a negative delay and needs no notice.
    if (delay.TotalSeconds() < 1) return;
    // The hour of firing counts, not the present one, and it is local time because night is the
    // player's night. At 22:30 a delay of 9000 seconds lands on 01:00 and is withheld unless night
    // notices are allowed. Both bounds are included, so the quiet time runs from 01:00 to 05:59.
    const int hour = (Clock::LocalNow() + delay).Hour();
    if (hour >= FirstNightHour && hour <= LastNightHour && !Global::NeightPushBool) return;
    PushNotificationByPlatforn(std::string(StaminaTitle), std::string(StaminaText), delay);
}

void NotificationManager::CleanNotification() {
    AndroidNotificationManager::CleanNotification();
}

void NotificationManager::PushNotificationByPlatforn(const std::string& title, const std::string& mainText,
                                                     TimeSpan delay) {
    AndroidNotificationManager::PushNotification(title, mainText, delay);
}

}  // namespace Tolva
