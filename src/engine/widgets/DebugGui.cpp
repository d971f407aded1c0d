/*
 * Draws an immediate-mode interface with retained nodes: between Begin and End the caller names
 * its widgets anew each frame, and each call takes the next pooled element of its kind. Button
 * handlers record clicks, drags and hovering in the element, and a later widget call that takes it
 * reads and clears the clicks and drags. Layout is in pixels from the upper left, and ToUnits
 * turns it into node positions. BeginWindow sets the window that the following widgets are placed
 * in, and BeginScrollView and BeginHorizontal must be closed by their counterparts.
 */
#include "engine/widgets/DebugGui.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"

namespace Tolva {
namespace {

constexpr float TitleHeight = 20;  // Pixels, and the window's drag handle.
constexpr float Margin = 6;
constexpr float Gap = 4;
constexpr float ButtonPadding = 10;
constexpr Color WindowColor{0.08f, 0.09f, 0.12f, 0.88f};
constexpr Color TitleColor{0.22f, 0.25f, 0.33f, 1};
constexpr Color ButtonColor{0.30f, 0.34f, 0.44f, 1};
constexpr Color TipColor{1, 0.96f, 0.78f, 0.96f};
constexpr Color TipTextColor{0.12f, 0.12f, 0.14f, 1};
constexpr Vec2 TipOffset{14, 20};  // Pixels right of and below the pointer, so that the tip never covers it.

// Indexed by the number of the Kind, so the order here must follow that enumeration. Squash and
// sound are switched off, as these buttons serve as plain input areas.
constexpr std::string_view ElementTemplates[] = {
    R"(<Sprite sprite="CommonAtlas/white" pivot="TopLeft" with="Panel Button" clip="true" squash="1" sound=""/>)",
    R"(<Label pivot="TopLeft" overflow="ResizeHeight" markup="false" fontStyle="Normal"/>)",
    R"(<Sprite sprite="CommonAtlas/white" pivot="TopLeft" with="Button" squash="1" sound="" color="#4d5770">
         <Label name="Text" pivot="TopLeft" markup="false" fontStyle="Normal"/>
       </Sprite>)",
    R"(<Sprite sprite="CommonAtlas/white" pivot="TopLeft">
         <Label name="Text" pivot="TopLeft" markup="false" fontStyle="Normal"/>
       </Sprite>)",
};

}  // namespace

TOLVA_COMPONENT(DebugGui);

float DebugGui::PixelsPerUnit() const {
    return static_cast<float>(Screen::Width()) / UIRoot::VisibleSize().x;
}

// Moves the origin from the upper left to the centre and turns y upwards. On a 1080 by 1920 screen
// with 1.5 pixels to a unit, pixel (0, 0) becomes (-360, 640).
Vec2 DebugGui::ToUnits(Vec2 pixels) const {
    const Vec2 screen = Screen::Size();
    return Vec2{pixels.x - screen.x / 2, screen.y / 2 - pixels.y} / PixelsPerUnit();
}

DebugGui::Element& DebugGui::MakeElement(Kind kind) {
    const Template stored = Templates::Parse(ElementTemplates[static_cast<int>(kind)], "DebugGui");
    Element element{.node = Templates::Instantiate(stored, GetNode())};
    auto& pool = elements_[static_cast<int>(kind)];
    pool.push_back(std::move(element));
    // The handlers keep this index and not a reference to the element, since the index stays right
    // while the pool grows at its end.
    const size_t index = pool.size() - 1;
    if (const Ref<Tolva::Button> button = pool.back().node->GetComponent<Tolva::Button>()) {
        button->SetOnClick(
            WhileAlive([this, kind, index] { elements_[static_cast<int>(kind)][index].clicked = true; }));
        button->SetOnDrag(
            WhileAlive([this, kind, index](Vec2 delta) { elements_[static_cast<int>(kind)][index].dragged += delta; }));
        button->SetOnHover(WhileAlive(
            [this, kind, index](bool isOver) { elements_[static_cast<int>(kind)][index].hovered = isOver; }));
    }
    return pool.back();
}

// An element belongs to a place in the order of calls, not to a text: the third clickable of this
// frame is the third of the last one. Callers must therefore set everything that can differ, such
// as size, colour and text.
DebugGui::Element& DebugGui::Take(Kind kind, NodeRef parent) {
    int& used = used_[static_cast<int>(kind)];
    auto& pool = elements_[static_cast<int>(kind)];
    Element& element = used < static_cast<int>(pool.size()) ? pool[used] : MakeElement(kind);
    ++used;
    // Elements move between the interface's node and a scroll panel as the calls change from frame
    // to frame.
    if (element.node->GetParent() != parent.Get()) element.node->SetParent(parent);
    element.node->SetActive(true);
    // Later calls lie in front, whatever order the widgets were first made in.
    int made = 0;
    for (const int count : used_) made += count;
    element.node->SetDepth(made);
    return element;
}

void DebugGui::Begin() {
    std::ranges::fill(used_, 0);
    parent_ = GetNode();
    scroll_ = nullptr;
    horizontal_ = false;
    tooltip_.clear();
}

