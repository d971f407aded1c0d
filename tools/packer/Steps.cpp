#include "tools/packer/Steps.h"

#include "tools/packer/PackContext.h"
#include "tools/packer/art/ArtStep.h"
#include "tools/packer/sound/SoundStep.h"

namespace Tolva {

void RunPackSteps(PackContext& context) {
    // A step may read what the steps before it wrote.
    PackArt(context);
    PackSound(context);

    if (context.Errors().empty()) context.RemoveStaleOutputs();
}

}  // namespace Tolva
