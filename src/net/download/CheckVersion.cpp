/*
 * Requests the version file until it arrives and parses, then raises CheckVersionEvent::Read.
 * Start puts up the waiting notice, which stays through the retries because only a readable answer
 * hides it.
 */
#include "net/download/CheckVersion.h"

#include "core/Global.h"
#include "core/Super.h"
#include "core/scene/WorldScene.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "net/records/HostRecords.h"

namespace Tolva {

TOLVA_COMPONENT(CheckVersion);

void CheckVersion::InitializeComponent() {
    CloseBtn->SetOnClick(&Engine::RequestQuit);
}

void CheckVersion::Start() {
    Global::ShowMap();
    Obj->SetActive(false);
    Super::ShowNetWaiting();
    CheckGameStart();
}

void CheckVersion::CheckGameStart() {
    const std::string address = Global::HttpResourcesAddress + VersionFile;
    Log::Info(address);
    Http::Get(address, this, [this](const HttpResult& result) { RequestFinished(result); });
}

void CheckVersion::RequestFinished(const HttpResult& result) {
    constexpr float RetrySeconds = 0.25f;
    const auto version = result.IsSuccess() ? TryFromJson<VersionData>(result.Body()) : std::nullopt;
    if (!version) {
        // A failed request and unreadable JSON are treated alike, and the number of retries has no
        // limit. The pause keeps an unreachable host from being asked in a tight loop.
        After(RetrySeconds, [this] { CheckGameStart(); });
        return;
    }
    Super::HideNetWaiting();
    Log::Info(fmt::format("最新版本号:{}   项目内部版本号：{}", version->ClientVer, Device::AppVersion()));
    Raise(CheckVersionEvent::Read);
}

}  // namespace Tolva
