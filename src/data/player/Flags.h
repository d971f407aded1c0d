// Preferences that are set to 1 when there is something new to point out, and cleared by the screen that shows it.
#pragma once

#include <string>
#include <string_view>

namespace Tolva::Flag {

inline constexpr std::string_view NewCard = "NewCard";                  // Alone, and for each card.
inline constexpr std::string_view NewStoryCard = "NewStoryCard";        // Alone, and for each card.
inline constexpr std::string_view NewFavourReward = "NewGerenqingbao";  // For each card.
inline constexpr std::string_view NewTransformation = "NewChangeCard";  // For each card.
inline constexpr std::string_view NewHeadIcon = "NewCardIconID";        // For each goods.
inline constexpr std::string_view NewPhoto = "Photo_";                  // For each photo.
inline constexpr std::string_view CardPageOpened = "NewCardControl";
inline constexpr std::string_view ExpeditionOpened = "NewYuangZhengControl";
inline constexpr std::string_view NewShopData = "NewShopData";
inline constexpr std::string_view MonthEnd = "MonthEnd";

// The flag of one card, goods or photo.
std::string For(std::string_view flag, int id);

bool IsSet(std::string_view flag);
void Set(std::string_view flag);
void Clear(std::string_view flag);

}  // namespace Tolva::Flag
