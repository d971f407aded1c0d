/*
 * Fills the rows of the guild lists and of both rankings from the record that SetData receives in
 * a std::any. Each row keeps a copy in Data, and the guild rows raise View with the guild's id
 * instead of opening a page themselves. The two ranking rows share RankBadges for their place
 * marks.
 */
#include "windows/guild/GuildListRows.h"

#include "core/text/Languages.h"

namespace Tolva {
namespace {

constexpr int LevelText = 202, MembersText = 203, ListMembersText = 173, ViewText = 204;

std::string Members(int number, int maxNumber) {
    return std::to_string(number) + "/" + std::to_string(maxNumber);
}

}  // namespace

RankBadges::RankBadges(Component* row)
    : RankID(row, "RankID"),
      RankOneObj(row, "RankOneObj"),
      RankTwoObj(row, "RankTwoObj"),
      RankThreeObj(row, "RankThreeObj"),
      RankOtherObj(row, "RankOtherObj") {}

// Exactly one of the four marks is on for any rank. Places 1 to 3 return early and leave the text
// of RankID as it was.
void RankBadges::Show(int rank, bool beyond) {
    RankOneObj->SetActive(rank == 1);
    RankTwoObj->SetActive(rank == 2);
    RankThreeObj->SetActive(rank == 3);
    const bool other = rank < 1 || rank > 3;
    RankOtherObj->SetActive(other);
    if (!other) return;
    // If LastRankedPlace is 1000, place 1001 reads "1000+" with `beyond` and "1001" without it.
    RankID->SetText(beyond && rank == LastRankedPlace + 1 ? std::to_string(LastRankedPlace) + "+"
                                                          : std::to_string(rank));
}

TOLVA_COMPONENT(TeamMiniPrefab);

void TeamMiniPrefab::InitializeComponent() {
    // Reads Data at the click, so this one handler serves whichever guild the row shows by then.
    TeamWatchBtn->SetOnClick(WhileAlive([this] { Raise(GuildRowEvent::View, {.IDType = Data.guildID}); }));
    Global::GetLanguagesStr(TeamMemberTxt, ListMembersText);
    Global::GetLanguagesStr(TeamWatchLabel, ViewText);
}

void TeamMiniPrefab::SetData(int, const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing; the row then
    // draws the Data it already had.
    if (const auto* guild = std::any_cast<GuildMiniData>(&data)) Data = *guild;
    TeamIcon->SetSpriteName(Data.guildIcon);
    TeamNameLabel->SetText(Data.guildName);
    TeamMemberLabel->SetText(Members(Data.number, Data.maxNumber));
}

TOLVA_COMPONENT(RankPlayerMiniPrefab);

void RankPlayerMiniPrefab::SetData(int, const std::any& data) {
    // This form throws std::bad_any_cast unless the list holds exactly RankPlayerMiniData.
    Data = std::any_cast<RankPlayerMiniData>(data);
    Global::GetLanguagesStr(ui_LevelTxt, LevelText);
    HeadIcon->SetSpriteName(Data.cardID);
    badges_.Show(Data.RankID, true);
    PlayerName->SetText(Data.name);
    PlayerDetail->SetText(Data.detail);
    PlayerLevel->SetNumber(Data.level);
}

TOLVA_COMPONENT(RankGuildMiniPrefab);

void RankGuildMiniPrefab::SetData(int, const std::any& data) {
    Data = std::any_cast<RankGuildMiniData>(data);
    // The id is captured by value, so the handler has to be set again with each record; otherwise
    // a reused row would raise the guild it showed before.
    OnClickBtn->SetOnClick(WhileAlive([this, id = Data.guildID] { Raise(GuildRowEvent::View, {.IDType = id}); }));
    Global::GetLanguagesStr(ui_LevelTxt, LevelText);
    Global::GetLanguagesStr(ui_MemberTxt, MembersText);
    HeadIcon->SetSpriteName(Data.guildIcon);
    MemberLevel->SetText(Members(Data.number, Data.maxNumber));
    badges_.Show(Data.RankID, false);
    GuildName->SetText(Data.guildName);
    GuildLevel->SetNumber(Data.guildLevel);
}

}  // namespace Tolva