void DebugGui::End() {
    // Comes before the hiding, so that the tip counts as used, and after all other widgets, so
    // that it gets the greatest depth.
    if (!tooltip_.empty()) ShowTooltip();
    for (int kind = 0; kind < static_cast<int>(Kind::Count); ++kind) {
        for (size_t i = used_[kind]; i < elements_[kind].size(); ++i) {
            Element& element = elements_[kind][i];
            element.node->SetActive(false);
            // Input is forgotten along with the element; otherwise a widget that takes it later
            // would report an old click.
            element.clicked = false;
            element.hovered = false;
            element.dragged = {0, 0};
        }
    }
}

// Returns the rectangle after dragging. The caller has to pass it back in the next frame, or the
// window returns to where it was.
Rect DebugGui::BeginWindow(Rect pixels, std::string_view title) {
    Element& background = Take(Kind::Panel, parent_);
    Element& bar = Take(Kind::Clickable, parent_);
    // The bar's drag since the last frame moves the whole window.
    const Vec2 moved = bar.dragged / UIRoot::Scale * PixelsPerUnit();
    bar.dragged = {0, 0};
    bar.clicked = false;
    background.dragged = {0, 0};
    pixels.min += Vec2{moved.x, -moved.y};
    pixels.max += Vec2{moved.x, -moved.y};
    window_ = pixels;

    const float unit = 1 / PixelsPerUnit();
    background.node->SetLocalPosition(ToUnits(pixels.min));
    auto& sprite = *background.node->GetComponent<Sprite>();
    sprite.SetSize(pixels.Size() * unit);
    sprite.SetColor(WindowColor);
    // Clipped to its own rectangle, whose upper left is the node's origin.
    auto& clip = *background.node->GetComponent<Panel>();
    clip.SetClipSize(pixels.Size() * unit);
    // The offset leads from the upper left corner to the middle: a window of 300 by 200 pixels
    // gives (150, -100) before scaling.
    clip.SetClipOffset(Vec2{pixels.Size().x, -pixels.Size().y} * unit / 2.0f);

    bar.node->SetLocalPosition(ToUnits(pixels.min));
    auto& barSprite = *bar.node->GetComponent<Sprite>();
    barSprite.SetSize(Vec2{pixels.Size().x, TitleHeight} * unit);
    barSprite.SetColor(TitleColor);
    auto& text = *bar.node->Find("Text")->GetComponent<Tolva::Label>();
    text.SetFontSize(static_cast<int>(13 * unit));
    // The text last set is remembered, so that SetText runs on a change and not every frame.
    if (bar.text != title) text.SetText(bar.text = std::string(title));
    text.GetNode().SetLocalPosition(Vec2{Margin, 0} * unit);

    // Counted from the window's upper left, just below the title bar: (6, 26).
    cursor_ = {Margin, TitleHeight + Margin};
    return pixels;
}

void DebugGui::EndWindow() {}

// Returns the place for a widget and moves the cursor past it. In a row the cursor goes right and
// the tallest widget is noted; otherwise it goes down, so a widget 24 pixels high at y = 26 puts
// the next at 52.
Vec2 DebugGui::Place(Vec2 size) {
    const Vec2 at = cursor_;
    if (horizontal_) {
        cursor_.x += size.x + Gap;
        rowHeight_ = std::max(rowHeight_, size.y);
    } else {
        cursor_.y += size.y + Gap / 2;
    }
    return at;
}

void DebugGui::Label(std::string_view text, Color color, int fontSize) {
    const float unit = 1 / PixelsPerUnit();
    Element& element = Take(Kind::Text, parent_);
    auto& label = *element.node->GetComponent<Tolva::Label>();
    const float width = (scroll_ ? scrollArea_.Size().x : window_.Size().x) - 2 * Margin;
    label.SetFontSize(static_cast<int>(static_cast<float>(fontSize) * unit));
    label.SetWidth(width * unit);
    if (element.text != text) label.SetText(element.text = std::string(text));
    label.SetColor(color);
    // Font size, width and text must be set before this, because the label's height follows from
    // how the text wraps.
    const Vec2 at = Place(label.GetSize() / unit);
    // Inside a scroll view the parent is the view's panel, whose origin is the area's upper left.
    element.node->SetLocalPosition(scroll_ ? Vec2{at.x, -at.y} * unit : ToUnits(window_.min + at));
}

bool DebugGui::Button(std::string_view text, std::string_view tooltip) {
    const float unit = 1 / PixelsPerUnit();
    Element& element = Take(Kind::Clickable, parent_);
    auto& label = *element.node->Find("Text")->GetComponent<Tolva::Label>();
    label.SetFontSize(static_cast<int>(15 * unit));
    if (element.text != text) label.SetText(element.text = std::string(text));
    // The printed text plus padding: 60 by 18 pixels of text makes a button of 80 by 26.
    const Vec2 size = label.GetPrintedSize() / unit + Vec2{2 * ButtonPadding, 8};
    auto& sprite = *element.node->GetComponent<Sprite>();
    sprite.SetSize(size * unit);
    sprite.SetColor(ButtonColor);
    label.GetNode().SetLocalPosition(Vec2{ButtonPadding, -4} * unit);
    const Vec2 at = Place(size);
    element.node->SetLocalPosition(scroll_ ? Vec2{at.x, -at.y} * unit : ToUnits(window_.min + at));
    element.dragged = {0, 0};
    if (element.hovered && !tooltip.empty()) tooltip_ = tooltip;
    // A click that arrived since the last call is reported once and then cleared.
    return std::exchange(element.clicked, false);
}

