/*
 * Loads the two built-in bundles side by side while SliderProgress moves the bar after the share
 * they have earned. When the bar is full, ReadDownLoad reads the start-up tables out of the
 * resources bundle, and Done is raised only if that succeeds. The caption waits for the Languages
 * table, which is itself among those tables.
 */
#include "net/loading/LoadingGame.h"

#include "core/Global.h"
#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "core/scene/WorldScene.h"
#include "data/tables/StartupTables.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

// The two shares must add up to 1, or the bar could not pass NearlyFull and the tables would not
// be read.
constexpr float LevelBundleShare = 0.4f;
constexpr float ResourcesBundleShare = 0.6f;
constexpr float NearlyFull = 0.99f;

std::string_view BundleFolder() {
    switch (Global::gameMode) {
    case GameMode::Local: return "ResLocal";
    case GameMode::Test: return "ResTest";
    case GameMode::FormalTest:
    case GameMode::FormalPack: return "ResFormal";
    }
    return "";
}

}  // namespace

TOLVA_COMPONENT(LoadingGame);

void LoadingGame::InitializeComponent() {
    Log::Info("加载游戏资源");
    Bar->SetValue(0);
}

void LoadingGame::Start() {
    Global::ShowMap();
    LoadBundle(LevelBundle, LevelBundleShare);
    LoadBundle(ResourcesBundle, ResourcesBundleShare);
    StartCoroutine(SliderProgress());
}

void LoadingGame::LoadBundle(std::string_view name, float share) {
    const std::filesystem::path path =
        std::filesystem::path(BundleFolder()) / std::string(name).append(BundleFileSuffix);
    StartCoroutine(
        Global::GameResManager->LoadABWithUrl(std::string(name), path, [this, share] { CurValue += share; }));
}

Routine LoadingGame::SliderProgress() {
    while (Bar->GetValue() <= NearlyFull) {
        // With only the level bundle loaded CurValue is 0.4: the bar still steps from 0.39 to
        // 0.42, then waits there for the other bundle.
        if (CurValue >= Bar->GetValue()) {
            Bar->SetValue(Bar->GetValue() + BarStep);
            co_await Wait::NextFrame();
        }
        co_await Wait::NextFrame();
    }
    Bar->SetValue(1);
    if (ReadDownLoad()) Raise(LoadingEvent::Done);
}

bool LoadingGame::ReadDownLoad() {
    const std::shared_ptr<const Bundle> bundle = Global::GameResManager->GetAssetBundle(ResourcesBundle);
    if (!bundle) {
        Super::OpenSuperBoxMessageWindow(
            fmt::format("The bundle {} cannot be read. Is the bundle key right?", ResourcesBundle));
        return false;
    }
    for (const StartupTable& table : StartupTables()) {
        const std::string* json = bundle->Find(std::string(table.name) + ".json");
        if (!json) {
            Log::Error(fmt::format("{0} == null !!", table.name));
            // A table missing from the bundle is only logged and the rest are still read, whereas
            // one that fails to load ends the start-up.
            continue;
        }
        try {
            table.load(*json);
        } catch (const std::exception& failure) {
            Super::OpenSuperBoxMessageWindow(
                fmt::format("The table {} cannot be read: {}", table.name, failure.what()));
            return false;
        }
        if (table.name == "Languages") ShowCaption();
    }
    return true;
}

}  // namespace Tolva
