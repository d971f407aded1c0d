// Plays the clips that its template element holds; a state is a clip's name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Tolva {

struct AnimationClip;
class Pose;

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string argument;

    int IntArgument() const;
    float FloatArgument() const;
};

// Each layer plays one clip at a time. What a clip moved goes back to rest when the clip is replaced or the node is
// deactivated. Events go to OnAnimationEvent of the components on the same node, in the animator's step.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // Takes the clip's pose at once, also when it is already playing. An unknown state is reported as missing.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);
    // Ends every clip and puts everything back to rest.
    void Stop();

    bool HasState(std::string_view state) const;
    std::vector<std::string> GetStates() const;
    // 0 for an unknown state.
    float GetClipLength(std::string_view state) const;
    float GetClipFrameRate(std::string_view state) const;
    // The clip played last, also after its end; empty when there is none.
    std::string_view GetCurrentState(int layer = 0) const;
    // 1 at the clip's end; a looping clip counts on beyond it.
    float GetNormalizedTime(int layer = 0) const;

    // 0 or less holds the pose.
    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed);

    // Offered the events that no component takes. An event that nothing takes is a fault.
    static void SetFallbackHandler(std::function<bool(const AnimationEvent&)> handler);
    // For the engine's loop.
    static void StepAll();

    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Layer {
        const AnimationClip* clip = nullptr;
        float time = 0;
        int loops = 0;
        size_t nextEvent = 0;
        float fadeLength = 0;
        float fadeTime = 0;
        bool finished = false;
        uint32_t serial = 0;  // Changes with the clip, so that a step can tell when an event has replaced it.
    };

    const AnimationClip* FindClip(std::string_view state) const;
    void Begin(std::string_view state, float normalizedTime, float fadeLength);
    void Step();
    void StepLayer(size_t index);
    bool FireEvents(size_t index);
    void Dispatch(const AnimationEvent& event);

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::vector<Layer> layers_;
    std::unique_ptr<Pose> pose_;
    float speed_ = 1;
    bool listed_ = false;
};

}  // namespace Tolva
