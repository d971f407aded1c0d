// An emitter of short-lived sprites.
#pragma once

#include "engine/render/Drawable.h"

namespace Tolva {

// Starts whenever its node is activated, unless the template says auto="false".
class Particles final : public Drawable {
public:
    // Play and Stop also reach the emitters below this one.
    void Play();
    // Stops emitting and removes the live particles.
    void Stop();
    bool IsAlive() const;
    void SetColor(Color color);

    void Draw(Painter& painter, const PlacedNode& placed) override;
};

}  // namespace Tolva
