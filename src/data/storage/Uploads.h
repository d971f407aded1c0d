// Runs uploads strictly one after another, so that an older one can never land after a newer one.
#pragma once

#include <functional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

namespace Tolva {

class UploadQueue {
public:
    // Starts the upload and calls `done` when it has ended, well or badly.
    using Upload = std::function<void(std::function<void()> done)>;

    // Replaces an upload for the same account that is still waiting.
    void Add(const std::string& account, Upload upload);
    bool IsIdle() const { return !running_; }

private:
    void StartNext();

    OrderedMap<std::string, Upload> waiting_;
    bool running_ = false;
};

namespace Uploads {

extern UploadQueue CloudCopies;
extern UploadQueue Summaries;

// At quit: blocks until both queues are idle or the time is up.
void Drain(TimeSpan limit = TimeSpan::FromSeconds(2));

}  // namespace Uploads
}  // namespace Tolva
