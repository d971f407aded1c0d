// Loads a batch of the package's files into the resource cache, one a frame.
#pragma once

#include <string>
#include <string_view>

#include "core/resources/DownLoadType.h"
#include "core/ui/Reporter.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

namespace Tolva {

enum class BatchEvent { Finished = 0, FileDone = 1 };

struct DownNameType {
    std::string name;
    DownLoadType DT = DownLoadType::Default;
};

class BatchDownLoadResManager final : public Object, public Reporter {
public:
    // `path` has "{0}" in place of the file's name. What is already cached or queued is passed over.
    void AddDownLoadRes(std::string_view path, const std::string& name, DownLoadType downType);
    int GetDownLoadCount() const { return static_cast<int>(DownLoadDic.size()); }

    // Serves the queue; the loader must outlive the routine.
    Routine StartDownLoadRes();

private:
    static void ProcessAsset(std::string data, const std::string& name, DownLoadType type);

    OrderedMap<std::string, DownNameType> DownLoadDic;  // By package path, without the suffix.
};

}  // namespace Tolva
