// Small components that keep parts of a screen in place on any screen: on an edge, in proportion to the screen's
// shape, or at the reference resolution. They follow the MyAnchorCamera of the widget camera.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Tolva {

class MyAnchorCamera;
class Picture;

// The widget camera's anchor camera, or empty.
Ref<MyAnchorCamera> FindAnchorCamera();

enum class Anchor {
    Upper = 0,
    Lower = 1,
    MiddleLeft = 2,
    MiddleCenter = 3,
    MiddleRight = 4,
    TopLeftCorner = 5,
    TopRightCorner = 6,
    LowerLeftCorner = 7,
    LowerRightCorner = 8,
};

// What the anchors that follow the anchor camera have in common: they look for it when they start, and place their
// node again every frame once it is found.
class CameraAnchor : public Component {
public:
    virtual void UpdateTransform() = 0;

    void Start() override;
    void Update() override { UpdateTransform(); }

protected:
    Ref<Tolva::MyAnchorCamera> MyAnchorCamera;
};

// Puts its node on an edge or a corner of the screen, every frame. Template: anchor="TopRightCorner" offset="-10,-20".
class MyUIAnchor final : public CameraAnchor {
public:
    Anchor anchor = Anchor::Upper;
    Vec2 offset{0, 0};
    float anchorScale = 1;

    void UpdateTransform() override;

    void Configure(const Attributes& attributes) override;
    void Awake() override;
};

// Scales its node uniformly by the screen's height to width.
class MyUIScale final : public CameraAnchor {
public:
    void UpdateTransform() override;

private:
    double CurRation = 0;
};

// Scales the board's pieces once the screen's shape is known. It sits on the container of a board's pooled pieces.
class MyMatchUIAnchor final : public CameraAnchor {
public:
    static constexpr float BoardScale = 1.8f;

    void UpdateTransform() override;

    // A board is laid out while it waits out of sight, and pieces are carried into it from the board before: it
    // takes its scale at once, not when it is first shown.
    void Awake() override;

private:
    double CurRation = 0;
};

// Scales a background so that it covers tall screens too.
class MyBgScaleAnchor final : public Component {
public:
    void UpdateTransform();

    void Start() override { UpdateTransform(); }
    void Update() override { UpdateTransform(); }

private:
    Vec2 TempVec{0, 0};
};

// Sizes a full-screen picture to the reference resolution.
class MyTextureAnchor final : public CameraAnchor {
public:
    void UpdateTransform() override;

    void Awake() override;

private:
    Ref<Picture> tex;
    Vec2 TempVec{0, 0};
};

// Marks a character model's place; it only finds the anchor camera.
class MyLive2DAnchor final : public Component {
public:
    void Start() override;

private:
    Ref<Tolva::MyAnchorCamera> MyAnchorCamera;
};

}  // namespace Tolva
