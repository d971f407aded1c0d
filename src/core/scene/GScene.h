// The controller of the world camera on the home map. The map takes no input, so the camera only keeps to its bounds.
#pragma once

#include <array>
#include <functional>

#include "core/time/DispatcherTimer.h"
#include "core/ui/Reporter.h"
#include "engine/physics/Box.h"

namespace Tolva {

struct SpriteNotifyEventArgs {
    int ID = 0;
    int StoryID = 0;
    int ChapterID = 0;
    int Limit = 0;
    std::any obj;
};

using SpriteNotifyEventHandler = std::function<void(Ref<Object> sender, const SpriteNotifyEventArgs&)>;

namespace BoxCollider2DExtensions {

// The box's lower-left and upper-right corner in world units, counted from its node.
Rect GetRelativeBounds(const Box& box);

}  // namespace BoxCollider2DExtensions

class GScene final : public Object, public Reporter {
public:
    GScene();

    void LoadScene(int mapCode);
    // Works out how far the camera's centre may go without showing anything beyond `bounds`.
    void SetRelativeBounds();
    void ClampCameraPosition();
    // Eases the camera towards its target size and position.
    int onRenderScene();

    Vec2 targetCameraPosition{0, 0};
    float scrollTarget = 0;  // The orthographic size that the camera heads for.
    bool hasBounds = false;
    Rect bounds;
    int MapCode = 0;
    int MainBuildLevel = 0;
    Ref<Node> MapGameObject;
    SpriteNotifyEventHandler LeftButtonClickOnSprite;

private:
    Rect relativeBounds;
    DispatcherTimer SceneTimer{"SceneTimer"};
};

}  // namespace Tolva
