// The character view: shows one puppet, swaps it by name, plays its motions, tints it and orders it.
#pragma once

#include <functional>
#include <string>

#include "core/tables/RowPtr.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace Tolva {

class Animator;
struct CardDataVO;

// How a new model arrives: sliding in from the left, after a short pause, or at once.
enum class Live2DPlayType { UI, Story, New };

using Live2DAnimationChangeEventHandler = std::function<void(Ref<Object> sender)>;

// At scale 1 the figure is about 800 by 1150 UI units, centred on the node. Template: PlayType="Story".
class Live2DAniManager final : public Component {
public:
    static constexpr float ModelScale = 1200;
    static constexpr int HeldSpeed = -1;
    static constexpr std::string_view IdleMotion = "Idle";

    // Raised when a timed motion has run its length.
    Live2DAnimationChangeEventHandler PrepareAnimation;
    Ref<Animator> ModelAnimator;
    Live2DPlayType PlayType = Live2DPlayType::UI;
    RowPtr<CardDataVO> CD;  // Set and read by the owner.

    const std::string& GetAssetBundleName() const { return _Name; }
    // Shows the model of that name; the name already shown changes nothing.
    void SetAssetBundleName(const std::string& name);
    Ref<Node> GetModel() const { return _Live2DModel; }
    void Clear();

    // Back to the idle motion.
    void PlayState();
    // Starts at once from the idle motion; otherwise when the current loop has come round.
    void PlayState(const std::string& ActionName);
    void RandomPlay();

    void SetLive2DColor(Color color);
    void SetLive2DSort(int sortid);
    void SetSpeed(int speed);
    // Moving and in full colour, or held and dark: the look of a listener and of a card not yet owned.
    void SetLively(bool lively);

    void PlayEnd();
    void ResetPos();

    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    void RemoveModel();
    void SetGameObjectData();
    void ResetTimer();
    void StartMotion(const std::string& name);

    std::string _Name;
    Ref<Node> _Live2DModel;
    float RunTime = 0;
    float CurTime = 0;
    bool RunBool = false;
    RoutineHandle temp;      // The delayed start of a motion.
    RoutineHandle arrival_;  // A story model's step onto the stage, kept apart so that a motion cannot cancel it.
    Tween entrance_;
};

}  // namespace Tolva
