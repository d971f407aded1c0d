// Text in a box. "[RRGGBB]..[-]" colours a stretch of it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/TextImage.h"
#include "engine/widgets/Widget.h"

namespace Tolva {

class TexturePage;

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
    // Below this share of its font size a shrunk text no longer reads easily.
    static constexpr float ReadableShare = 0.5f;

    Label();
    ~Label() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }

    int GetFontSize() const;
    void SetFontSize(int size);
    void SetFontStyle(FontStyle style);
    void SetOverflow(Overflow overflow);
    void SetMaxLines(int lines);
    // Extra units between characters and between lines.
    void SetSpacing(Vec2 spacing);
    void SetGradient(Color top, Color bottom);
    void ClearGradient();
    void SetOutline(float width);
    void SetOutlineColor(Color color);
    void SetShadow(Vec2 offset, Color color);
    void SetMarkup(bool markup);

    // The room that the text takes as it is laid out now.
    Vec2 GetPrintedSize() const;
    // The font size that the text is set in after shrinking.
    float GetPrintedFontSize() const;
    int GetLineCount() const;
    // Whether the text is cut off or shrunk beyond easy reading.
    bool Overflows() const;

    // Installs what fills in a label that has a textId attribute.
    static void SetLocalizer(std::function<void(Label&, int textId)> localizer);

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;
    void Draw(Painter& painter, const PlacedNode& placed) override;

protected:
    void OnShapeChanged() override;

private:
    struct Laid {
        TextLayout layout;
        TextStyle style;
        bool fits = true;
    };
    // The layout for the text, box and settings as they are now.
    const Laid& Layout() const;
    void Changed();
    // Notes a character no font has, or text that does not fit, for the checks of every screen.
    void ReportProblems(const Laid& laid) const;
    std::vector<float> LineOffsets(const Laid& laid) const;
    Rect TextRect(const Laid& laid) const;

    std::string text_;
    int fontSize_ = 40;
    FontStyle fontStyle_ = FontStyle::Bold;
    std::optional<Overflow> overflow_;  // Unset: by whether the label has a size.
    int maxLines_ = 0;
    Vec2 spacing_{0, 0};
    bool markup_ = true;
    TextLook look_;

    mutable std::optional<Laid> laid_;
    bool resizing_ = false;
    // The pictures drawn last, and what they were drawn from.
    std::vector<std::shared_ptr<TexturePage>> pages_;
    TextImage drawn_;
    struct DrawnKey {
        std::string text;
        Vec2 size;
        float scale;
        Color color;
        bool operator==(const DrawnKey&) const = default;
    };
    std::optional<DrawnKey> drawnKey_;
    int version_ = 0;
    int drawnVersion_ = -1;
};

}  // namespace Tolva
