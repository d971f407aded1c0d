#include "game/home/GameMainUI.h"

#include "game/home/CardPage.h"
#include "game/home/GuildTab.h"
#include "game/home/MainView.h"
#include "game/home/RankTab.h"
#include "game/home/TabBar.h"
#include "game/home/UIMoveItem.h"

namespace Tolva {

GameMainUI::GameMainUI() = default;
GameMainUI::~GameMainUI() = default;

void GameMainUI::InitializeComponent() {}
void GameMainUI::OnEnable() {}

}  // namespace Tolva
