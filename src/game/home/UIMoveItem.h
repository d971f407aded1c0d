// Part of the home screen; its behaviour arrives with the home screen's windows.
#pragma once

#include "engine/scene/Component.h"

namespace Tolva {

class UIMoveItem : public Component {};

}  // namespace Tolva
