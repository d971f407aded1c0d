// Turns a sprite's hue round the colour wheel in small steps, at half saturation and full brightness.
#pragma once

#include "engine/scene/Control.h"

namespace Tolva {

class Sprite;

// Template: on or above a Sprite; speed="0.01" seconds a step.
class RandomHsvColor final : public Component {
public:
    static constexpr float HueStep = 0.01f;

    float speed = 0.01f;
    float GetHue() const { return H; }

    void Configure(const Attributes& attributes) override;
    void Start() override;
    void Update() override;

private:
    Control<Sprite> sprite{this};
    float H = 0;
    float S = 0.5f;
    float V = 1;
    float time = 0;
};

// Hue, saturation and value from 0 to 1; values outside are not clamped.
Color ColorFromHsv(float h, float s, float v);
float HueOf(Color color);

}  // namespace Tolva
