// The mail window.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class MailRouter final : public Router {
public:
    using Router::Router;
};

}  // namespace Tolva
