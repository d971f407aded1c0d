#include "engine/physics/Trigger.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/base/Shutdown.h"

namespace Tolva {
namespace {

// In world units, about a hundredth of a UI unit: rounding must not make touching edges overlap.
constexpr float Slack = 1e-5f;

struct PlacedBody {
    Ref<Collider> collider;
    Rect rect;
};

std::vector<Ref<Trigger>> triggers;
std::vector<PlacedBody> bodies;
const ResetAtShutdown reset{triggers, bodies};

// Heights are rounded so that the bodies of one row compare equal.
std::pair<long, float> ReadingOrder(const PlacedBody& body) {
    return {-std::lround(body.rect.max.y / (100 * Slack)), body.rect.min.x};
}

}  // namespace

TOLVA_COMPONENT(Trigger);

void Trigger::OnEnable() {
    triggers.emplace_back(this);
}

void Trigger::OnDisable() {
    std::erase(triggers, Ref<Trigger>(this));
    contacts_.clear();
}

void Trigger::AddBody(Collider& body) {
    bodies.push_back({body});
}

void Trigger::RemoveBody(Collider& body) {
    std::erase_if(bodies, [&](const PlacedBody& placed) { return placed.collider.Get() == &body; });
    for (const Ref<Trigger>& trigger : triggers) std::erase(trigger->contacts_, Ref<Collider>(body));
}

void Trigger::StepAll() {
    if (triggers.empty()) return;
    for (PlacedBody& body : bodies) body.rect = body.collider->GetWorldRect();
    for (const Ref<Trigger>& trigger : std::vector(triggers)) {
        if (trigger->IsActiveAndEnabled()) trigger->Step();
    }
}

void Trigger::Step() {
    const Rect whole = GetWorldRect();
    const Rect volume{whole.min + Slack, whole.max - Slack};
    std::vector<Ref<Collider>> contacts;
    std::vector<PlacedBody> entries;
    for (const PlacedBody& body : bodies) {
        if (volume.IsEmpty() || body.rect.IsEmpty() || !body.rect.Overlaps(volume)) continue;
        contacts.push_back(body.collider);
        if (std::ranges::count(contacts_, body.collider) == 0) entries.push_back(body);
    }
    contacts_ = std::move(contacts);

    std::ranges::stable_sort(entries, {}, ReadingOrder);
    const auto& components = GetNode().Components();
    for (const PlacedBody& entry : entries) {
        // An earlier entry may have switched this trigger off, or put that body back into its pool.
        if (std::ranges::count(contacts_, entry.collider) == 0) continue;
        for (size_t i = 0; i < components.size(); ++i) {
            Faults::Guard([&] { components[i]->OnTriggerEnter(*entry.collider); });
        }
    }
}

}  // namespace Tolva
