// An emitter of short-lived sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Tolva {

class Atlas;
struct ImageFrame;

// Starts whenever its node is activated, unless the template says auto="false". Template: sprite="Atlas/a Atlas/b",
// burst (particles at the start), rate (a second), duration (of emitting, seconds; 0 forever), delay, area="w,h",
// radius, life="min,max", speed, direction (degrees), spread, gravity="x,y", drag, startSize, angle, spin,
// colors="#a #b", sizeOverLife="0 1 0" and alphaOverLife (keys spread evenly over the life), additive, align (turns
// along the flight) and trail (particles stay where they were born when the node moves).
class Particles final : public Drawable {
public:
    // Play and Stop also reach the emitters below this one.
    void Play();
    // Stops emitting and removes the live particles.
    void Stop();
    bool IsAlive() const;
    void SetColor(Color color);
    int CountLive() const { return static_cast<int>(live_.size()); }
    Material& GetMaterial() { return material_; }

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;
    void OnEnable() override;
    void Update() override;
    void Draw(Painter& painter, const PlacedNode& placed) override;

private:
    struct Range {
        float min = 0, max = 0;
    };
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin;
        Color color;
        int frame;
    };

    void PlaySelf();
    void StopSelf();
    void Emit(int count);
    void Begin();
    static float Pick(Range range);
    static float Sample(const std::vector<float>& keys, float t);

    std::vector<std::pair<std::shared_ptr<Atlas>, std::string>> sprites_;
    std::vector<Color> colors_{White};
    std::vector<float> sizeOverLife_;
    std::vector<float> alphaOverLife_{1, 1, 0};
    std::vector<Particle> live_;
    Material material_;
    Color tint_ = White;
    Vec2 area_{0, 0};
    Vec2 gravity_{0, 0};
    Range life_{1, 1}, speed_{100, 100}, startSize_{32, 32}, angle_{0, 0}, spin_{0, 0}, radius_{0, 0};
    float direction_ = 90, spread_ = 360, drag_ = 0, rate_ = 0, duration_ = 0, delay_ = 0;
    float emitted_ = 0, elapsed_ = 0, waiting_ = 0;
    int burst_ = 0;
    bool auto_ = true, additive_ = false, align_ = false, trail_ = false, emitting_ = false;
};

}  // namespace Tolva
