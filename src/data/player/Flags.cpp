/*
 * Keeps flags as integer preferences: For(NewCard, 12) names "NewCard12", exactly 1 counts as set,
 * and clearing stores 0 instead of deleting the key.
 */
#include "data/player/Flags.h"

#include "engine/storage/Preferences.h"

namespace Tolva::Flag {

std::string For(std::string_view flag, int id) {
    return std::string(flag) + std::to_string(id);
}

bool IsSet(std::string_view flag) {
    return Preferences::GetInt(flag) == 1;
}

void Set(std::string_view flag) {
    Preferences::SetInt(flag, 1);
}

void Clear(std::string_view flag) {
    Preferences::SetInt(flag, 0);
}

}  // namespace Tolva::Flag
