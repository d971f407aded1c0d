/*
 * Polls the keyboard each frame and runs a developer's shortcut for each key pressed. The speed
 * keys go through SetSpeed, which keeps GameSpeed and the engine's time scale equal.
 * PushEventProgress is static, so other tools can call it without an instance.
 */
#include "windows/devtools/TestCode.h"

#include <algorithm>

#include "core/Edition.h"
#include "core/GameLog.h"
#include "core/Global.h"
#include "core/time/Dates.h"
#include "core/time/GameClock.h"
#include "data/storage/StorageManager.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace Tolva::Common {
namespace {

constexpr float HoursStep = 0.5f;
constexpr float SpeedStep = 0.1f;
constexpr double ZoneHours = 8;

}  // namespace

TOLVA_COMPONENT(TestCode);

void TestCode::Update() {
    // This test must stay ahead of the keys, since the first one wipes stored data.
    if (Global::gameMode == GameMode::FormalPack || Input::IsTextEntryOn()) return;
    if (Input::WasKeyPressed("0")) {
        StorageManager::Clear();
        GameLog::LogError("清理缓存！");
    }
    if (Input::WasKeyPressed("k")) GameLog::Log(GetBeijingTime().ToString());
    if (Input::WasKeyPressed("d")) {
        // Steps add up in the preferences: from 0, three presses store 1.5 hours.
        Preferences::SetFloat(NextHoursKey, Preferences::GetFloat(NextHoursKey) + HoursStep);
        GameLog::LogError("当前本地日期为:" + Global::GetCurUTCTime().ToString());
    }
    if (Input::WasKeyPressed("a")) {
        PushEventProgress();
        GameLog::Log("活动数据++");
    }
    // The keys are tested one by one, so both may act in one frame. At speed 0, m stays at 0 and n
    // then gives 0.1.
    if (Input::WasKeyPressed("m")) SetSpeed(GameSpeed - SpeedStep);
    if (Input::WasKeyPressed("n")) SetSpeed(GameSpeed + SpeedStep);
}

void TestCode::SetSpeed(float speed) {
    // A negative scale would run the game backwards.
    GameSpeed = std::max(speed, 0.0f);
    Time::SetScale(GameSpeed);
    GameLog::LogError(fmt::format("当前速度 {}", Time::GetScale()));
}

DateTime TestCode::GetBeijingTime() const {
    DateTime date;
    if (!str.empty()) {
        const HttpResult result = Http::BlockingHead(str);
        if (result.response) Global::GMTStrParse(result.response->Header("date"), date);
    }
    return date + TimeSpan::FromHours(ZoneHours);
}

void TestCode::PushEventProgress() {
    // Calls a copy, so the function may replace EventProgress while it runs. Calling an empty
    // std::function would throw.
    if (const auto push = EventProgress) push();
}

}  // namespace Tolva::Common
