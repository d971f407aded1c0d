/*
 * Sends queued uploads one at a time per queue and, at quit, waits for them. Add starts an upload
 * only when its queue is idle; after that each `done` leads back to StartNext, which takes the
 * next one or marks the queue idle.
 */
#include "data/storage/Uploads.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"
#include "engine/http/Http.h"

namespace Tolva {

void UploadQueue::Add(const std::string& account, Upload upload) {
    waiting_[account] = std::move(upload);
    if (!running_) StartNext();
}

void UploadQueue::StartNext() {
    running_ = !waiting_.empty();
    if (!running_) return;
    // Copied out before the erase, which destroys the entry. With the account gone from the map, a
    // newer upload for it can wait while this one runs.
    const auto [account, upload] = *waiting_.begin();
    waiting_.erase(account);
    try {
        // An upload must either throw or call `done` once; doing both would start two at a time.
        upload([this] { StartNext(); });
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("没存上 SaveAsync error: {}", failure.what()));
        StartNext();
    }
}

namespace Uploads {

UploadQueue CloudCopies;
UploadQueue Summaries;
static const ResetAtShutdown reset{CloudCopies, Summaries};

void Drain(TimeSpan limit) {
    constexpr int PollMs = 20;
    // The network runs in real time, also while the game's clocks are manual.
    using RealClock = std::chrono::steady_clock;
    const auto deadline = RealClock::now() + std::chrono::duration<double>(limit.TotalSeconds());
    // With no request pending, no answer can come to free a queue, so waiting longer would be
    // pointless.
    while (!(CloudCopies.IsIdle() && Summaries.IsIdle()) && Http::PendingCount() > 0 && RealClock::now() < deadline) {
        Http::WaitForActivity(PollMs);
        Http::Pump();
    }
}

}  // namespace Uploads
}  // namespace Tolva
