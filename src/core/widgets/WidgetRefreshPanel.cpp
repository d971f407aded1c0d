/*
 * Starting writes 0 to the clip value and sets a flag; while that flag is set, each Update can
 * raise the value until it reaches 1.
 */
#include "core/widgets/WidgetRefreshPanel.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Widget.h"

namespace Tolva {
namespace {

constexpr std::string_view ClipParameter = "_Clip";

}  // namespace

TOLVA_COMPONENT(WidgetRefreshPanel);

void WidgetRefreshPanel::SetRongJie() {
    RefreshTex->GetMaterial().SetFloat(std::string(ClipParameter), 0);
    _time = 0;
    rongjie = 0;
    RefreshTexRongjie = true;
}

void WidgetRefreshPanel::Update() {
    if (!RefreshTexRongjie) return;
    _time += Time::Delta();
    // At most one step a frame, however long the frame.
    if (_time >= StepSeconds) {
        // The remainder is kept, so time is not lost between steps. At 0.02 s a frame each frame
        // adds 0.03, and 1 is reached on the 34th.
        _time -= StepSeconds;
        rongjie += Step;
    }
    if (rongjie >= 1) {
        rongjie = 1;
        RefreshTexRongjie = false;
    }
    RefreshTex->GetMaterial().SetFloat(std::string(ClipParameter), rongjie);
}

}  // namespace Tolva
