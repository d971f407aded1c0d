// The game's one resource cache, and the loading of the package's scrambled bundles into it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Global.h"
#include "core/resources/DownLoadType.h"
#include "engine/assets/Bundle.h"
#include "engine/templates/Templates.h"

namespace Tolva {

class AudioClip;
class Texture;

// A taken name keeps its first value: each Add gives whether it stored. A Get never loads, and may give null.
class ResManager final : public Component {
public:
    bool AddTexture2D(std::string_view name, std::shared_ptr<Texture> picture);
    std::shared_ptr<Texture> GetTexture2D(std::string_view name) const;

    bool AddAssetBundle(std::string_view name, std::shared_ptr<const Bundle> bundle);
    std::shared_ptr<const Bundle> GetAssetBundle(std::string_view name) const;
    bool DelAssetBundle(std::string_view name);

    bool AddAudioClip(std::string_view name, std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> GetAudioClip(std::string_view name) const;
    // Also for a name stored without a clip: a sound that is known to be missing.
    bool HoldsAudioClip(std::string_view name) const;

    // Storing a model's template lets go of the bundle of the same name.
    bool AddObjectLive2D(std::string_view name, Template model);
    Template GetObjectLive2D(std::string_view name) const;

    // Stops the music too.
    void ClearAll();

    // Both give the path of a download's copy in the data folder, and throw for a name that would lead out of it.
    static std::filesystem::path SavedPath(std::string_view name, DownLoadType type);
    static std::filesystem::path SaveFile(std::string_view name, std::string_view bytes, DownLoadType type);

    // Unscrambles a bundle file with the bundle key. Null, with an error line, when no bundle comes out.
    static std::shared_ptr<const Bundle> ReadBundle(std::string bytes, std::string_view path);

    // Caches the package's bundle file at `path` in the next frame; `callback` runs whether or not that worked.
    Routine LoadABWithUrl(std::string name, std::string path, std::function<void()> callback);
    // The same at once: from any file, throwing when it cannot be read; and from the package, only logging that.
    void LoadABRes(std::string_view name, const std::filesystem::path& path);
    void LoadABRes1(std::string_view name, std::string_view path);
    // Hands over the package's file at `path` + `name`; a missing one is empty.
    static Routine LoadTextWithUrl(std::string name, std::string path,
                                   std::function<void(const std::string&)> callback);

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    Cache<Texture> CachTexture2D;
    Cache<const Bundle> CachAssetBundle;
    Cache<AudioClip> CachAudioClip;
    Cache<const NodeDescription> ObjectLive2D;
};

}  // namespace Tolva
