/*
 * Simulates and draws small sprites that an emitter throws out in a burst, at a steady rate, or
 * both. PlaySelf starts the clock, Update first moves and ages the live particles and then emits
 * new ones, and Draw turns each into a quad. Without a trail, positions are in the node's space
 * and follow it; with one, they are in world space from birth, and Emit, Update and Draw must
 * agree on that.
 */
#include "engine/widgets/Particles.h"

#include <cmath>

#include "engine/base/Faults.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"

namespace Tolva {
namespace {

// So that a runaway rate cannot eat the frame.
constexpr size_t MaxLive = 2000;

}  // namespace

TOLVA_COMPONENT(Particles);

void Particles::Play() {
    for (const Ref<Particles>& emitter : GetNode().GetComponentsInChildren<Particles>()) emitter->PlaySelf();
}

void Particles::Stop() {
    for (const Ref<Particles>& emitter : GetNode().GetComponentsInChildren<Particles>()) emitter->StopSelf();
}

// Particles still alive from an earlier run are kept and live out their time beside the new ones.
void Particles::PlaySelf() {
    emitting_ = true;
    emitted_ = 0;
    elapsed_ = 0;
    waiting_ = delay_;
    if (waiting_ <= 0) Begin();
}

void Particles::Begin() {
    waiting_ = 0;
    Emit(burst_);
}

// Clears the picture at once, unlike a duration that runs out, after which the live particles
// finish their lives.
void Particles::StopSelf() {
    emitting_ = false;
    live_.clear();
}

// With no duration, emitting_ stays set after a burst. The test of the rate lets a burst-only
// emitter count as finished once its particles are gone.
bool Particles::IsAlive() const {
    return !live_.empty() || (emitting_ && rate_ > 0);
}

void Particles::SetColor(Color color) {
    tint_ = color;
}

float Particles::Pick(Range range) {
    return range.min == range.max ? range.min : Random::Cosmetic().Between(range.min, range.max);
}

// The keys are spread evenly over the life. With keys 0, 1, 0 and t = 0.75, at is 1.5, so the
// result lies halfway between the second and third key: 0.5. At t = 1 the index is held one short
// of the end, and the mix gives the last key exactly.
float Particles::Sample(const std::vector<float>& keys, float t) {
    if (keys.empty()) return 1;
    if (keys.size() == 1) return keys[0];
    const float at = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    const auto index = std::min(static_cast<size_t>(at), keys.size() - 2);
    return glm::mix(keys[index], keys[index + 1], at - static_cast<float>(index));
}

void Particles::Emit(int count) {
    // A trail lives in world space, so that particles stay behind when the node moves.
    const Affine space = trail_ ? GetNode().GetWorldTransform() : Affine();
    // What the cap cuts off is dropped, not owed: Update has already taken it from emitted_.
    for (int i = 0; i < count && live_.size() < MaxLive; ++i) {
        // The spread is centred on the direction: 90 with a spread of 30 gives headings from 75 to
        // 105 degrees.
        const float heading = glm::radians(direction_ + Pick({-spread_ / 2, spread_ / 2}));
        const Vec2 along(std::cos(heading), std::sin(heading));
        const Vec2 offset =
            Vec2(Pick({-area_.x / 2, area_.x / 2}), Pick({-area_.y / 2, area_.y / 2})) + along * Pick(radius_);
        // The least life of 0.01 keeps Draw from dividing by zero when it takes age over life.
        live_.push_back({.position = space.Point(offset),
                         .velocity = space.Vector(along * Pick(speed_)),
                         .age = 0,
                         .life = std::max(Pick(life_), 0.01f),
                         .size = Pick(startSize_),
                         .angle = Pick(angle_),
                         .spin = Pick(spin_),
                         .color = colors_.size() == 1 ? colors_[0] : Random::Cosmetic().Pick(colors_),
                         .frame = sprites_.size() <= 1 ? 0 : Random::Cosmetic().Range(0, std::ssize(sprites_))});
    }
}

void Particles::Update() {
    const float dt = Time::Delta();
    // A trail's velocities are in world space, so gravity is turned with the node to match them.
    const Vec2 gravity = trail_ ? GetNode().GetWorldTransform().Vector(gravity_) : gravity_;
    std::erase_if(live_, [&](Particle& p) {
        p.age += dt;
        // Held at zero so that a long frame stops a particle instead of reversing it: drag 4 over
        // 0.5 seconds would give a factor of -1.
        p.velocity = (p.velocity + gravity * dt) * std::max(0.0f, 1 - drag_ * dt);
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        return p.age >= p.life;
    });
    // Comes after the movement, so that particles already out go on when emission has ended.
    if (!emitting_) return;
    if (waiting_ > 0) {
        waiting_ -= dt;
        if (waiting_ > 0) return;
        Begin();
    }
    elapsed_ += dt;
    if (duration_ > 0 && elapsed_ >= duration_) emitting_ = false;
    if (rate_ <= 0) return;
    // The fraction is carried over, or a low rate would never emit. At 20 a second and frames of
    // 0.016 seconds, 0.32 is added each time; the fourth frame reaches 1.28, emits one and keeps
    // 0.28.
    emitted_ += rate_ * dt;
    const int due = static_cast<int>(emitted_);
    emitted_ -= static_cast<float>(due);
    Emit(due);
}

void Particles::Draw(Painter& painter, const PlacedNode& placed) {
    if (live_.empty() || sprites_.empty()) return;
    PaintStyle style = StyleOf(tint_, material_, placed);
    style.additive = additive_;
    const Color tint = style.tint;
    for (const Particle& p : live_) {
        const auto& [atlas, name] = sprites_[static_cast<size_t>(p.frame)];
        const ImageFrame* frame = atlas ? atlas->Find(name) : nullptr;
        if (!frame || !frame->page) continue;
        const float t = p.age / p.life;
        const float size = p.size * Sample(sizeOverLife_, t);
        if (size <= 0) continue;
        // The particle's square keeps the sprite's shape; trimmed borders are left out with their share of it.
        const Vec2 half = frame->size / std::max(frame->size.x, frame->size.y) * size * 0.5f;
        // The longer side takes the full size: a 64 by 32 sprite at size 100 has a half of (50,
        // 25). A trim.x of 0.25 then moves the left edge from -50 to -25.
        const Vec2 min = -half + Vec2(frame->trim.x, frame->trim.w) * half * 2.0f;
        const Vec2 max = half - Vec2(frame->trim.z, frame->trim.y) * half * 2.0f;
        // An aligned particle points along its flight, and its own angle and spin are ignored.
        const float angle = align_ ? glm::degrees(std::atan2(p.velocity.y, p.velocity.x)) : p.angle;
        // A trail's position is already in world space, so only the node's scale is still applied,
        // read from the length of its x axis.
        const Affine local = trail_ ? Affine::From(p.position, angle, Vec2(glm::length(placed.world.xAxis)))
                                    : placed.world * Affine::From(p.position, angle, Vec2(1));
        style.tint = tint * p.color * Color(1, 1, 1, Sample(alphaOverLife_, t));
        // The corners run from min.x, min.y, where v is greatest, because v grows downwards in the
        // picture while y grows upwards here.
        painter.Quad(
            *frame->page,
            {local.Point(min), local.Point({max.x, min.y}), local.Point(max), local.Point({min.x, max.y})},
            {Vec2(frame->uvMin.x, frame->uvMax.y), frame->uvMax, Vec2(frame->uvMax.x, frame->uvMin.y), frame->uvMin},
            style);
    }
}

void Particles::Configure(const Attributes& attributes) {
    const auto range = [&](std::string_view name, Range& value) {
        if (const auto vector = attributes.Has(name) ? ParseVector(*attributes.Find(name)) : std::nullopt) {
            // The comma decides, so that "3" means 3 to 3 and "2,5" means 2 to 5.
            const bool two = attributes.Find(name)->find(',') != std::string::npos;
            value = {vector->x, two ? vector->y : vector->x};
        } else if (attributes.Has(name)) {
            attributes.Reject(name, "one number or \"min,max\"");
        }
    };
    const auto keys = [&](std::string_view name, std::vector<float>& value) {
        if (const std::string* text = attributes.Find(name)) {
            value.clear();
            for (const std::string& word : SplitWords(*text)) {
                const auto number = ParseVector(word);
                if (!number) attributes.Reject(name, "numbers between spaces");
                value.push_back(number->x);
            }
        }
    };
    if (const std::string* names = attributes.Find("sprite")) {
        for (const std::string& path : SplitWords(*names)) {
            // The last slash divides atlas from sprite: "a/b/c" is sprite "c" in atlas "a/b".
            const size_t slash = path.rfind('/');
            std::shared_ptr<Atlas> atlas = slash == std::string::npos ? nullptr : Atlas::Load(path.substr(0, slash));
            const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
            if (!atlas || !atlas->Has(name)) Faults::ReportMissing("sprite", path);
            sprites_.emplace_back(std::move(atlas), name);
        }
    }
    if (const std::string* colors = attributes.Find("colors")) {
        colors_.clear();
        for (const std::string& word : SplitWords(*colors)) {
            const auto color = ParseVector(word);
            if (!color) attributes.Reject("colors", "colours between spaces");
            colors_.push_back(*color);
        }
        // Emit picks from this list, so it must not be left empty.
        if (colors_.empty()) colors_.push_back(White);
    }
    range("life", life_);
    range("speed", speed_);
    range("startSize", startSize_);
    range("angle", angle_);
    range("spin", spin_);
    range("radius", radius_);
    attributes.Read("delay", delay_);
    attributes.Read("align", align_);
    attributes.Read("trail", trail_);
    keys("sizeOverLife", sizeOverLife_);
    keys("alphaOverLife", alphaOverLife_);
    attributes.Read("burst", burst_);
    attributes.Read("rate", rate_);
    attributes.Read("duration", duration_);
    attributes.Read("area", area_);
    attributes.Read("direction", direction_);
    attributes.Read("spread", spread_);
    attributes.Read("gravity", gravity_);
    attributes.Read("drag", drag_);
    attributes.Read("auto", auto_);
    attributes.Read("additive", additive_);
    attributes.Read("color", tint_);
}

void Particles::CopyStateFrom(const Component& original) {
    const auto& other = static_cast<const Particles&>(original);
    tint_ = other.tint_;
    material_ = other.material_;
}

// Starts this emitter alone, whereas Play also reaches those below it.
void Particles::OnEnable() {
    if (auto_) PlaySelf();
}

}  // namespace Tolva
