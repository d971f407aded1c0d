// Small fetchers, each for one file. They report nothing once they are gone, so their caller keeps them until then.
#pragma once

#include <memory>
#include <string>

#include "core/ui/Reporter.h"

namespace Tolva {

class Texture;

enum class FetchEvent { Fetched = 0 };

// A picture of the manifest: from the cache, else from its local copy, else downloaded and kept.
// Reports once, with a std::shared_ptr<Texture> in `obj` that is null on failure.
class DownLoadImage final : public Object, public Reporter {
public:
    void DownLoadTexture2D(const std::string& SprName);

private:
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

// A picture by web address or file path, reported in `obj` as above. A failed load reports nothing.
class AssetLoadUrl final : public Object, public Reporter {
public:
    void SetLoadImage(const std::string& url);
};

}  // namespace Tolva
