/*
 * Plays clips by binding their tracks to channels, each of which stands for one property of one
 * node. Switch decides which channels the new clip takes, which ones fade out and which go back at
 * once, and records where the fades start. Show relies on that record, so it follows a Switch to
 * the same clip and writes the blended values for a time and a weight. A channel remembers the
 * value it found when it was taken and writes it back on release. Clips share channels, so a layer
 * number on the channel tells whose clip took it last.
 */
#include "engine/anim/Pose.h"

#include "engine/base/Faults.h"
#include "engine/physics/Trigger.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {
namespace {

using Property = AnimatedProperty;

// Nothing for a property of the node itself; an empty Ref when the node lacks the component.
std::optional<Ref<Component>> PartFor(const Node& node, AnimatedProperty property) {
    switch (property) {
    case Property::Color:
    case Property::Size:
    case Property::Dissolve: return node.GetComponent<Widget>();
    case Property::Fill: return node.GetComponent<ImageWidget>();
    case Property::Sprite: return node.GetComponent<Sprite>();
    case Property::BoxSize:
    case Property::BoxCenter:
    case Property::BoxOn:
        // A trigger is preferred to a plain box when the node has both.
        return node.GetComponent<Trigger>() ? Ref<Box>(node.GetComponent<Trigger>()) : node.GetComponent<Box>();
    default: return std::nullopt;
    }
}

template <class T>
T& As(const Ref<Component>& part) {
    // The cast is unchecked. It relies on PartFor having picked a component that fits the
    // property.
    return static_cast<T&>(*part);
}

}  // namespace

Vec4 Pose::Channel::Read() const {
    switch (property) {
    case Property::Position:
    case Property::Offset: return {node->GetLocalPosition(), 0, 0};
    // A single number fills all four components, and Write takes it back from x.
    case Property::X: return Vec4(node->GetLocalPosition().x);
    case Property::Y: return Vec4(node->GetLocalPosition().y);
    case Property::Scale: return {node->GetLocalScale(), 0, 0};
    case Property::Rotation: return Vec4(node->GetRotation());
    case Property::Alpha: return Vec4(node->GetAlpha());
    case Property::Color: return As<Widget>(part).GetColor();
    case Property::Size: return {As<Widget>(part).GetSize(), 0, 0};
    case Property::Fill: return Vec4(As<ImageWidget>(part).GetFillAmount());
    case Property::BoxSize: return {As<Box>(part).GetSize(), 0, 0};
    case Property::BoxCenter: return {As<Box>(part).GetCenter(), 0, 0};
    case Property::Depth: return Vec4(node->GetDepth());
    case Property::Active: return Vec4(node->IsActiveSelf());
    case Property::BoxOn: return Vec4(part->IsEnabled());
    // Sprite and Dissolve end up here. A sprite's name is kept apart in restSprite, and Dissolve
    // has 0 as its rest value.
    default: return Vec4(0);
    }
}

void Pose::Channel::Write(Vec4 value) const {
    switch (property) {
    case Property::Position:
    case Property::Offset: return node->SetLocalPosition(value);
    case Property::X: return node->SetLocalX(value.x);
    case Property::Y: return node->SetLocalY(value.x);
    case Property::Scale: return node->SetLocalScale(Vec2(value));
    case Property::Rotation: return node->SetRotation(value.x);
    case Property::Alpha: return node->SetAlpha(glm::clamp(value.x, 0.0f, 1.0f));
    case Property::Color: return As<Widget>(part).SetColor(value);
    case Property::Size: return As<Widget>(part).SetSize(value);
    case Property::Fill: return As<ImageWidget>(part).SetFillAmount(value.x);
    case Property::Dissolve: return As<Widget>(part).GetMaterial().SetFloat("_Clip", value.x);
    case Property::BoxSize: return As<Box>(part).SetSize(value);
    case Property::BoxCenter: return As<Box>(part).SetCenter(value);
    // The cast drops the fraction, so a depth of 2.9 is written as 2.
    case Property::Depth: return node->SetDepth(static_cast<int>(value.x));
    case Property::Active: return node->SetActive(value.x != 0);
    case Property::BoxOn: return part->SetEnabled(value.x != 0);
    case Property::Sprite: return;
    }
}

void Pose::Channel::Hold() {
    // Only the first hold records the rest value. A second one would record a value that a clip
    // had already moved.
    if (std::exchange(held, true)) return;
    rest = Read();
    if (property == Property::Sprite) restSprite = As<Sprite>(part).GetSpriteName();
}

