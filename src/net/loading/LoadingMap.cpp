/*
 * Loads the card models behind a picture and a bar. InitAllRes queues them on a new loader, whose
 * events move the bar and set ResOK, and Update raises Done when both are complete. RefreshSprite
 * reads its picture first and then runs InitAllRes again, which passes over models that are
 * already cached.
 */
#include "net/loading/LoadingMap.h"

#include "core/resources/ResManager.h"
#include "core/util/PathUtils.h"
#include "data/tables/Cards.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace Tolva {

TOLVA_COMPONENT(LoadingMap);

void LoadingMap::InitializeComponent() {
    ShowCaption();
    Bar->SetValue(0);
    InitAllRes();
}

void LoadingMap::InitAllRes() {
    // The old routine works on the old loader, so it has to stop before the next line destroys
    // that loader.
    loading_.Stop();
    loader_ = std::make_unique<BatchDownLoadResManager>();
    for (const RowPtr<CardDataVO> card : Global::CardDataVODict) {
        loader_->AddDownLoadRes("Live2D/{0}", card->Live2DModelA, DownLoadType::AssetBundle);
        loader_->AddDownLoadRes("Live2D/{0}", card->Live2DModelC, DownLoadType::AssetBundle);
    }
    loader_->ReportTo(this, [this](const DPSelectedItemEventArgs& args) { OnLoaderEvent(args.As<BatchEvent>()); });
    DownLoadCount = 0;
    DownLoadAllCount = loader_->GetDownLoadCount();
    // An empty queue raises no FileDone, so nothing else would fill the bar.
    if (DownLoadAllCount == 0) Bar->SetValue(1);
    loading_ = StartCoroutine(loader_->StartDownLoadRes());
}

void LoadingMap::OnLoaderEvent(BatchEvent event) {
    if (event == BatchEvent::Finished) {
        ResOK = true;
    } else {
        // After three of four files the bar stands at 0.75.
        Bar->SetValue(static_cast<float>(++DownLoadCount) / static_cast<float>(DownLoadAllCount));
    }
}

void LoadingMap::Update() {
    if (Bar->GetValue() >= 1 && ResOK) Raise(LoadingEvent::Done);
}

void LoadingMap::RefreshSprite(std::string name) {
    StartCoroutine(InitLoadingBg(std::move(name)));
}

Routine LoadingMap::InitLoadingBg(std::string PicName) {
    const std::filesystem::path file = Global::WebPath(fmt::format("LoadingBg/{0}.jpg", PicName));
    co_await Wait::NextFrame();
    const auto picture = Texture::Decode(Files::TryRead(file).value_or(""), PicName);
    if (!picture) {
        Log::Error("no picture at " + file.string());
        // Without a picture, the loading already under way simply goes on.
        co_return;
    }
    TipsTxture->SetTexture(picture);
    TipsTxture->SetSize(picture->GetSize());
    Global::GameResManager->AddTexture2D(PicName, picture);
    InitAllRes();
}

}  // namespace Tolva
