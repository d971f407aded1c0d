// The properties that one animator's clips move, with the values they go back to.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Tolva {

class Pose {
public:
    explicit Pose(Node& root) : root_(root) {}

    // Lets go of what the clip's layer held and takes hold of what the clip moves.
    void Switch(const AnimationClip& clip, bool fading);
    // `weight` runs from 0 (as at the switch) to 1 (the clip alone).
    void Show(const AnimationClip& clip, float time, float weight);
    void Rest();

private:
    struct Channel {
        Ref<Node> node;
        Ref<Component> part;  // The widget or box, for a property that is not the node's own.
        AnimatedProperty property;
        Vec4 rest{0};
        std::string restSprite;
        Vec4 fadeFrom{0};
        int layer = 0;
        bool held = false;
        bool kept = false;
        bool fadingOut = false;

        Vec4 Read() const;
        void Write(Vec4 value) const;
        void Hold();
        void Release();
    };

    const std::vector<Channel*>& ChannelsOf(const AnimationClip& clip);
    Channel& ChannelFor(const AnimationClip& clip, const AnimationTrack& track);

    Node& root_;
    std::deque<Channel> channels_;
    std::map<const AnimationClip*, std::vector<Channel*>> bound_;  // One channel for each track.
};

}  // namespace Tolva
