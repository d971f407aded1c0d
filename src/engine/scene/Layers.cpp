/*
 * Turns a layer's name into its number by exact match, so "ui" throws rather than falling back to
 * Default.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Faults.h"

namespace Tolva {

int Layers::FromName(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "Effects") return Effects;
    if (name == "UI") return UI;
    if (name == "Ground") return Ground;
    Fail("there is no layer named \"{}\"", name);
}

}  // namespace Tolva
