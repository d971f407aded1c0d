// Turns presses on its node's collider (added when missing) into handlers, with a squash and a click sound.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/PointerListener.h"
#include "engine/scene/Node.h"

namespace Tolva {

// Template: squash="1" for none (default 0.92), sound="name" ("" is silent). Setting a handler replaces the last one.
class Button final : public Component, public PointerListener {
public:
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void SetOnPress(std::function<void(bool isDown)> handler) { onPress_ = std::move(handler); }
    void SetOnDrag(std::function<void(Vec2 worldDelta)> handler) { onDrag_ = std::move(handler); }
    void SetOnHover(std::function<void(bool isOver)> handler) { onHover_ = std::move(handler); }

    // A button that is not interactable still blocks the pointer.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // Installs what plays a button's sound, and the sound of buttons that name none.
    static void SetSoundPlayer(std::function<void(const std::string& sound)> player, std::string defaultSound);

    void Configure(const Attributes& attributes) override;
    void OnDisable() override;
    void OnPress(bool isDown) override;
    void OnClick() override;
    void OnDrag(Vec2 delta) override;
    void OnHover(bool isOver) override;

private:
    void Squash(bool isDown);

    std::function<void()> onClick_;
    std::function<void(bool)> onPress_;
    std::function<void(Vec2)> onDrag_;
    std::function<void(bool)> onHover_;
    std::optional<std::string> sound_;
    std::optional<Vec2> restScale_;  // Set while the button is squashed or springing back.
    RoutineHandle squashing_;
    float squash_ = 0.92f;
    bool interactable_ = true;
};

}  // namespace Tolva
