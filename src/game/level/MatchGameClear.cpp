/*
 * Shows the result of a won level and books it in one call to InitGameClearWindow. That call
 * starts the gold count-up, shows the model of a card that belongs to the level or else the plain
 * clear picture, and then gives back stamina, advances the event and stores the clear. The two
 * buttons only raise events, and do so once the window has been filled.
 */
#include "game/level/MatchGameClear.h"

#include "core/Super.h"
#include "core/audio/AudioSeWavManager.h"
#include "core/audio/Music.h"
#include "core/character/Live2DAniManager.h"
#include "core/text/Languages.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "engine/templates/Templates.h"
#include "features/events/ActivityMnager.h"

namespace Tolva {
namespace {

constexpr int CardOrder = 111;
constexpr float CountUpSeconds = 0.8f;

}  // namespace

TOLVA_COMPONENT(MatchGameClear);

void MatchGameClear::InitializeComponent() {
    CloseBtn->SetOnClick(WhileAlive([this] {
        // False until InitGameClearWindow has run, so a press on an unfilled window does nothing.
        if (canEnd) Raise(ClearEvent::Home);
    }));
    NextBtn->SetOnClick(WhileAlive([this] {
        if (canEnd) Raise(ClearEvent::Next, {.IDType = static_cast<int>(_UIMatchType)});
    }));
    LightCirle->SetActive(false);
}

void MatchGameClear::InitGameClearWindow(EnterUIMatchType UIMatchType, int getGold) {
    canEnd = true;
    StartCoroutine(CountUp(getGold));
    _UIMatchType = UIMatchType;
    Global::StopBgm();

    bool unlocked = false;
    for (const auto& card : Global::GetAllCardDataList()) {
        // Compared before LevelClear is called below, so the card is matched against the player's
        // number as it stood before this clear was stored.
        if (card->GetLevel != Player().CurNumber) continue;
        ModelAni->SetAssetBundleName(card->Live2DModelC);
        ModelAni->SetLive2DSort(CardOrder);
        StartCoroutine(ShowLight());
        unlocked = true;
    }
    LevelClearObj->SetActive(!unlocked);

    // The point given back stops at the maximum; stamina that goods took above it stays.
    if (Player().TiLi < Player().GetTiLiMax()) StorageManager::AddRoleTiLi(1, false, false);
    if (ActivityMnager::Current()) ActivityMnager::Current()->ToClearProgress();
    StorageManager::LevelClear(UIMatchType, true);
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudio("level_completed", false);
    Global::SetFilledText(LevelValue, 411, std::to_string(StorageManager::GetLevelProgress(UIMatchType)));
    After(0, [this] { Raise(ClearEvent::HideSkip); });
}

Routine MatchGameClear::CountUp(int gold) {
    // From 0 to the gold of the clear, a step a frame.
    const int frames = static_cast<int>(CountUpSeconds * 60);
    for (int frame = 0; frame <= frames; ++frame) {
        // There are 48 frames, so 120 gold shows 60 at frame 24 and exactly 120 at frame 48.
        // Multiplying before dividing makes the last step land on the full sum, and the 64-bit
        // type keeps a large sum from overflowing.
        NumberAni->SetNumber(static_cast<int64_t>(gold) * frame / frames);
        co_await Wait::NextFrame();
    }
}

Routine MatchGameClear::ShowLight() {
    co_await Wait::Seconds(0.4f);
    LightCirle->SetActive(true);
    Templates::Instantiate("MatchThree/OtherEffect/LevelClear01", ClearObj);
}

}  // namespace Tolva
