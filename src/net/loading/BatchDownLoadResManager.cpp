/*
 * Queues package files by path and reads them one after another into the resource cache.
 * AddDownLoadRes fills the queue, and StartDownLoadRes then takes its first entry until none is
 * left, handing the bytes to ProcessAsset. The listener hears FileDone for each entry and Finished
 * at the end, even when the queue was empty from the start.
 */
#include "net/loading/BatchDownLoadResManager.h"

#include "core/resources/ResManager.h"
#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"

namespace Tolva {
namespace {

constexpr int MaxAttempts = 3;

bool IsCached(const std::string& name, DownLoadType type) {
    const ResManager& cache = *Global::GameResManager;
    switch (type) {
    case DownLoadType::AudioClip: return cache.GetAudioClip(name) != nullptr;
    // A bundle may be held in either of two forms, and one of them is enough to skip the read.
    case DownLoadType::AssetBundle: return cache.GetAssetBundle(name) || cache.GetObjectLive2D(name);
    case DownLoadType::Textur2D: return cache.GetTexture2D(name) != nullptr;
    default: return false;
    }
}

}  // namespace

void BatchDownLoadResManager::AddDownLoadRes(std::string_view path, const std::string& name, DownLoadType downType) {
    if (IsCached(name, downType)) return;
    DownLoadDic.Add(Replace(path, "{0}", Global::FileExtendedName(name, downType)), {name, downType});
}

Routine BatchDownLoadResManager::StartDownLoadRes() {
    while (!DownLoadDic.empty()) {
        // Copies the entry, so that key and name stay valid through the waits and the erase below.
        const auto [key, entry] = *DownLoadDic.begin();
        const std::filesystem::path file = Package::File(Trim(key).append(BundleFileSuffix));
        std::optional<std::string> bytes;
        for (int attempt = 0; attempt < MaxAttempts && !bytes; ++attempt) {
            Log::Info(file.string());
            // Waits before each attempt, so a file that cannot be read costs three frames before
            // it is given up.
            co_await Wait::NextFrame();
            bytes = Files::TryRead(file);
            if (!bytes) Log::Error("could not read " + file.string());
        }
        // A file that never loads counts as an unreadable one, or the player could never get past it.
        ProcessAsset(std::move(bytes).value_or(""), entry.name, entry.DT);
        // Erased before the event, so a listener that asks for GetDownLoadCount gets the files
        // still to come.
        DownLoadDic.erase(key);
        Raise(BatchEvent::FileDone);
    }
    Raise(BatchEvent::Finished);
}

void BatchDownLoadResManager::ProcessAsset(std::string data, const std::string& name, DownLoadType type) {
    if (type == DownLoadType::AssetBundle) {
        Global::GameResManager->AddAssetBundle(name, ResManager::ReadBundle(std::move(data), name));
    } else if (type == DownLoadType::Textur2D) {
        if (const auto picture = Texture::Decode(data, name)) Global::GameResManager->AddTexture2D(name, picture);
    }
}

}  // namespace Tolva
