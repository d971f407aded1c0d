// The one title bar on screen, which moves to whichever screen or window is in front.
#pragma once

#include "engine/scene/NodeRef.h"
#include "game/controller/Router.h"
#include "game/home/OtherTitleType.h"

namespace Tolva {

class BaseTitleUI;

class TitleBarSlot final : public Router {
public:
    using Router::Router;

    // `parent` lies on the upper edge of the screen. A bar of the right kind is only moved there.
    void OpenMainTitleUI(NodeRef parent);
    void OpenOtherTitleUI(OtherTitleType type, NodeRef parent);
    void OpenYZTitleUI(NodeRef parent);
    void CloseTitleUI();

    // These do nothing without a bar.
    void RefreshBar();
    void RefreshGold();

    Ref<BaseTitleUI> baseTitleUI;

private:
    template <class Bar>
    Ref<Bar> Place(NodeRef parent);
    void OnBarEvent(int id);
};

}  // namespace Tolva
