// The home screen's guild tab: the guild list with its search and create form, and the player's own guild with its
// stamina messages. It only shows and checks; the controller sends every request and hands the answers back here.
#pragma once

#include <optional>
#include <vector>

#include "game/home/HomePage.h"
#include "net/records/GuildRecords.h"
#include "windows/guild/GuildNeedLevelStepper.h"

namespace Tolva {

class CommonItem;
class GuildGetTiLiItem;
class GuildSendTiLiControl;
class TeamMiniPrefab;
class UIMoveItem;
class WidgetRefreshPanel;

// What CheckGuildName finds.
enum class GuildNameCheck { Valid = 0, Empty = 1, TooLong = 2, Forbidden = 3 };

class GuildTab final : public HomePage {
public:
    void SelectGuildWindow();
    // A list that the answer left out shows no guilds, as an empty one does.
    void GetRandomList(const std::optional<std::vector<GuildMiniData>>& list);
    void SelectGuildSearchWindow();
    // Nothing, or an empty list, shows that no guild was found.
    void GetSearchList(const std::optional<std::vector<GuildMiniData>>& list);
    void SelectCreateGuildSearchWindow();
    void SelectGuildUIWindow(const std::optional<std::vector<GuildStaminaMsgData>>& messages);

    // The player's own ask went out.
    void AddGetTiLiMessage(const GuildStaminaMsgData& message);
    // The player helped a member.
    void RefreshGetTiLiMessage(const GuildStaminaMsgData& message);
    // Stamina collected, `amount` being the new collected total; or a gift taken, with 0.
    void RefreshGetTiLiMessage(int staminaId, int amount);
    void RefreshGetTiLiMessage(std::vector<GuildStaminaMsgData> list);
    void InitGuildHelpItem();
    // Empty when no message has that id.
    const GuildStaminaMsgData* FindMessage(int staminaId) const;

    void HideGuild();
    void ShowGuild();

    bool CheckSearchName() const;
    void CheckSearchInputText();
    GuildNameCheck CheckGuildName() const;
    // Whether the text takes fewer bytes than a guild name may.
    static bool CheckStringForUnits(std::string_view text);
    void CheckCeateInputText();
    void CheckInputText();

    std::vector<GuildStaminaMsgData> StaminaList;
    bool C_GuildType = true;
    int C_GuildNeedLevel = 21;
    bool onGuildNeedLeve = false;
    int onAddGuildNeedLeve = 0;
    float timerGuildNeedLeve = 0;

    Control<Sprite> C_GuildTeamSprite{this, "C_GuildTeamSprite"};
    Control<TextInput> SearchInput{this, "SearchInput"};
    Control<TextInput> C_InputGuildName{this, "C_InputGuildName"};
    Control<TextInput> C_GuildNeedLevelLabel{this, "C_GuildNeedLevelLabel"};
    Control<GuildSendTiLiControl> sendConrtrol{this, "sendConrtrol"};

    // The own-guild view, as it is when a guild's page closes.
    void ShowOwnGuild();

private:
    void Awake() override;
    void Update() override;
    void ShowFrame(bool list, bool search, bool create);
    void FillList(Controls<TeamMiniPrefab>& rows, const Ref<Grid>& grid, const std::vector<GuildMiniData>& list,
                  bool search);
    void ShowNoResult(std::string_view sprite, int text);
    void Create();

    Control<Node> GuildAllObj{this, "GuildAllObj"};
    Control<Button> GuildListBtn{this, "GuildListBtn"};
    Control<Node> GuildListBtnSelect{this, "GuildListBtnSelect"};
    Control<WidgetRefreshPanel> GuildSearchRefreshPanel{this, "GuildSearchRefreshPanel"};
    Control<Button> GuildSearchGuildListBtn{this, "GuildSearchGuildListBtn"};
    Control<Node> GuildSearchGuildListBtnSelect{this, "GuildSearchGuildListBtnSelect"};
    Control<WidgetRefreshPanel> GuildCreateRefreshPanel{this, "GuildCreateRefreshPanel"};
    Control<Button> GuildCreateGuildListBtn{this, "GuildCreateGuildListBtn"};
    Control<Node> GuildCreateGuildListBtnSelect{this, "GuildCreateGuildListBtnSelect"};

    Control<Node> GuildObj{this, "GuildObj"};
    Control<Grid> listTeamMiniPrefabGrid{this, "listTeamMiniPrefabGrid"};
    Controls<TeamMiniPrefab> listTeamMiniPrefab{this, "listTeamMiniPrefab"};

    Control<Node> SearchVerticalObj{this, "SearchVerticalObj"};
    Control<Node> SearchNoOneObj{this, "SearchNoOneObj"};
    Control<Sprite> SearchNoOneSprite{this, "SearchNoOneSprite"};
    Control<Label> SearchNoOneLabel{this, "SearchNoOneLabel"};
    Control<Node> GuildSearchObj{this, "GuildSearchObj"};
    Control<ScrollView> GuildSearchScrollView{this, "GuildSearchScrollView"};
    Control<Grid> S_listTeamMiniPrefabGrid{this, "S_listTeamMiniPrefabGrid"};
    Controls<TeamMiniPrefab> S_listTeamMiniPrefab{this, "S_listTeamMiniPrefab"};
    Control<Button> SearchBtn{this, "SearchBtn"};

    Control<Node> GuildCreateObj{this, "GuildCreateObj"};
    Control<Label> C_GuildCreateBtnTxt{this, "C_GuildCreateBtnTxt"};
    Control<Label> C_GuildTypeLabel{this, "C_GuildTypeLabel"};
    Control<Button> C_ChangeTeamBtn{this, "C_ChangeTeamBtn"};
    Control<Button> C_LeftGuildTypeBtn{this, "C_LeftGuildTypeBtn"};
    Control<Button> C_RightGuildTypeBtn{this, "C_RightGuildTypeBtn"};
    Control<Button> C_LeftGuildNeedLevelBtn{this, "C_LeftGuildNeedLevelBtn"};
    Control<Button> C_RightGuildNeedLevelBtn{this, "C_RightGuildNeedLevelBtn"};
    Control<Button> C_GuildCreateBtn{this, "C_GuildCreateBtn"};

    Control<Node> GuildMainUIObj{this, "GuildMainUIObj"};
    Control<Sprite> GuildMainIcon{this, "GuildMainIcon"};
    Control<Label> GuildMainTxt{this, "GuildMainTxt"};
    Control<Button> TeamInfoBtn{this, "TeamInfoBtn"};
    Control<Button> ToSendBtn{this, "ToSendBtn"};
    Control<Grid> getTiLiGrid{this, "getTiLiGrid"};
    Controls<GuildGetTiLiItem> GuildGetTiLiItemLists{this, "GuildGetTiLiItemLists"};

    GuildNeedLevelStepper needLevel_{{C_GuildNeedLevel, onGuildNeedLeve, onAddGuildNeedLeve, timerGuildNeedLeve},
                                     C_GuildNeedLevelLabel};
};

}  // namespace Tolva