void Pose::Channel::Release() {
    kept = fadingOut = false;
    // Clearing `held` first makes a repeated release harmless, and a channel whose node is gone is
    // let go without a write.
    if (!std::exchange(held, false) || !node) return;
    Write(rest);
    if (property == Property::Sprite) As<Sprite>(part).SetSpriteName(restSprite);
}

Pose::Channel& Pose::ChannelFor(const AnimationClip& clip, const AnimationTrack& track) {
    const Ref<Node> node = track.target.empty() ? Ref<Node>(root_) : root_.Find(track.target);
    Require(node, "{}: there is no target \"{}\"", clip.origin, track.target);
    for (Channel& channel : channels_) {
        if (channel.node == node && channel.property == track.property) return channel;
    }
    const std::optional<Ref<Component>> part = PartFor(*node, track.property);
    // No value means the node's own property and passes; an empty Ref means a missing component
    // and fails.
    Require(!part || *part, "{}: \"{}\" has nothing with that property", clip.origin, node->GetName());
    // Growing a deque at its end leaves its elements in place, so the channel pointers stored in
    // bound_ stay valid.
    return channels_.emplace_back(Channel{node, part.value_or(nullptr), track.property});
}

const std::vector<Pose::Channel*>& Pose::ChannelsOf(const AnimationClip& clip) {
    if (const auto found = bound_.find(&clip); found != bound_.end()) return found->second;
    std::vector<Channel*> channels;
    for (const AnimationTrack& track : clip.tracks) channels.push_back(&ChannelFor(clip, track));
    // Keeps the order of the tracks, because Switch and Show pair channel i with track i. The key
    // is the clip's address, so a bound clip must stay in place with its tracks unchanged.
    return bound_[&clip] = std::move(channels);
}

void Pose::Switch(const AnimationClip& clip, bool fading) {
    const std::vector<Channel*>& taken = ChannelsOf(clip);
    for (Channel& channel : channels_) {
        // Must run before the releases below, which would overwrite what is on screen. A channel
        // held by another layer is left out, since that layer may still be fading from its own
        // fadeFrom.
        if (fading && channel.node && (channel.layer == clip.layer || !channel.held)) channel.fadeFrom = channel.Read();
    }
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        if (!channel.held || channel.kept || channel.layer != clip.layer) continue;
        // Properties from Depth onwards in the enum do not fade and return to rest at once. A
        // fading channel stays held until Show brings the weight to 1.
        channel.fadingOut = fading && channel.property < Property::Depth;
        if (!channel.fadingOut) channel.Release();
    }
    for (size_t i = 0; i < taken.size(); ++i) {
        Channel& channel = *taken[i];
        if (!channel.node) continue;
        channel.Hold();
        channel.layer = clip.layer;
        // Once set, this keeps the channel out of the release loop above, so later switches leave
        // its value alone until Rest.
        channel.kept |= clip.tracks[i].keep;
        // The loop above may have marked this channel as fading out before the new clip claimed
        // it.
        channel.fadingOut = false;
    }
}

void Pose::Show(const AnimationClip& clip, float time, float weight) {
    for (Channel& channel : channels_) {
        if (!channel.fadingOut || channel.layer != clip.layer || !channel.node) continue;
        // Going from 8 back to a rest value of 0, a weight of 0.25 writes 6. At 1 the release
        // writes the rest value exactly and ends the hold.
        weight < 1 ? channel.Write(glm::mix(channel.fadeFrom, channel.rest, weight)) : channel.Release();
    }
    const std::vector<Channel*>& channels = ChannelsOf(clip);
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = *channels[i];
        const AnimationTrack& track = clip.tracks[i];
        if (!channel.node) continue;
        channel.Hold();  // A clip on another layer may have let go of it.
        if (track.property == Property::Sprite) {
            auto& sprite = As<Sprite>(channel.part);
            // Sets the sprite only when the name changes, not on every call within the same key.
            if (const std::string& name = track.KeyAt(time).text; name != sprite.GetSpriteName())
                sprite.SetSprite(name);
            continue;
        }
        // An Offset track moves relative to the rest position: at rest (100, 20), a sample of (0,
        // 5) shows (100, 25).
        const Vec4 value = track.Sample(time) + (track.property == Property::Offset ? channel.rest : Vec4(0));
        // Tracks that do not glide show their value at once, even in the middle of a fade.
        channel.Write(weight < 1 && track.Glides() ? glm::mix(channel.fadeFrom, value, weight) : value);
    }
}

void Pose::Rest() {
    // Goes backwards because channels can overlap, such as Position and X of one node. If they
    // were held in the order they were made, the first one writes last, and its rest value dates
    // from before either moved the node.
    for (size_t i = channels_.size(); i-- > 0;) channels_[i].Release();
}

}  // namespace Tolva
