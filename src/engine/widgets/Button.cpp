/*
 * Passes pointer events on to the installed handlers and animates the node's scale on press and
 * release. The scale at rest is kept from the first press until the spring back ends, and one
 * routine at a time moves the scale. The sound player and the usual sound are shared by all
 * buttons and dropped at shutdown.
 */
#include "engine/widgets/Button.h"

#include "engine/anim/Ease.h"
#include "engine/base/Shutdown.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"

namespace Tolva {
namespace {

constexpr float PressSeconds = 0.07f;
constexpr float ReleaseSeconds = 0.25f;

std::function<void(const std::string&)> playSound;
std::string usualSound;
const ResetAtShutdown reset{playSound, usualSound};

// Starts one step in, so the first call already moves the node, and ends on exactly `to`, whatever
// the last fraction was.
Routine ScaleTo(Node& node, Vec2 to, float seconds, Ease ease) {
    const Vec2 from = node.GetLocalScale();
    for (float time = Time::Step; time < seconds; time += Time::Step) {
        node.SetLocalScale(glm::mix(from, to, Evaluate(ease, time / seconds)));
        co_await Wait::NextFrame();
    }
    node.SetLocalScale(to);
}

}  // namespace

TOLVA_COMPONENT(Button);

void Button::SetSoundPlayer(std::function<void(const std::string&)> player, std::string defaultSound) {
    playSound = std::move(player);
    usualSound = std::move(defaultSound);
}

void Button::Configure(const Attributes& attributes) {
    GetNode().Need<Collider>();
    attributes.Read("squash", squash_);
    if (const std::string* sound = attributes.Find("sound")) sound_ = *sound;
}

void Button::OnDisable() {
    squashing_.Stop();
    // Restores the scale at once, since the stopped routine no longer will. Emptying restScale_
    // makes Squash ignore a release that follows.
    if (const auto scale = std::exchange(restScale_, std::nullopt)) GetNode().SetLocalScale(*scale);
}

void Button::Squash(bool isDown) {
    if (squash_ == 1 || (!isDown && !restScale_)) return;
    // A press during the spring back keeps the stored scale. Taking the current one, say 0.97 on
    // the way to 1, would shrink the button a little more each time.
    if (!restScale_) restScale_ = GetNode().GetLocalScale();
    squashing_.Stop();
    squashing_ = StartCoroutine([this, isDown]() -> Routine {
        if (isDown) {
            co_await ScaleTo(GetNode(), *restScale_ * squash_, PressSeconds, Ease::OutQuad);
        } else {
            co_await ScaleTo(GetNode(), *restScale_, ReleaseSeconds, Ease::OutBack);
            restScale_.reset();
        }
    });
}

void Button::OnPress(bool isDown) {
    // A release goes through regardless, so a button switched off while held still springs back.
    if (isDown && !interactable_) return;
    Squash(isDown);
    if (const auto handler = onPress_) handler(isDown);
}

void Button::OnClick() {
    // The handler runs from a copy, because it may replace itself through SetOnClick while
    // running.
    const auto handler = onClick_;
    if (!interactable_ || !handler) return;
    // An empty sound_ set by the template means silence; an unset one falls back to the usual
    // sound.
    if (const std::string& sound = sound_ ? *sound_ : usualSound; playSound && !sound.empty()) playSound(sound);
    handler();
}

void Button::OnDrag(Vec2 delta) {
    if (const auto handler = onDrag_; handler && interactable_) handler(delta);
}

void Button::OnHover(bool isOver) {
    if (const auto handler = onHover_) handler(isOver);
}

}  // namespace Tolva
