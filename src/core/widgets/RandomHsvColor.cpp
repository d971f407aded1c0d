/*
 * Start takes only the hue from the sprite's colour and fixes the other two parts; Update then
 * advances that hue by HueStep whenever more than speed seconds have gathered. The sprite keeps
 * its own colour until the first step.
 */
#include "core/widgets/RandomHsvColor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {

TOLVA_COMPONENT(RandomHsvColor);

Color ColorFromHsv(float h, float s, float v) {
    const float sector = h * 6;
    const float whole = std::floor(sector);
    const float f = sector - whole;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // The remainder of a negative number is negative in C++, hence the 6 added: hue -0.1 falls in
    // sector -1, which becomes 5. Hue 0.5 at saturation 0.5 and value 1 is sector 3, giving (0.5,
    // 1, 1).
    switch (static_cast<int>(whole) % 6 < 0 ? static_cast<int>(whole) % 6 + 6 : static_cast<int>(whole) % 6) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
    }
}

float HueOf(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    // Greys have no hue, and would divide by zero below.
    if (range == 0) return 0;
    float hue = 0;
    if (high == color.r) {
        hue = (color.g - color.b) / range;
    } else if (high == color.g) {
        hue = 2 + (color.b - color.r) / range;
    } else {
        hue = 4 + (color.r - color.g) / range;
    }
    hue /= 6;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    return hue < 0 ? hue + 1 : hue;
}

void RandomHsvColor::Configure(const Attributes& attributes) {
    attributes.Read("speed", speed);
}

void RandomHsvColor::Start() {
    H = HueOf(sprite->GetColor());
    S = 0.5f;
    V = 1;
}

void RandomHsvColor::Update() {
    time += Time::Delta();
    if (time <= speed) return;
    time = 0;
    H += HueStep;
    if (H >= 1) H = 0;
    sprite->SetColor(ColorFromHsv(H, S, V));
}

}  // namespace Tolva
