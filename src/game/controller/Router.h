// One of the controller's collaborators: it opens some of the game screen's windows and acts on what they raise.
#pragma once

#include "engine/base/Ref.h"

namespace Tolva {

class PlayZone;

// Lives as long as the controller. Name it as the owner of requests and handlers, so that they end with it.
class Router : public Object {
public:
    explicit Router(PlayZone& zone) : zone_(zone) {}

    PlayZone& Zone() const { return zone_; }

    // Redraws whichever of its windows are open, after a change of gold, stamina or goods.
    virtual void RefreshWindows() {}
    // The game screen is going: from now on no window event or answer reaches this router.
    virtual void Retire() { ExpireRefs(); }

private:
    PlayZone& zone_;
};

}  // namespace Tolva
