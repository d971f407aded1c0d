// The home screen's ranking tab: the players, with the player's own row above them, and the guilds, each in a
// recycling list of eight rows; a tap on a guild opens a small popup that leads to its page.
#pragma once

#include <vector>

#include "game/home/HomePage.h"
#include "net/records/HostRecords.h"

namespace Tolva {

class LoopScrollView;
class RankGuildMiniPrefab;
class RankPlayerMiniPrefab;
class UIMoveItem;

class RankTab final : public HomePage {
public:
    static constexpr size_t PoolRows = 8;

    // Back from a guild's page that was opened here.
    void ShowRank();
    void SelectRankWindow(const std::vector<RankPlayerMiniData>& list);
    void RefreshRankPlayerList(const std::vector<RankPlayerMiniData>& list);
    void RefreshRankGuildList(const std::vector<RankGuildMiniData>& list);
    // Shows the popup at the pointer, for that guild.
    void SetOnClickRankGuildPrefab(int guildId);

    bool IsPlayerListShown() const;
    bool IsGuildListShown() const;

    std::vector<RankPlayerMiniData> listRankPlayerMiniData;
    std::vector<RankGuildMiniData> listRankGuildrMiniData;

private:
    void Awake() override;
    void OnDisable() override;
    void EnterView();

    Control<Button> RankPlayerBtn{this, "RankPlayerBtn"};
    Control<Node> RankPlayerBtnObj{this, "RankPlayerBtnObj"};
    Control<Button> RankGuildBtn{this, "RankGuildBtn"};
    Control<Node> RankGuildBtnObj{this, "RankGuildBtnObj"};
    Control<Node> OnClickRankGuildPrefab{this, "OnClickRankGuildPrefab"};
    Control<Button> OnClickSelectGuildBtbn{this, "OnClickSelectGuildBtbn"};
    Control<Button> OnClickSelectGuildCloseBtbn{this, "OnClickSelectGuildCloseBtbn"};
    Control<Node> RankPlayerListObj{this, "RankPlayerListObj"};
    Control<RankPlayerMiniPrefab> MyRankPlayerMiniPrefab{this, "MyRankPlayerMiniPrefab"};
    Control<UIMoveItem> MyRankSlide{this, "MyRankPlayerMiniPrefab"};
    Control<LoopScrollView> RankPlayerLoopScrollView{this, "RankPlayerLoopScrollView"};
    Control<Grid> listRankPlayerGrid{this, "listRankPlayerGrid"};
    Controls<RankPlayerMiniPrefab> listRankPlayerMiniPrefab{this, "listRankPlayerMiniPrefab"};
    Control<Node> RankGuildsListObj{this, "RankGuildsListObj"};
    Control<LoopScrollView> RankGuildLoopScrollView{this, "RankGuildLoopScrollView"};
    Control<Grid> listRankGuildGrid{this, "listRankGuildGrid"};
    Controls<RankGuildMiniPrefab> listRankGuildMiniPrefab{this, "listRankGuildMiniPrefab"};

    int popupGuildId_ = 0;
};

}  // namespace Tolva
