/*
 * Loads pictures and texts from the web or from disk and reports each to a listener. DownLoadImage
 * asks the texture cache, then the manifest, and lets Global::CalcCheckFileUrl pick the local copy
 * or the download. AssetLoadUrl takes its address as given and waits in a coroutine, while
 * JsonDownLoad repeats its request by itself. The two picture fetchers share Fetch and PictureOf
 * and destroy their node at the end.
 */
#include "net/download/Fetchers.h"

#include "core/Global.h"
#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "core/time/WaitTimeTool.h"
#include "core/ui/Canvas.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "engine/render/Texture.h"
#include "net/download/Manifest.h"

namespace Tolva {
namespace {

using Fetched = std::function<void(const std::optional<std::string>& bytes)>;

// Hands over what is at a web address or in a file: nothing when it cannot be had, an error page included.
void Fetch(const std::string& address, Ref<Object> owner, Fetched done) {
    // A file is read on the spot, so `done` runs before Fetch returns; for a web address it runs
    // later.
    if (!address.starts_with("http://") && !address.starts_with("https://")) return done(Files::TryRead(address));
    Http::Get(address, owner, [done](const HttpResult& result) {
        done(result.IsSuccess() ? std::optional(result.response->body) : std::nullopt);
    });
}

std::shared_ptr<Texture> PictureOf(const std::optional<std::string>& bytes, std::string name) {
    return bytes && !bytes->empty() ? Texture::Decode(*bytes, std::move(name)) : nullptr;
}

}  // namespace

Ref<DownLoadImage> DownLoadImage::Create() {
    return Node::Create("DownLoadImage")->AddComponent<DownLoadImage>(OwnObject());
}

void DownLoadImage::DownLoadTexture2D(const std::string& SprName) {
    TexturName = SprName;
    // A cached picture is reported before this method returns, and the fetcher is destroyed with
    // it. The listener must therefore be set before the call, and the fetcher not used after it.
    if (const auto cached = Global::GameResManager->GetTexture2D(SprName)) return CallBackTextur2D(cached);
    const std::optional<FileMd5Data> md5 = Global::GetCacheFileMd5(SprName);
    if (!md5) {
        Log::Error("md5无：" + SprName);
        return CallBackTextur2D(nullptr);
    }

    bool save = false;
    const std::string address = Global::CalcCheckFileUrl(*md5, save);
    Log::Info("imgUrl:" + address);
    Fetch(address, this, [this, entry = *md5, save](const std::optional<std::string>& bytes) {
        // Anything that is no picture is reported as none, and never kept.
        const std::shared_ptr<Texture> picture = PictureOf(bytes, TexturName);
        // A picture exists only if the bytes do, so reading them here is sound. `save` is false
        // when they came from an up-to-date local copy, which needs no rewriting.
        if (picture && save) ResManager::SaveFile(entry.FileName, *bytes, entry.Type);
        if (picture) Global::GameResManager->AddTexture2D(TexturName, picture);
        CallBackTextur2D(picture);
    });
}

void DownLoadImage::CallBackTextur2D(std::shared_ptr<Texture> picture) {
    // The listener may destroy this object; the reference then turns null and DestroyNode is not
    // called on something gone.
    const Ref<DownLoadImage> self = this;
    if (const auto listener = std::exchange(DPSelectedItem, nullptr)) listener(this, {.obj = std::move(picture)});
    if (self) DestroyNode();
}

void JsonDownLoad::SetPath(std::string path) {
    DownLoadPath = std::move(path);
    DownLoadCount = 0;
    StartDownLoad();
}

void JsonDownLoad::StartDownLoad() {
    Http::Get(DownLoadPath, this, [this](const HttpResult& result) {
        if (result.IsSuccess() && !result.response->body.empty()) {
            DownLoadCount = 0;
            // An empty body counts as a failure, so the listener does not get an empty text.
            Raise(FetchEvent::Fetched, {.Desc = result.response->body});
        } else if (++DownLoadCount < MaxDownLoadCount) {
            StartDownLoad();
        } else {
            Log::Error(fmt::format("{0} download error", DownLoadPath));
            Super::ShowReconnect(Global::Stage);
        }
    });
}

Ref<AssetLoadUrl> AssetLoadUrl::Create() {
    return Node::Create("AssetLoadUrl")->AddComponent<AssetLoadUrl>(OwnObject());
}

void AssetLoadUrl::SetLoadImage(const std::string& url) {
    StaticCoroutine::DoCoroutine(InitLoadingImg(this, url));
}

// Static, with its parameters by value: the coroutine keeps its own copies, since the caller's url
// may be gone after the first wait and the fetcher may die during it.
Routine AssetLoadUrl::InitLoadingImg(Ref<AssetLoadUrl> self, std::string url) {
    // The outer optional tells whether the load has ended, the inner one whether it brought bytes;
    // a single one could not tell a failure from a load still running.
    const auto loaded = std::make_shared<std::optional<std::optional<std::string>>>();
    // The load is heard only while the fetcher lives; once its object is gone there is no one to report to.
    Fetch(url, self, [loaded](const std::optional<std::string>& bytes) { *loaded = bytes; });
    co_await Wait::Until([&] { return loaded->has_value() || !self; });
    if (!self) co_return;
    if (const auto picture = PictureOf(loaded->value_or(std::nullopt), url))
        self->Raise(FetchEvent::Fetched, {.obj = picture});
    // Checked again because a listener of the event may already have destroyed the fetcher.
    if (self) self->DestroyNode();
}

}  // namespace Tolva
