// Small fetchers, each for one file. A picture fetcher lives on a scene object of its own name until it has reported
// and is then destroyed with it, so its caller need not keep it; the text fetcher is kept by its caller.
#pragma once

#include <memory>
#include <string>

#include "core/ui/Reporter.h"
#include "engine/scene/Node.h"

namespace Tolva {

class Texture;

enum class FetchEvent { Fetched = 0 };

// A picture of the manifest: from the cache, else from its local copy, else downloaded and kept.
// Reports once, with a std::shared_ptr<Texture> in `obj` that is null on failure.
class DownLoadImage final : public Component, public Reporter {
    // It destroys its scene object once it has reported, so only Create, which gives it one of its own, can make it.
    struct OwnObject {
        explicit OwnObject() = default;
    };

public:
    explicit DownLoadImage(OwnObject) {}
    // On a scene object of its own, named "DownLoadImage".
    static Ref<DownLoadImage> Create();
    void DownLoadTexture2D(const std::string& SprName);

private:
    // Reports, then lets go of the listener and destroys the object.
    void CallBackTextur2D(std::shared_ptr<Texture> picture);

    std::string TexturName;
};

// A text, reported in `Desc`. After ten failed requests the reconnect prompt opens instead.
class JsonDownLoad final : public Object, public Reporter {
public:
    void SetPath(std::string path);

private:
    static constexpr int MaxDownLoadCount = 10;

    void StartDownLoad();

    std::string DownLoadPath;
    int DownLoadCount = 0;
};

// A picture by web address or file path, reported in `obj` as above. A failed load reports nothing. The load runs on
// the routine host that lives as long as the game, and destroys the fetcher's object when it ends.
class AssetLoadUrl final : public Component, public Reporter {
    // As for DownLoadImage.
    struct OwnObject {
        explicit OwnObject() = default;
    };

public:
    explicit AssetLoadUrl(OwnObject) {}
    // On a scene object of its own, named "AssetLoadUrl".
    static Ref<AssetLoadUrl> Create();
    void SetLoadImage(const std::string& url);

private:
    static Routine InitLoadingImg(Ref<AssetLoadUrl> self, std::string url);
};

}  // namespace Tolva
