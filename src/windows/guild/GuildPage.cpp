/*
 * Draws a guild's page from one GuildData: the copy is stored first, then the summary is written
 * and one row is filled per member. DrawSummary reads only Data, so a derived page can change Data
 * and redraw the summary without touching the member rows.
 */
#include "windows/guild/GuildPage.h"

#include <algorithm>

#include "core/text/Languages.h"
#include "core/ui/Rows.h"
#include "windows/guild/GuildPlayerMiniPrefab.h"

namespace Tolva {

int GuildTypeText(int guildType) {
    constexpr int KeenText = 106, RelaxedText = 107;
    // Any type other than 0 takes the second text.
    return guildType == 0 ? KeenText : RelaxedText;
}

void GuildPage::DrawSummary() {
    GuildIcon->SetSpriteName(Data.guildIcon);
    GuildNameLabel->SetText(Data.guildName);
    MemberLabel->SetText(std::to_string(Data.number) + "/" + std::to_string(Data.maxNumber));
    LevelLabel->SetNumber(Data.guildLevel);
    NeedLevelLabel->SetNumber(Data.guildAddLevel);
    Global::GetLanguagesStr(TypeLabel, GuildTypeText(Data.guildType));
}

void GuildPage::InitGuildData(const GuildData& data) {
    Data = data;
    DrawSummary();
    // A guild sent without its members shows none.
    listPlayerMiniData = data.guildPlayerList.value_or(std::vector<PlayerMiniData>{});
    // Sorts the page's own list; Data.guildPlayerList keeps the order it came in.
    std::ranges::stable_sort(listPlayerMiniData, std::greater{}, &PlayerMiniData::level);
    // Has to come before the loop, which indexes one row per member.
    ShowRows(listGuildPrefabPrefab, listPlayerMiniData.size());
    for (size_t i = 0; i < listPlayerMiniData.size(); ++i) {
        listGuildPrefabPrefab[i]->SetData(static_cast<int>(i), listPlayerMiniData[i]);
    }
    MemberGrid->Reposition();
}

}  // namespace Tolva
