/*
 * Brings local files into line with a downloaded checksum list. The manifest is fetched first
 * unless a caller hands one to LoadFromManifest, which queues the entries that need fetching and
 * calls Next. From there Next drives itself: each answer, good or bad, asks for the next entry, so
 * one request runs at a time. A failure is counted and passed over, and the count decides between
 * Done and Failed once the queue is empty.
 */
#include "features/expedition/LoadYuanZhengWindow.h"

#include <fmt/format.h>

#include "core/Global.h"
#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "net/download/SimpleHttp.h"

namespace Tolva {
namespace {

constexpr float TimeOut = 10;

}  // namespace

TOLVA_COMPONENT(LoadYuanZhengWindow);

void LoadYuanZhengWindow::InitializeComponent() {
    SimpleHttp::HttpGet(Global::HttpResourcesAddress + std::string(ManifestPath), std::nullopt,
                        WhileAlive([this](const HttpResult* result) {
                            // A manifest handed over meanwhile has already begun the run. A late
                            // answer, even a failed one, must not refill the queue or raise
                            // Failed.
                            if (started_) return;
                            if (!result || !result->IsSuccess()) {
                                Log::Error("遠征资源列表下载失败");
                                return Raise(LoadYuanZhengEvent::Failed);
                            }
                            LoadFromManifest(result->response->body);
                        }),
                        TimeOut);
}

void LoadYuanZhengWindow::LoadFromManifest(std::string_view xml) {
    started_ = true;
    queue_.clear();
    // An unreadable list counts as a failure, yet whatever CacheResFileMd5 holds is still worked
    // through, so the run then ends in Failed even if each download succeeds.
    if (!Global::LoadResFileMd5XmlConfig(xml)) ++failures_;
    for (const auto& [name, entry] : Global::CacheResFileMd5) {
        bool save = true;
        try {
            Global::CalcCheckFileUrl(entry, save);
        } catch (const Fault&) {
            save = true;  // No local copy can be checked under that name: fetch it.
        }
        if (save) queue_.push_back(entry);
    }
    total_ = static_cast<int>(queue_.size());
    Next();
}

void LoadYuanZhengWindow::Next() {
    // Taken before the pop, so it counts entries already dealt with: 5 in total with 3 queued
    // reads "2/5".
    ProgressLabel->SetText(fmt::format("{}/{}", total_ - static_cast<int>(queue_.size()), total_));
    if (queue_.empty()) return Raise(failures_ == 0 ? LoadYuanZhengEvent::Done : LoadYuanZhengEvent::Failed);
    // A copy, because pop_front destroys the element and the callback below needs the path later.
    const FileMd5Data entry = queue_.front();
    queue_.pop_front();
    // The list comes from outside: a path that is absolute or climbs out of the data folder is never written.
    if (!Files::IsContained(entry.FilePath)) {
        Log::Error(fmt::format("拒绝的路径: {}", entry.FilePath));
        ++failures_;
        return Next();
    }
    SimpleHttp::HttpGet(Global::HttpResourcesAddress + entry.FilePath, std::nullopt,
                        WhileAlive([this, entry](const HttpResult* result) {
                            if (result && result->IsSuccess()) {
                                Files::Write(Package::DataFolder() / entry.FilePath, result->response->body);
                            } else {
                                Log::Error(fmt::format("下载失败: {}", entry.FilePath));
                                ++failures_;
                            }
                            Next();
                        }),
                        TimeOut);
}

}  // namespace Tolva
