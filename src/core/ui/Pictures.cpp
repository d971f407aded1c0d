/*
 * Finds atlases and pictures through caches, loads them on a miss and puts them on widgets.
 * Atlases are kept here by name, pictures in the resource manager by a key that the caller's
 * function chooses. What cannot be found is reported, and the widget then stays as it was.
 */
#include "core/ui/Pictures.h"

#include <map>

#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"

namespace Tolva::Global {
namespace {

// An atlas can be shown only if its name is listed here; any other name counts as missing.
const std::map<std::string_view, std::string_view> AtlasPaths{
    {"GiftAtlas", "Atlas/GiftAtlas"},
    {"MatchUIAtlas", "MatchThree/Atlas/MatchUIAtlas"},
    {"NewMatchAtlas", "MatchThree/Atlas/NewMatchAtlas"},
    {"GuildHeadIconAtlas", "Atlas/GuildHeadIconAtlas"},
    {"CardDetailAtlas", "Atlas/CardDetailAtlas"},
    {"HomeUIAtlas", "Atlas/HomeUIAtlas"},
    {"HeadFrameAtlas", "Atlas/HeadFrameAtlas"},
    {"GoodsAtlas", "Atlas/GoodsAtlas"},
    {"SkillAtlas", "Atlas/SkillAtlas"},
};

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<Atlas>, std::less<>> cacheAtlas;
const ResetAtShutdown reset{cacheAtlas};

std::shared_ptr<Atlas> FindAtlas(std::string_view name) {
    if (const auto cached = cacheAtlas.find(name); cached != cacheAtlas.end()) return cached->second;
    const std::string_view path = AtlasPaths.contains(name) ? AtlasPaths.at(name) : "";
    // Only a successful load is cached, so a failed one is tried again at the next request.
    if (auto atlas = path.empty() ? nullptr : Atlas::Load(path)) return cacheAtlas[std::string(name)] = atlas;
    Log::Error(fmt::format("未找到对应图集：{},{}", name, path));
    Faults::ReportMissing("atlas", name);
    return nullptr;
}

// Gives whether there is such a picture.
bool ShowCached(Picture& widget, std::string_view key, const std::string& path) {
    // Storage is read only when the cache has nothing under the key.
    std::shared_ptr<Texture> picture = GameResManager->GetTexture2D(key);
    if (!picture) picture = Texture::Load(path);
    if (!picture) {
        Faults::ReportMissing("picture", path);
        return false;
    }
    GameResManager->AddTexture2D(key, picture);
    widget.SetTexture(std::move(picture));
    return true;
}

}  // namespace

void SetAtlas(Ref<Sprite> spr, std::string_view atlasname, std::string_view icon) {
    std::shared_ptr<Atlas> atlas = FindAtlas(atlasname);
    if (!atlas) return;
    // The old icon name is cleared before the atlas changes, so the new atlas is never paired with
    // a name meant for the old one.
    spr->SetSpriteName("");
    spr->SetAtlas(std::move(atlas));
    spr->SetSpriteName(icon);
    // Comes last because the natural size depends on the icon chosen just before.
    spr->MakePixelPerfect();
}

void SetUITexture2D(Ref<Picture> widget, std::shared_ptr<Texture> picture, int width, int height) {
    widget->SetTexture(std::move(picture));
    widget->SetSize({width, height});
}

void GetTexture2D(Ref<Picture> widget, std::string_view name, std::string_view path) {
    if (name.empty()) return Log::Error("name = null");
    // Path and name are joined without a separator, so the path must bring its own final slash:
    // "Icons/" and "a" give "Icons/a".
    const std::string key = fmt::format("{}{}", path, name);
    if (ShowCached(*widget, key, key)) widget->MakePixelPerfect();
}

void GetTexture2D1(Ref<Picture> widget, std::string_view name, std::string_view path) {
    const std::string key = fmt::format("{}{}", path, name);
    ShowCached(*widget, key, key);
}

void ShowPictureByName(Ref<Picture> widget, std::string_view name, std::string_view folder) {
    // The key leaves out the folder, so two folders that hold the same name share whichever
    // picture was cached first.
    ShowCached(*widget, name, fmt::format("{}{}", folder, name));
}

}  // namespace Tolva::Global
