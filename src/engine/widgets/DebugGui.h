// An immediate-mode GUI for developer tools: each frame the tool calls it from the top of its window to the bottom,
// and the calls both lay the window out and answer with the input since the last frame.
//
// Positions are screen pixels from the upper left, as debug tools count them. The widgets behind the calls are kept
// from frame to frame, so an unchanged window costs next to nothing; whatever a frame did not ask for is hidden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Tolva {

class DebugGui final : public Component {
public:
    // Opens the frame's calls. A frame that calls Begin and End and nothing between shows nothing.
    void Begin();
    void End();

    // A window with a title bar, the top 20 pixels, that drags it. Gives the rectangle after this frame's dragging.
    Rect BeginWindow(Rect pixels, std::string_view title);
    void EndWindow();

    void Label(std::string_view text, Color color = White, int fontSize = 15);
    // True on the frame after the button was clicked. While the pointer rests on it, `tooltip` shows beside the
    // pointer at the end of the frame.
    bool Button(std::string_view text, std::string_view tooltip = {});
    // Gives the value after this frame's clicks.
    bool Toggle(bool value, std::string_view text, std::string_view tooltip = {});
    // The tooltip of the control under the pointer, among this frame's calls so far; empty for none.
    std::string_view Tooltip() const { return tooltip_; }

    // What lies between these scrolls in the window's remaining height less `reserve` pixels; `scroll` is in pixels
    // from the top and is kept within the content.
    void BeginScrollView(Vec2& scroll, float reserve = 0);
    void EndScrollView();
    void BeginHorizontal();
    void EndHorizontal();

private:
    struct Element {
        Ref<Node> node;
        std::string text;
        bool clicked = false;
        bool hovered = false;
        Vec2 dragged{0, 0};  // World units since the last frame.
    };
    enum class Kind { Panel, Text, Clickable, Tip, Count };

    Element& Take(Kind kind, NodeRef parent);
    Element& MakeElement(Kind kind);
    Vec2 ToUnits(Vec2 pixels) const;
    float PixelsPerUnit() const;
    Vec2 Place(Vec2 size);
    void ShowTooltip();

    std::vector<Element> elements_[static_cast<int>(Kind::Count)];
    int used_[static_cast<int>(Kind::Count)] = {};

    Rect window_;
    Ref<Node> parent_;   // Of what the calls make now.
    Vec2 cursor_{0, 0};  // In pixels from the window's upper left.
    float rowHeight_ = 0;
    bool horizontal_ = false;
    float horizontalStart_ = 0;
    Vec2* scroll_ = nullptr;
    Rect scrollArea_;
    float scrollStart_ = 0;
    Element* scrollPanel_ = nullptr;
    std::string tooltip_;
};

}  // namespace Tolva