// Returns the new value, which the caller has to store. The box still shows the old one in the
// frame of the click.
bool DebugGui::Toggle(bool value, std::string_view text, std::string_view tooltip) {
    const bool clicked = Button(fmt::format("{} {}", value ? "[x]" : "[ ]", text), tooltip);
    return clicked ? !value : value;
}

void DebugGui::ShowTooltip() {
    const float unit = 1 / PixelsPerUnit();
    // Hangs on the interface's own node, so that no scroll panel clips it.
    Element& element = Take(Kind::Tip, GetNode());
    auto& label = *element.node->Find("Text")->GetComponent<Tolva::Label>();
    label.SetFontSize(static_cast<int>(13 * unit));
    label.SetColor(TipTextColor);
    if (element.text != tooltip_) label.SetText(element.text = tooltip_);
    const Vec2 size = label.GetPrintedSize() / unit + Vec2{2 * ButtonPadding, 8};
    auto& sprite = *element.node->GetComponent<Sprite>();
    sprite.SetSize(size * unit);
    sprite.SetColor(TipColor);
    label.GetNode().SetLocalPosition(Vec2{ButtonPadding, -4} * unit);
    // The pointer counts from the lower left; these pixels from the upper left. Kept on the screen.
    const Vec2 screen = Screen::Size();
    const Vec2 pointer = Input::GetPointerPosition();
    Vec2 at = Vec2{pointer.x, screen.y - pointer.y} + TipOffset;
    // With a screen 1080 wide, a tip 200 wide and the pointer at 1000, the place 1014 is pulled
    // back to 880. The inner max keeps the upper bound from falling below zero when the tip is
    // wider than the screen, as clamp requires.
    at.x = std::clamp(at.x, 0.0f, std::max(0.0f, screen.x - size.x));
    at.y = std::clamp(at.y, 0.0f, std::max(0.0f, screen.y - size.y));
    element.node->SetLocalPosition(ToUnits(at));
}

// The caller's `scroll` is changed here and again in EndScrollView, so it must live until then.
// `reserve` is the height in pixels left free at the bottom of the window for what follows the
// view.
void DebugGui::BeginScrollView(Vec2& scroll, float reserve) {
    const float unit = 1 / PixelsPerUnit();
    Element& panel = Take(Kind::Panel, parent_);
    scrollPanel_ = &panel;
    const Vec2 at = cursor_;
    scrollArea_ = {window_.min + at, {window_.max.x - Margin, window_.max.y - Margin - reserve}};
    // Dragging the area moves its content: up the screen is further down the list.
    scroll.y += panel.dragged.y / UIRoot::Scale * PixelsPerUnit();
    panel.dragged = {0, 0};
    panel.clicked = false;
    panel.node->SetLocalPosition(ToUnits(scrollArea_.min));
    auto& sprite = *panel.node->GetComponent<Sprite>();
    sprite.SetSize(scrollArea_.Size() * unit);
    sprite.SetColor({0, 0, 0, 0.25f});
    auto& clip = *panel.node->GetComponent<Panel>();
    clip.SetClipSize(scrollArea_.Size() * unit);
    clip.SetClipOffset(Vec2{scrollArea_.Size().x, -scrollArea_.Size().y} * unit / 2.0f);
    // A pointer that is not null also tells Label and Button to place themselves relative to the
    // panel.
    scroll_ = &scroll;
    // The content is laid out with this value, so EndScrollView needs it even if the caller
    // changes `scroll` in between.
    scrollStart_ = scroll.y;
    parent_ = panel.node;
    cursor_ = {Margin, Margin - scroll.y};
}

void DebugGui::EndScrollView() {
    // Keeps the scroll within what the content and the area allow.
    const float content = cursor_.y + scrollStart_ + Margin;
    const float room = std::max(0.0f, content - scrollArea_.Size().y);
    scroll_->y = std::clamp(scroll_->y, 0.0f, room);
    scroll_ = nullptr;
    parent_ = GetNode();
    // Back to window coordinates, just below the area, where the reserved height begins.
    cursor_ = {Margin, scrollArea_.max.y - window_.min.y + Gap};
}

void DebugGui::BeginHorizontal() {
    horizontal_ = true;
    horizontalStart_ = cursor_.x;
    rowHeight_ = 0;
}

void DebugGui::EndHorizontal() {
    horizontal_ = false;
    // Returns to the row's left edge and goes below its tallest widget.
    cursor_ = {horizontalStart_, cursor_.y + rowHeight_ + Gap};
}

}  // namespace Tolva
