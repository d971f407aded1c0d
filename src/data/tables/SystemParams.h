// The two one-row tables of parameters, read by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace Tolva::Global {

extern OrderedMap<std::string, std::string> SystemParamsDict;
extern OrderedMap<std::string, std::string> GuildSystemParamsDict;
void GetSystemParamsConfigDict(std::string_view jsonStr);
void GetGuildSystemParamsConfigDict(std::string_view jsonStr);

// Empty for an unknown name.
std::string GetSystemParamsData(std::string_view Name);
std::string GetGuildSystemParamsData(std::string_view Name);

// These throw when the parameter is no integer.
int GetSystemParamsInt(std::string_view Name);
int GetGuildSystemParamsInt(std::string_view Name);

}  // namespace Tolva::Global
