// Turns a horizontal row of cells into a paged carousel: one page a drag, reported to the owner, the content
// springing onto the page and the middle cell enlarged.
#pragma once

#include <vector>

#include "core/ui/Reporter.h"
#include "engine/scene/Control.h"

namespace Tolva {

class Grid;
class Panel;

enum class CarouselEvent { PageChanged = 1 };

// Template: on the moving node of a clipping panel, above a Grid "uigrid" of the cells; canReturn="true".
class WidgetScrollScale final : public Component, public Reporter {
public:
    static constexpr float DragToStep = 20;
    static constexpr Vec2 minScale{1, 1};
    static constexpr Vec2 maxScale{1.2f, 1.2f};

    // After the cells exist.
    void Init();
    // At the start of each drag.
    void SetPos();

    int GetPage() const { return curIndex; }
    bool canReturn = false;
    float speed = 10;

    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    void Step(int page);
    // False when the frame's work ends there.
    bool StepPages(float x);
    void ScaleCells(float x);
    void Snap(float x);
    float Approach() const;

    Control<Grid> uigrid{this, "uigrid"};
    Ref<Panel> panel;
    std::vector<Ref<Node>> ObjList;
    Ref<Node> SelectObj;
    float Width = 0;
    int curIndex = 1;
    int maxIndex = 0;
    Vec2 minPosition{0, 0};
    Vec2 maxPosition{0, 0};
    float minPositionScale = 0;
    float maxPositionScale = 0;
    float halfmin = 0;
    Vec2 CurTarget{0, 0};
    std::vector<Vec2> ve2List;  // By page: the content's x range that belongs to it.
    bool CanCheck = false;
    bool canLongDrag = false;
    bool ready_ = false;
};

}  // namespace Tolva
