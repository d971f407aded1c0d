// A card's summary, its name, skill and icon, for whatever wants to show one; it keeps the card's row and draws
// nothing of its own.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Cards.h"

namespace Tolva {

class CardBriefPanel final : public UserControl {
public:
    void SetData(RowPtr<CardDataVO> row) { cd = std::move(row); }

    RowPtr<CardDataVO> cd;
    Control<Label> NameLabel{this, "NameLabel"};
    Control<Label> SkillLabel{this, "SkillLabel"};
    Control<Sprite> Icon{this, "Icon"};
};

}  // namespace Tolva
