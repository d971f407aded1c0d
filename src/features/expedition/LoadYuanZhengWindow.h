// Brings the expedition's files up to date: reads the resource host's list, then downloads, one after another, the
// files that are missing or changed into the data folder. Only paths that stay inside that folder are written.
#pragma once

#include <deque>

#include "core/ui/UserControl.h"
#include "net/download/Manifest.h"

namespace Tolva {

enum class LoadYuanZhengEvent { Done = 0, Failed = 1 };

class LoadYuanZhengWindow final : public UserControl {
public:
    static constexpr std::string_view ManifestPath = "WMResFile/FileMd5.xml";

    // Starts with a manifest already at hand; the window fetches its own otherwise.
    void LoadFromManifest(std::string_view xml);

private:
    void InitializeComponent() override;
    void Next();

    Control<Label> ProgressLabel{this, "ProgressLabel"};
    std::deque<FileMd5Data> queue_;
    int failures_ = 0;
    int total_ = 0;
    bool started_ = false;
};

}  // namespace Tolva
