// The frame of the home screen: the background, the partner, the tab bar, and the pages that take turns in it.
#pragma once

#include "core/ui/UserControl.h"
#include "game/home/GameMainType.h"
#include "game/home/HomeEvent.h"

namespace Tolva {

class CardPage;
class GuildTab;
class Live2DAniManager;
class MainTitleUI;
class MainView;
class RankTab;
class TabBar;
class UIMoveItem;

// What fills the frame. Bare leaves only the background and the tab bar, for a window to lie over.
enum class HomeView { Bare, Main, Cards, CardsLocked, Guild, GuildLocked, Ranking };

class GameMainUI final : public UserControl {
public:
    GameMainUI();
    ~GameMainUI() override;

    // Shows one page and hides the others.
    void ShowView(HomeView view);
    // Sets CurUIType and gives the tab bar its look.
    void EnterState(GameMainType state);
    void CheckLowerBg();

    // Does nothing while the main view is up.
    void SelectMainWindow();
    // 0 is the partner.
    void SelectCardWindow(int cardId);
    void SelectCardLuckWindow();
    void SelectGuildLuckWindow();
    void SelectShopWindow();
    void HideGameMainUI();
    // The back key.
    void ReturnMain();

    void UpdatePlayerState();
    void RefreshGameMainUI();
    void RefreshHeadFrame();
    // Rebuilds the event icons; `isMove` slides them in.
    void RefreshActivityObj(bool isMove);
    void InitLive2D();
    // The guides that follow a clear: to the card tab, and to the expedition.
    void ShowNewCardHint();
    void ShowExpeditionHint();

    GameMainType CurUIType = GameMainType::None;
    // Empty while another bar is on screen.
    Ref<MainTitleUI> maintitleui;

    Control<MainView> mainView{this};
    Control<CardPage> cardPage{this};
    Control<GuildTab> guildTab{this};
    Control<RankTab> rankTab{this};
    Control<Node> Upper{this, "Upper"};
    Control<Node> LowerPanel{this, "LowerPanel"};
    // Holds the character view that the main view and the card page share.
    Control<Node> Character{this, "Character"};
    Control<Live2DAniManager> ModelAni{this, "ModelAni"};

private:
    void InitializeComponent() override;
    void OnEnable() override;

    Control<TabBar> tabBar_{this};
    Control<Node> TitleUpPlayer{this, "TitleUpPlayer"};
    Control<Node> TextureBgObj{this, "TextureBgObj"};
    Control<UIMoveItem> CardLuckObj{this, "CardLuckObj"};
    Control<UIMoveItem> GuildLuckObj{this, "GuildLuckObj"};
};

}  // namespace Tolva
