/*
 * Shows the state of a level around the board and turns button taps into calls on the board, its
 * outcome or the sound volumes. InitMatchManagerUI has to run first, since it stores board_ and
 * binds the buttons. For the sounds, Remember stores the volume to return to, the SetIs methods
 * keep flag and icon in step, and Toggle applies the change. ShowCardUnLock holds the board
 * through flags in its Flow until WaitClear releases them.
 */
#include "board/screen/MatchScreen.h"

#include <algorithm>

#include "board/BoardEvent.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/MatchCollectItem.h"
#include "board/play/LevelOutcome.h"
#include "core/audio/Music.h"
#include "core/ui/Pictures.h"
#include "data/levels/MatchData.h"
#include "data/settings/GameSettingData.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Grid.h"

namespace Tolva {
namespace {

constexpr std::string_view TitleFolder = "Texture/UITexture/";
// Indexed by difficulty, upper bar first. A difficulty outside the table leaves the bars as the
// template has them.
constexpr std::string_view TitleBars[][2] = {
    {"green-up", "green-down"}, {"red-up", "red-down"}, {"purple-up", "purple-down"}};
// Counters shrink when three or more share the row.
constexpr float CrowdedCounterScale = 0.8f;
constexpr size_t CrowdedCounters = 3;
// The counters stand on the cream inside the goal panel's gold frame, which is 23 UI units on each side.
constexpr float GoalPanelFrame = 30;
constexpr float PopScale = 1.25f;
constexpr float PopSeconds = 0.12f;

// Points to the global reference rather than to the source itself, so a source that is assigned or
// replaced later is still the one that gets switched.
struct SoundSwitch {
    std::string_view preference;
    Ref<AudioSource>* source;
};

void Toggle(bool on, const SoundSwitch& sound) {
    // Without a source nothing is changed and no settings are stored, though the caller has
    // already flipped its flag and icon.
    if (!*sound.source) return;
    (*sound.source)->SetVolume(on ? Preferences::GetFloat(sound.preference, 0) : 0);
    Global::SetGameSettingData();
}

// Remembers the volume to go back to when the switch comes on, or full volume when the sound is off now.
bool Remember(const SoundSwitch& sound) {
    // A missing source counts as volume 1, so its switch starts as on. A volume of 0.6 is stored
    // as 0.6 and comes back after off and on; a volume of 0 is stored as 1 and the switch starts
    // as off.
    const float volume = *sound.source ? (*sound.source)->GetVolume() : 1;
    Preferences::SetFloat(sound.preference, volume != 0 ? volume : 1);
    return volume != 0;
}

const SoundSwitch Music{"LastBgmAudioSource", &Global::BgmAudioSource};
const SoundSwitch Effects{"LastSeAudioSource", &Global::SeAudioSource};
const SoundSwitch Voice{"LastLive2DAudioSource", &Global::Live2DAudioSource};

}  // namespace

TOLVA_COMPONENT(MatchScreen);

void MatchScreen::InitMatchManagerUI(MatchManager& board, int difficulty) {
    board_ = &board;
    if (difficulty >= 0 && difficulty < static_cast<int>(std::size(TitleBars))) {
        if (UpTitleBg) Global::GetTexture2D1(UpTitleBg, TitleBars[difficulty][0], TitleFolder);
        if (DownTitleBg) Global::GetTexture2D1(DownTitleBg, TitleBars[difficulty][1], TitleFolder);
    }
    SkipObj->SetActive(false);
    MenuSideObj->SetActive(false);
    SkipBtn->SetOnClick(WhileAlive([this] { board_->Outcome().Skip(); }));
    // The gear, the gear that stands over it while the menu is open, and the backdrop around the menu.
    const auto menu = WhileAlive([this] { MenuSideObj->SetActive(!MenuSideObj->IsActiveSelf()); });
    for (Button* toggle : {MenuBtn.Get(), MenuBtnbg.Get(), MenuBtn1.Get()}) toggle->SetOnClick(menu);
    CloseBtn->SetOnClick(WhileAlive([this] { board_->Raise(BoardEvent::Quit); }));
    BindSoundSwitches();
}

// The SetIs calls here only bring flags and icons in line with the current volumes; the volumes
// themselves change in the click handlers, through Toggle.
void MatchScreen::BindSoundSwitches() {
    SetIsLive2d(Remember(Voice));
    SetIsSe(Remember(Effects));
    SetIsBgm(Remember(Music));
    BgmSongBtn->SetOnClick(WhileAlive([this] {
        SetIsBgm(!isbgm);
        Toggle(isbgm, Music);
    }));
    SeSongBtn->SetOnClick(WhileAlive([this] {
        SetIsSe(!Isse);
        Toggle(Isse, Effects);
    }));
    Live2dSongBtn->SetOnClick(WhileAlive([this] {
        SetIsLive2d(!Islive2d);
        Toggle(Islive2d, Voice);
    }));
}

void MatchScreen::SetIsBgm(bool value) {
    isbgm = value;
    // The icon marks the sound as off, hence the inverted value; the other two switches do the
    // same.
    BgmLuck->SetActive(!value);
}

void MatchScreen::SetIsSe(bool value) {
    Isse = value;
    SeLuck->SetActive(!value);
}

void MatchScreen::SetIsLive2d(bool value) {
    Islive2d = value;
    Live2dLuck->SetActive(!value);
}

// Needs at least one counter in the template, because further ones are cloned from the first.
// Clones are kept, so a later call with a smaller count hides them and a larger one shows them
// again.
std::vector<Ref<MatchCollectItem>> MatchScreen::GoalCounters(size_t count) {
    while (CollectItems.size() < count) CollectItems.push_back(Clone(CollectItems.front(), ColGrid));
    std::vector<Ref<MatchCollectItem>> shown;
    for (size_t i = 0; i < CollectItems.size(); ++i) {
        CollectItems[i]->SetActive(i < count);
        // Two counters stand at full size, three or more at 0.8.
        CollectItems[i]->SetLocalScale(count < CrowdedCounters ? 1 : CrowdedCounterScale);
        if (i < count) shown.push_back(CollectItems[i]);
    }
    if (const Ref<Grid> grid = ColGrid->GetComponent<Grid>()) {
        // Taken once, before the width is first narrowed. Reading it on a later call would take
        // the narrowed width for the full one, and the cells could never widen again.
        if (fullGoalCell_ == 0) fullGoalCell_ = grid->cellSize.x;
        // Many counters share the panel's width; the grid stands at its middle.
        const float room = GoalPanel->GetSize().x - 2 * GoalPanelFrame;
        // With a panel 500 wide the room is 500 - 60 = 440, so four counters get at most 110 each.
        // A count of 0 is divided as 1.
        grid->cellSize.x = std::min(fullGoalCell_, room / static_cast<float>(std::max<size_t>(count, 1)));
        grid->centerX = true;
        grid->Reposition();
    }
    return shown;
}

void MatchScreen::ShowLimit(int levelType) {
    // A kind of level that the game does not know shows neither.
    StepLabel->SetActive(levelType == LevelMode::Moves || levelType == LevelMode::Gold);
    TimeStepLabel->SetActive(levelType == LevelMode::Time);
}

void MatchScreen::Pop(Label& label) {
    // A pop may still be running when the next change comes. Ending it and going back to scale 1
    // keeps the new one from starting at, and returning to, a half-grown size.
    stepPop_.Kill();
    label.SetLocalScale(1);
    // Two loops, out and back: 0.12 seconds up to 1.25 and 0.12 seconds down to 1.
    stepPop_ = Tweens().Scale(label.GetNode(), PopScale, PopSeconds).SetLoops(2, LoopType::Yoyo);
}

void MatchScreen::ShowMoves(int moves) {
    StepLabel->SetNumber(moves);
    Pop(*StepLabel);
}

void MatchScreen::ShowSeconds(int seconds) {
    TimeStepLabel->SetNumber(seconds);
}

void MatchScreen::HideMenuSide() {
    MenuSideObj->SetActive(false);
}

void MatchScreen::ShowSkipObj() {
    SkipObj->SetActive(true);
}

void MatchScreen::HideSkipObj() {
    SkipObj->SetActive(false);
}

Vec2 MatchScreen::StepWorldPosition() const {
    return StepObj->GetPosition();
}

void MatchScreen::RefreshMainBg(int cardid) {
    // Ids outside 4 to 8, including 0 and negative ones, get the first background.
    const std::string_view name = cardid >= 4 && cardid <= 6   ? "cardbg002"
                                  : cardid >= 7 && cardid <= 8 ? "cardbg003"
                                                               : "cardbg001";
    Global::ShowPictureByName(TextureBg, name, "Texture/MapBg/");
}

void MatchScreen::ShowCardUnLock(std::string_view cardname) {
    // Set together with CanCardUnLuck further down; WaitClear has to clear both, or the board
    // stays held.
    board_->Flow.StopUpdate = true;
    MasksCardObj->SetActive(true);
    const Ref<Node> card = Templates::Instantiate(MatchTools::GetMatchItemResourcesObj(cardname), MasksObj);
    board_->Flow.CanCardUnLuck = true;
    StartCoroutine(WaitClear(card));
}

Routine MatchScreen::WaitClear(Ref<Node> card) {
    const Ref<Animator> clip = card ? card->GetComponentInChildren<Animator>() : nullptr;
    // Goes on after 60% of the clip, so a clip of 2 seconds holds the board for 1.2. Without a
    // card or a "Clear" state only the one-frame wait below remains.
    if (clip && clip->HasState("Clear")) co_await Wait::Seconds(0.6f * clip->GetClipLength("Clear"));
    co_await Wait::NextFrame();
    board_->Flow.StopUpdate = false;
    // Checked again because the card may have gone during the wait.
    if (card) card->Destroy();
    MasksCardObj->SetActive(false);
    board_->Flow.CanCardUnLuck = false;
}

void MatchScreen::ShowUIMidAni(std::string_view ani) {
    // The animator is optional in the template, and a name without a state is ignored.
    if (MatchManager_UIAni && MatchManager_UIAni->HasState(ani)) MatchManager_UIAni->Play(ani);
}

}  // namespace Tolva
