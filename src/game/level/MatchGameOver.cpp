/*
 * Offers more moves for gold when a level is lost, or giving up. InitGameOverWindow picks the
 * offer by the number of continues used, keeps its price in ReviceGold and fills the labels;
 * RefreshWindow can then be called alone to redraw the price and the player's gold. No gold is
 * spent here: the continue button raises an event that carries the price.
 */
#include "game/level/MatchGameOver.h"

#include <algorithm>

#include "core/audio/AudioSeWavManager.h"
#include "core/audio/Music.h"
#include "core/text/GoldText.h"
#include "core/text/Languages.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "engine/audio/AudioSource.h"

namespace Tolva {
namespace {

struct ContinueOffer {
    int price;
    float movesX, rightX;  // Where the two labels stand, to leave room for the bonus icons.
    int bonusIcons;
};

// By the continues already used; from the fourth on the price stays.
ContinueOffer OfferFor(int reviveCount) {
    // A count of 1 gives 1900 gold and one bonus icon; a count of 5 is clamped to 3 and gives 3900
    // and three icons. A negative count gets the first offer.
    constexpr ContinueOffer Offers[] = {
        {900, -8, 0, 0}, {1900, -68, 60, 1}, {2900, -128, 120, 2}, {3900, -188, 180, 3}};
    return Offers[std::clamp(reviveCount, 0, 3)];
}

}  // namespace

TOLVA_COMPONENT(MatchGameOver);

void MatchGameOver::InitializeComponent() {
    RaiseOnClick(ResetBtn, OverEvent::GiveUp);
    // The price is read at the press, not when the handler is set, since InitGameOverWindow fills
    // it in later.
    ReviveBtn->SetOnClick(WhileAlive([this] { Raise(OverEvent::Continue, {.IDType = ReviceGold}); }));
}

void MatchGameOver::InitGameOverWindow(EnterUIMatchType UIMatchType, int reviveCount) {
    // On the first level there is nothing to continue for.
    const bool first = Player().CurNumber == 1;
    ReviveBtn->SetActive(!first);
    if (first) ResetBtn->SetLocalPosition({0, ResetBtn->GetLocalPosition().y});
    // This control is optional, so it has to be tested before use.
    if (rewardSlider) rewardSlider->SetActive(false);
    isEnd = false;
    _uiMatchType = UIMatchType;
    if (Global::BgmAudioSource) Global::BgmAudioSource->Stop();

    goldLabel->SetText(FormatGold(Player().Gold));
    Global::GetLanguagesStr(LeftReviveLabel, 6368);
    ReviveLabelValue->SetText(fmt::format("+{}", StorageManager::GetLevelFailStep()));
    Global::GetLanguagesStr(RightReviveLabel, 6369);

    const ContinueOffer offer = OfferFor(reviveCount);
    // Set before the button text and RefreshWindow below, which both read the price from this
    // field.
    ReviceGold = offer.price;
    ReviveLabelValue->SetLocalPosition({offer.movesX, 12});
    RightReviveLabel->SetLocalPosition({offer.rightX, 0});
    for (size_t i = 0; i < AddGoodLists.size(); ++i) AddGoodLists[i]->SetActive(static_cast<int>(i) < offer.bonusIcons);
    AddGoodGrid->Reposition();

    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudio("level_failed", false);
    Global::SetFilledText(LevelValue, 411, std::to_string(StorageManager::GetLevelProgress(UIMatchType)));
    Global::GetLanguagesStr(ResetBtnLabel, 401);
    Global::SetFilledText(ReviveBtnLabel, 402, std::to_string(ReviceGold));
    Global::SetFilledText(ReviceLabel, 403, std::to_string(reviveCount));
    RefreshWindow();
}

void MatchGameOver::RefreshWindow() {
    ReviceGoldLabel->SetText(std::to_string(ReviceGold));
    // Gold equal to the price is enough: at a price of 1900, 1900 gold shows white and 1899 red.
    // Only the colour changes; the continue button is not switched off.
    ReviceGoldLabel->SetColor(Player().Gold >= ReviceGold ? White : Color(1, 0, 0, 1));
    ReviceGoldLabel->SetActive(true);
    goldLabel->SetText(FormatGold(Player().Gold));
}

void MatchGameOver::ReturnWinodow() {
    if (isEnd) Raise(OverEvent::GiveUp);
}

}  // namespace Tolva
