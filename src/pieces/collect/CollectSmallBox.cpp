/*
 * Flies a small box in the colour of its id to the goal counter. SmallBoxColor turns the id into
 * the word from which the sprite names are built; for an id outside the range, the names that
 * TemplateLook saved on Awake are put back.
 */
#include "pieces/collect/CollectSmallBox.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "board/ItemIds.h"
#include "core/GameLog.h"

namespace Tolva {

TOLVA_COMPONENT(CollectSmallBox);

std::optional<std::string_view> SmallBoxColor(int id) {
    static constexpr std::array<std::string_view, 8> Colours{"Yellow", "Blue",   "Red",  "Green",
                                                             "Pink",   "Orange", "Cyan", "Purple"};
    if (id < ItemId::FirstSmallBox || id > ItemId::LastSmallBox) {
        GameLog::LogError(fmt::format("未知id：{}", id));
        return std::nullopt;
    }
    // The table follows the order of the ids: the third id has offset 2 and gives "Red". If the id
    // range outgrows the eight names, at() throws.
    return Colours.at(id - ItemId::FirstSmallBox);
}

void TemplateLook::Remember(const Controls<Sprite>& sprites) {
    names_.clear();
    for (const Ref<Sprite>& sprite : sprites) names_.push_back(sprite->GetSpriteName());
}

void TemplateLook::Restore(const Controls<Sprite>& sprites) const {
    // Stops at the shorter list, so a call before Remember changes nothing.
    for (size_t i = 0; i < sprites.size() && i < names_.size(); ++i) sprites[i]->SetSpriteName(names_[i]);
}

void CollectSmallBox::InitCollect(int id, MatchManager& board, Ref<MatchCollectItem> collect) {
    Launch(board);
    if (const auto colour = SmallBoxColor(id)) {
        for (size_t i = 0; i < Sprites.size() && i < 3; ++i) {
            // Red gives BoxRed, BoxRed and BoxRed01L.
            Sprites[i]->SetSpriteName(fmt::format("Box{}{}", *colour, i == 2 ? "01L" : ""));
        }
    } else {
        look_.Restore(Sprites);
    }
    Shrink();
    FlyToCounter(collect);
}

}  // namespace Tolva
