/*
 * Keeps four caches by name and fills the one for bundles from scrambled files. A file's bytes go
 * through ReadBundle, which unscrambles them and turns a failure into null, and on to
 * AddAssetBundle, which refuses null; a failed load therefore leaves the cache as it was.
 * Pictures, sounds and model templates are handed in by callers, and a stored template takes the
 * place of its bundle.
 */
#include "core/resources/ResManager.h"

#include "core/audio/Music.h"
#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

// Null comes back both for an absent name and for one stored with null; HoldsAudioClip asks the
// map itself to tell them apart.
template <class Cache>
Cache::mapped_type Lookup(const Cache& cache, std::string_view name) {
    const auto found = cache.find(name);
    return found == cache.end() ? nullptr : found->second;
}

// Unlike Global::FileExtendedName, this gives a bundle an extension too: "hero" is saved as
// "hero.ab".
std::string_view SavedExtension(DownLoadType type) {
    switch (type) {
    case DownLoadType::Textur2D: return ".png";
    case DownLoadType::AssetBundle: return ".ab";
    case DownLoadType::AudioClip: return ".ogg";
    default: return "";
    }
}

}  // namespace

TOLVA_COMPONENT(ResManager);

bool ResManager::AddTexture2D(std::string_view name, std::shared_ptr<Texture> picture) {
    return CachTexture2D.emplace(name, std::move(picture)).second;
}

std::shared_ptr<Texture> ResManager::GetTexture2D(std::string_view name) const {
    return Lookup(CachTexture2D, name);
}

bool ResManager::AddAssetBundle(std::string_view name, std::shared_ptr<const Bundle> bundle) {
    // A stored null would occupy the name, and emplace would then turn away a good bundle that
    // came later.
    if (!bundle) {
        Log::Error(fmt::format("no bundle to cache as {}", name));
        return false;
    }
    return CachAssetBundle.emplace(name, std::move(bundle)).second;
}

std::shared_ptr<const Bundle> ResManager::GetAssetBundle(std::string_view name) const {
    return Lookup(CachAssetBundle, name);
}

bool ResManager::DelAssetBundle(std::string_view name) {
    return CachAssetBundle.erase(std::string(name)) > 0;
}

bool ResManager::AddAudioClip(std::string_view name, std::shared_ptr<AudioClip> clip) {
    return CachAudioClip.emplace(name, std::move(clip)).second;
}

std::shared_ptr<AudioClip> ResManager::GetAudioClip(std::string_view name) const {
    return Lookup(CachAudioClip, name);
}

bool ResManager::HoldsAudioClip(std::string_view name) const {
    return CachAudioClip.contains(name);
}

bool ResManager::AddObjectLive2D(std::string_view name, Template model) {
    // A taken name returns before the bundle is dropped, so only a template that was really stored
    // releases it.
    if (!ObjectLive2D.emplace(name, std::move(model)).second) return false;
    DelAssetBundle(name);
    return true;
}

Template ResManager::GetObjectLive2D(std::string_view name) const {
    return Lookup(ObjectLive2D, name);
}

void ResManager::ClearAll() {
    Global::StopBgm();
    // Clearing gives up only the cache's share: whoever still holds a pointer to an entry keeps
    // that entry alive.
    CachTexture2D.clear();
    CachAssetBundle.clear();
    CachAudioClip.clear();
    ObjectLive2D.clear();
}

std::filesystem::path ResManager::SavedPath(std::string_view name, DownLoadType type) {
    Require(IsPlainFileName(name), "\"{}\" is not the name of a file in the data folder", name);
    return Package::DataFolder() / std::string(name).append(SavedExtension(type));
}

std::filesystem::path ResManager::SaveFile(std::string_view name, std::string_view bytes, DownLoadType type) {
    const std::filesystem::path path = SavedPath(name, type);
    Files::Write(path, bytes);
    return path;
}

std::shared_ptr<const Bundle> ResManager::ReadBundle(std::string bytes, std::string_view path) {
    try {
        Require(!Global::ABKeys.empty(), "the bundle key is empty");
        auto bundle =
            std::make_shared<Bundle>(Bundle::FromBytes(Bundle::Scramble(std::move(bytes), Global::ABKeys), path));
        Log::Info(fmt::format("loaded the bundle {}", path));
        return bundle;
    } catch (const Fault& failure) {
        Log::Error(fmt::format("could not load the bundle {}: {}", path, failure.what()));
        return nullptr;
    }
}

// Name and path are taken by value because the routine goes on after the call that started it has
// returned.
Routine ResManager::LoadABWithUrl(std::string name, std::string path, std::function<void()> callback) {
    const Ref<ResManager> cache = this;  // The routine runs on its caller's screen, not on this component.
    co_await Wait::NextFrame();
    // A file that cannot be read becomes empty bytes instead of an exception, so the callback
    // below is still reached.
    cache->AddAssetBundle(name, ReadBundle(Files::TryRead(Package::File(path)).value_or(""), path));
    if (callback) callback();
}

void ResManager::LoadABRes(std::string_view name, const std::filesystem::path& path) {
    AddAssetBundle(name, ReadBundle(Files::Read(path), path.string()));
}

// ReadBundle deals with its own faults, so the catch here is for finding and reading the file.
void ResManager::LoadABRes1(std::string_view name, std::string_view path) {
    try {
        LoadABRes(name, Package::File(path));
    } catch (const Fault& failure) {
        Log::Error(failure.what());
    }
}

Routine ResManager::LoadTextWithUrl(std::string name, std::string path,
                                    std::function<void(const std::string&)> callback) {
    co_await Wait::NextFrame();
    // The two are joined as they stand, so `path` has to end with its own slash: "text/" and
    // "a.txt" give "text/a.txt".
    callback(Files::TryRead(Package::File(path + name)).value_or(""));
}

}  // namespace Tolva
