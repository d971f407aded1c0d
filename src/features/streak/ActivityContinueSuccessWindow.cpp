/*
 * Shows the reward steps of the current streak event as rows of bomb sprites. The event's Params
 * separate the steps with '|', and each step is a comma-separated list of bomb id and count.
 * InitializeComponent hands each step to ShowStep with the grid and sprite list of the same
 * position. Without an event or its data, only the texts and the button are set up.
 */
#include "features/streak/ActivityContinueSuccessWindow.h"

#include "core/text/Languages.h"
#include "core/ui/Rows.h"
#include "engine/base/Strings.h"
#include "features/events/ActivityMnager.h"

namespace Tolva {
namespace {

constexpr int TitleText = 6349, BodyText = 6350, PlayText = 6351;
constexpr int FirstBomb = 20000;
constexpr std::string_view Bombs[] = {"BmobPlane", "BmobRocketAcross", "BmobRocketVertical",
                                      "BombTNT",   "SkillBomb_Rabbit", "zd3"};  // From FirstBomb on.

}  // namespace

TOLVA_COMPONENT(ActivityContinueSuccessWindow);

// The distance from FirstBomb is the index: 20003 gives "BombTNT", while 19999 and 20006 fall
// outside and give an empty name.
std::string_view ActivityContinueSuccessWindow::BombSprite(int bombId) {
    const int index = bombId - FirstBomb;
    return index >= 0 && index < std::ssize(Bombs) ? Bombs[index] : std::string_view{};
}

void ActivityContinueSuccessWindow::InitializeComponent() {
    RaiseOnClick(PlayBtn, ActivityContinueSuccessEvent::Close);
    Global::GetLanguagesStr(PlayBtnLabel, PlayText);
    Global::GetLanguagesStr(textLabel, BodyText);
    Global::GetLanguagesStr(TitleLabel, TitleText);
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    if (!events) return;
    events->GetPlayContinueSuccessState();
    if (!events->PlayContinueSuccessActData) return;
    const auto steps = Split(events->PlayContinueSuccessActData->Params, '|');
    Grid* grids[Steps] = {&*GoodGrid1, &*GoodGrid2, &*GoodGrid3, &*GoodGrid4};
    std::vector<Ref<Sprite>>* sprites[Steps] = {&GoodsSprites1, &GoodsSprites2, &GoodsSprites3, &GoodsSprites4};
    // Steps beyond the fourth are ignored, and with fewer than four the remaining grids are not
    // touched.
    for (int n = 0; n < Steps && n < std::ssize(steps); ++n) ShowStep(steps[n], *grids[n], *sprites[n]);
}

void ActivityContinueSuccessWindow::ShowStep(std::string_view pairs, Grid& grid, std::vector<Ref<Sprite>>& sprites) {
    const auto fields = Split(pairs, ',');
    size_t shown = 0;
    // A last id without a count is dropped. "20000,2,20003,1" shows two "BmobPlane" sprites and
    // one "BombTNT".
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        const int bomb = TryParseInt(fields[i]).value_or(0);
        // A count that does not read becomes 0, so its pair shows nothing.
        const int count = TryParseInt(fields[i + 1]).value_or(0);
        for (int c = 0; c < count; ++c, ++shown) {
            // Never asks for fewer sprites than the list has; the surplus is hidden after the
            // loop.
            ShowRows(sprites, std::max(sprites.size(), shown + 1));
            if (const auto name = BombSprite(bomb); !name.empty()) sprites[shown]->SetSpriteName(name);
        }
    }
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->SetActive(i < shown);
    grid.Reposition();
}

}  // namespace Tolva
