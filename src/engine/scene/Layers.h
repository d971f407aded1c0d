// A node's layer decides which cameras draw it.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tolva::Layers {

constexpr int Default = 0;
constexpr int Effects = 1;
constexpr int UI = 5;  // Where every new node starts.
constexpr int Ground = 8;

constexpr uint32_t Mask(int layer) {
    return uint32_t{1} << layer;
}

int FromName(std::string_view name);

}  // namespace Tolva::Layers
