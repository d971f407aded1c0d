/*
 * Runs the first home screen as a timed chain. RefreshLive2D shows the partner and starts a clock,
 * Update pops the speech bubble up after one second, the end of that tween starts the typing
 * routine, and the routine shows MaskPlay once its repeats are done. The clock, its two flags and
 * the repeat count carry the state between these steps.
 */
#include "game/home/NewGameMainUI.h"

#include "core/audio/CharacterVoice.h"
#include "core/audio/Music.h"
#include "core/character/Live2DAniManager.h"
#include "engine/anim/Tween.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "game/home/Partner.h"
#include "game/home/UIMoveItem.h"

namespace Tolva {
namespace {

// Babble in the partner's own tongue, before the player knows a word of it.
constexpr std::string_view Line = "…￠￡⊃∉…パ％⊆＃∅…ズ⊗∪∩⊕∉∋∈⊅…ル⊆⊄⊂!?";
constexpr float LetterSeconds = 0.05f;
constexpr int Repeats = 3;

}  // namespace

TOLVA_COMPONENT(NewGameMainUI);

void NewGameMainUI::InitializeComponent() {
    RaiseOnClick(PlayBtn, FirstHomeEvent::Play);
    MaskPlay->SetActive(false);
    QiPaoObj->SetActive(false);
    RefreshLive2D();
}

void NewGameMainUI::OnEnable() {
    Global::CommonBgmPlay("Home");
}

void NewGameMainUI::RefreshLive2D() {
    if (const auto partner = PartnerCard()) {
        if (const auto row = Global::GetCardDataVO(partner->ID)) {
            cd = row;
            ShowCardCharacter(*ModelAni, row, partner->isAnimal != 0 ? 1 : 0);
            CardMoveItem->SetIsShow(true);
        }
    }
    canTime = true;
    canqipao = false;
    time = 0;
}

void NewGameMainUI::Update() {
    if (!canTime) return;
    time += Time::Delta();
    if (time >= 1 && !canqipao) {
        canqipao = true;
        QiPaoObj->SetLocalScale(0);
        Tweens().Scale(QiPaoObj, 1, 0.6f).SetEase(Ease::OutBack).OnComplete([this] { StartLine(); });
        QiPaoObj->SetActive(true);
    }
    // Comes after the bubble's check, so one long frame that jumps past 3 seconds still opens the
    // bubble before the clock stops.
    if (time >= 3) canTime = false;
}

void NewGameMainUI::StartLine() {
    // Two routines at once would write to the same label and both raise count.
    typing_.Stop();
    typing_ = StartCoroutine(TypeLine());
}

Routine NewGameMainUI::TypeLine() {
    // Decoded so that each step adds a whole character, never part of a multi-byte one.
    const std::u32string letters = DecodeUtf8(Line);
    while (count < Repeats) {
        typeeffect->SetText("");
        CharacterVoice::Speak(ModelAni->GetAssetBundleName(), "Talk");
        for (size_t shown = 1; shown <= letters.size(); ++shown) {
            co_await Wait::Seconds(LetterSeconds);
            typeeffect->SetText(EncodeUtf8(std::u32string_view(letters).substr(0, shown)));
        }
        ++count;
    }
    MaskPlay->SetActive(true);
}

}  // namespace Tolva
