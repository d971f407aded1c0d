/*
 * Records a drawable in its node's roles on Awake, where BuildDrawOrder looks for it.
 */
#include "engine/render/Drawable.h"

#include "engine/base/Faults.h"

namespace Tolva {

void Drawable::Awake() {
    Ref<Drawable>& role = GetNode().roles.drawable;
    if (role) Fail("{} has two things to draw; give each a node of its own", GetNode().GetPath());
    role = this;
}

}  // namespace Tolva
