// Text in a box. "[RRGGBB]..[-]" colours a stretch of it.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Widget.h"

namespace Tolva {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

enum class Overflow {
    Shrink,        // The font shrinks until the text fits the box.
    ResizeHeight,  // The box keeps its width and is as high as the wrapped text.
    ResizeFreely,  // No wrapping; the box is as large as the text. The default for a label given no size.
};

// The pivot also aligns the text. Template: text, textId, fontSize, fontStyle, overflow, maxLines, spacing="x,y",
// gradient="#top,#bottom", outline="6", outlineColor, shadow="0,-4", shadowColor, markup="false".
class Label : public Widget {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }

    int GetFontSize() const;
    void SetFontSize(int size);
    void SetFontStyle(FontStyle style);
    // Extra units between characters and between lines.
    void SetSpacing(Vec2 spacing);
    void SetGradient(Color top, Color bottom);
    void ClearGradient();
    void SetOutlineColor(Color color);

    // The room that the text takes as it is laid out now.
    Vec2 GetPrintedSize() const;
    // Whether the text is cut off or shrunk beyond easy reading.
    bool Overflows() const;

    // Installs what fills in a label that has a textId attribute.
    static void SetLocalizer(std::function<void(Label&, int textId)> localizer);

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;
    void Draw(Painter& painter, const PlacedNode& placed) override;

private:
    std::string text_;
};

}  // namespace Tolva
