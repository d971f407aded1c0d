/*
 * Decodes the text into code points once, then shows a prefix one longer each time the timer
 * reaches Interval. Both an empty text and the last character end in OnFinish.
 */
#include "core/widgets/NewTypewriterEffect.h"

#include "engine/base/Strings.h"
#include "engine/scene/Time.h"

namespace Tolva {

TOLVA_COMPONENT(NewTypewriterEffect);

void NewTypewriterEffect::InitializeComponent() {
    TextLabel = GetComponent<Label>();
}

void NewTypewriterEffect::StartChat(std::string txt) {
    CurTime = 0;
    CurPos = 0;
    isActiveOJBK = true;
    TempTest = DecodeUtf8(txt);
    TextLabel->SetText("");
    if (TempTest.empty()) OnFinish();
}

void NewTypewriterEffect::Update() {
    if (!isActiveOJBK) return;
    CurTime += Time::Delta();
    if (Interval > CurTime) return;
    // Drops the surplus time, so a long frame still reveals a single character.
    CurTime = 0;
    ++CurPos;
    TextLabel->SetText(EncodeUtf8(std::u32string_view(TempTest).substr(0, CurPos)));
    if (CurPos >= std::ssize(TempTest)) OnFinish();
}

void NewTypewriterEffect::OnFinish() {
    // Stops before raising the event, so a handler that starts another text is not stopped by this
    // one.
    OnStop();
    TextLabel->SetText(EncodeUtf8(TempTest));
    Raise(TypewriterEvent::Finished);
}

void NewTypewriterEffect::OnStop() {
    isActiveOJBK = false;
    CurTime = 0;
    CurPos = 0;
}

}  // namespace Tolva
