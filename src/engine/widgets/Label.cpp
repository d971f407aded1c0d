/*
 * Lays text out, fits it to the widget and draws it from cached texture pages. Setters go through
 * Changed, which drops the layout, raises version_ and, unless the text shrinks to fit, sizes the
 * widget to the printed text. Layout builds the result on demand and keeps it for the queries and
 * for Draw. Draw renders the pages again only if the version, text, size, snapped scale or opaque
 * colour differs from the last rendering; otherwise it just places the quads.
 */
#include "engine/widgets/Label.h"

#include <cmath>

#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/TexturePage.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/LabelProblems.h"

namespace Tolva {
namespace {

// One for all labels. Configure calls it, so it has to be set before the labels that need it are
// configured.
std::function<void(Label&, int)> localizer;

// The smallest share of its size that a label shrinks to, and the steps of the search for the largest that fits.
constexpr float SmallestShare = 0.25f;
// The first step tries the smallest share and the other eight halve the range of 0.75 to about
// 0.003, which is near 0.12 at font size 40.
constexpr int ShrinkSteps = 9;
// Text is drawn again when its scale on screen moves by more than a quarter octave.
constexpr float ScaleSteps = 4;
constexpr float Slack = 0.01f;

// Reads the pivot as a cell of a 3 by 3 table, rows from the top: index 5 is column 2, row 1 and
// gives (1, 0.5), the right edge at half height.
Vec2 Anchor(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    const int column = index % 3, row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

}  // namespace

TOLVA_COMPONENT(Label);

Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string text) {
    // Setting the same text again keeps both the layout and the rendered pages.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

int Label::GetFontSize() const {
    return fontSize_;
}
void Label::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    Changed();
}
void Label::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Changed();
}
void Label::SetOverflow(Overflow overflow) {
    overflow_ = overflow;
    Changed();
}
void Label::SetMaxLines(int lines) {
    maxLines_ = std::max(lines, 0);
    Changed();
}
void Label::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Changed();
}
void Label::SetGradient(Color top, Color bottom) {
    look_.gradient = std::pair(top, bottom);
    Changed();
}
void Label::ClearGradient() {
    look_.gradient.reset();
    Changed();
}
void Label::SetOutline(float width) {
    look_.outline = std::max(width, 0.0f);
    Changed();
}
void Label::SetOutlineColor(Color color) {
    look_.outlineColor = color;
    Changed();
}
void Label::SetShadow(Vec2 offset, Color color) {
    look_.shadow = offset;
    look_.shadowColor = color;
    Changed();
}
void Label::SetMarkup(bool markup) {
    markup_ = markup;
    Changed();
}

void Label::OnShapeChanged() {
    // Changed raises the flag around its own SetSize, so that a shape change caused there does not
    // start Changed over again.
    if (!resizing_) Changed();
}

void Label::Changed() {
    laid_.reset();
    ++version_;
    // The mode is settled once, from the size the label has at this moment; later resizing does
    // not alter the choice.
    if (!overflow_) overflow_ = size_ == Vec2(0) ? Overflow::ResizeFreely : Overflow::Shrink;
    if (*overflow_ == Overflow::Shrink) return;
    const Vec2 printed = Layout().layout.size;
    resizing_ = true;
    // The layout just made stays valid: free text does not wrap by the size, and the other mode
    // keeps the width it was wrapped to.
    SetSize(*overflow_ == Overflow::ResizeFreely ? printed : Vec2(size_.x, printed.y));
    resizing_ = false;
}

// The reference points into laid_ and holds only until the next change resets it.
const Label::Laid& Label::Layout() const {
    if (laid_) return *laid_;
    TextStyle style{.fontSize = static_cast<float>(fontSize_),
                    .face = {.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldItalic,
                             .italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldItalic},
                    .spacing = spacing_,
                    .markup = markup_,
                    .maxLines = maxLines_};
    const std::vector<MarkedCharacter> text = TextLayout::Parse(text_, markup_);
    const Overflow mode = overflow_.value_or(Overflow::ResizeFreely);
    // A wrap of 0 stands for no width limit, which is why the test below skips the width then.
    const float wrap = mode == Overflow::ResizeFreely ? 0 : size_.x;
    Laid laid{TextLayout::Make(text, style, wrap), style};
    if (mode == Overflow::Shrink) {
        const auto fits = [&](const TextLayout& layout) {
            return !layout.cut && layout.size.y <= size_.y + Slack && (wrap == 0 || layout.size.x <= wrap + Slack);
        };
        laid.fits = fits(laid.layout);
        // The largest size that fits, by halving the interval.
        float low = SmallestShare, high = 1;
        // After the smallest share passes, 0.625 is tried, then 0.8125 if that fits or 0.4375 if
        // not. Just the fitting layouts are kept, so `laid` ends as the largest tried that fits.
        for (int step = 0; !laid.fits && step < ShrinkSteps; ++step) {
            const float share = step == 0 ? SmallestShare : (low + high) / 2;
            TextStyle smaller = style;
            smaller.fontSize = style.fontSize * share;
            TextLayout layout = TextLayout::Make(text, smaller, wrap);
            const bool fitting = fits(layout);
            if (step == 0 && !fitting) {
                // Even the smallest share is too big: its layout is kept anyway, and `fits` stays
                // false.
                laid = {std::move(layout), smaller, false};
                break;
            }
            (fitting ? low : high) = share;
            // `fits` is left false on purpose, since true would end the loop at the first size
            // that fits instead of going on to a larger one.
            if (fitting) laid = {std::move(layout), smaller, false};
        }
        // Only a shrunk layout needs the test again, because the loop left its flag false.
        if (laid.style.fontSize < style.fontSize) laid.fits = fits(laid.layout);
    } else {
        laid.fits = !laid.layout.cut;
    }
    laid_ = std::move(laid);
    return *laid_;
}

Vec2 Label::GetPrintedSize() const {
    return Layout().layout.size;
}

float Label::GetPrintedFontSize() const {
    return Layout().style.fontSize;
}

int Label::GetLineCount() const {
    return static_cast<int>(Layout().layout.lineWidths.size());
}

bool Label::Overflows() const {
    const Laid& laid = Layout();
    // Text that fits only by shrinking below the readable share of its font size counts as
    // overflowing too.
    return !laid.fits || laid.style.fontSize < ReadableShare * static_cast<float>(fontSize_);
}

void Label::SetLocalizer(std::function<void(Label&, int)> value) {
    localizer = std::move(value);
}

std::vector<float> Label::LineOffsets(const Laid& laid) const {
    const float align = Anchor(pivot_).x;
    const float width = std::max(size_.x, laid.layout.size.x);
    std::vector<float> offsets;
    // A line of 60 in a width of 100 starts at 0, 20 or 40 for a left, middle or right pivot.
    for (const float line : laid.layout.lineWidths) offsets.push_back((width - line) * align);
    return offsets;
}

// Where the text's block lies in the widget's own space.
Rect Label::TextRect(const Laid& laid) const {
    const Rect box = GetLocalRect();
    const Vec2 block{std::max(box.Size().x, laid.layout.size.x), laid.layout.size.y};
    // Text taller than the box spills by the pivot: a block of 60 in a box of 40 hangs 20 below
    // with a top pivot and 10 over either end with a middle one.
    const float top = box.max.y - (box.Size().y - block.y) * Anchor(pivot_).y;
    const float left = box.min.x - (block.x - box.Size().x) * Anchor(pivot_).x;
    return {{left, top - block.y}, {left + block.x, top}};
}

void Label::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("text", text_);
    attributes.Read("fontSize", fontSize_);
    attributes.Read("fontStyle", fontStyle_, {"Normal", "Bold", "Italic", "BoldItalic"});
    // Without the attribute overflow_ stays unset, and the size read above picks the mode.
    if (attributes.Has("overflow")) {
        Overflow overflow = Overflow::Shrink;
        attributes.Read("overflow", overflow, {"Shrink", "ResizeHeight", "ResizeFreely"});
        overflow_ = overflow;
    }
    attributes.Read("maxLines", maxLines_);
    attributes.Read("spacing", spacing_);
    attributes.Read("markup", markup_);
    attributes.Read("outline", look_.outline);
    attributes.Read("outlineColor", look_.outlineColor);
    attributes.Read("shadow", look_.shadow);
    attributes.Read("shadowColor", look_.shadowColor);
    if (const std::string* gradient = attributes.Find("gradient")) {
        const size_t comma = gradient->find(',');
        // Without a comma the whole string is tried as the top colour, and the missing bottom one
        // leads to Reject.
        const auto top = ParseVector(gradient->substr(0, comma));
        const auto bottom = comma == std::string::npos ? std::nullopt : ParseVector(gradient->substr(comma + 1));
        if (!top || !bottom) attributes.Reject("gradient", "two colours, \"#top,#bottom\"");
        look_.gradient = std::pair(*top, *bottom);
    }
    if (!overflow_) overflow_ = size_ == Vec2(0) ? Overflow::ResizeFreely : Overflow::Shrink;
    // The localizer comes after the other attributes, so text it sets replaces the one from the
    // template.
    if (localizer && attributes.Has("textId") && !attributes.Find("textId")->empty()) {
        localizer(*this, attributes.Get("textId", 0));
    }
    // The fields were written directly, so this one call stands in for the setters' own.
    Changed();
}

void Label::CopyStateFrom(const Component& original) {
    Widget::CopyStateFrom(original);
    const auto& label = static_cast<const Label&>(original);
    text_ = label.text_;
    fontSize_ = label.fontSize_;
    fontStyle_ = label.fontStyle_;
    overflow_ = label.overflow_;
    maxLines_ = label.maxLines_;
    spacing_ = label.spacing_;
    markup_ = label.markup_;
    look_ = label.look_;
    // The pages are not copied, so each label renders its own, and the raised version makes the
    // next Draw do it.
    laid_.reset();
    ++version_;
}

void Label::ReportProblems(const Laid& laid) const {
    if (!laid.layout.lacking.empty()) {
        std::string characters;
        for (const char32_t character : laid.layout.lacking) {
            // Code points are padded to four hex digits and parted by spaces, as in "U+00E9
            // U+1F600".
            characters += fmt::format("{}U+{:04X}", characters.empty() ? "" : " ", static_cast<uint32_t>(character));
        }
        LabelProblems::Report(LabelProblems::Kind::MissingGlyph, GetNode(), text_, characters);
    }
    if (Overflows()) LabelProblems::Report(LabelProblems::Kind::Overflow, GetNode(), text_);
}

void Label::Draw(Painter& painter, const PlacedNode& placed) {
    if (text_.empty() || color_.a <= 0) return;
    const Laid& laid = Layout();
    if (laid.layout.glyphs.empty()) return;
    const float exact = std::max(painter.PixelsPerUnit(placed.world), 0.01f);
    // Rounds to quarter octaves so that a slow zoom does not render at every frame: 1.05 becomes 1
    // and 1.1 becomes about 1.19. The floor above keeps the logarithm finite.
    const float scale = std::exp2(std::round(std::log2(exact) * ScaleSteps) / ScaleSteps);
    // Alpha is left at 1 in the key, so fading a label does not render it again.
    const DrawnKey key{text_, size_, scale, Color(Vec4(color_.r, color_.g, color_.b, 1))};
    if (key != drawnKey_ || version_ != drawnVersion_) {
        TextLook look = look_;
        look.color = key.color;
        const Rect block = TextRect(laid);
        drawn_ = TextImage::Draw(laid.layout, laid.style, look, LineOffsets(laid), block.Size(), scale);
        // Pages are reused strip by strip, and surplus ones are let go. The pixels move out into
        // them, but drawn_ must stay, as the strips' places are read at every draw.
        pages_.resize(drawn_.strips.size());
        for (size_t i = 0; i < pages_.size(); ++i) {
            Bitmap& pixels = drawn_.strips[i].pixels;
            if (pages_[i]) {
                pages_[i]->SetPixels(std::move(pixels));
            } else {
                pages_[i] = std::make_shared<TexturePage>(std::move(pixels));
            }
        }
        drawnKey_ = key;
        drawnVersion_ = version_;
        // Reporting here means once per rendering rather than once per frame.
        ReportProblems(laid);
    }
    const Rect block = TextRect(laid);
    const auto at = [&](float x, float y) { return placed.world.Point({x, y}); };
    PaintStyle style = StyleFor(placed);
    // The colour is already in the pixels; tinting with it again would apply it twice, so only the
    // alpha passes through.
    style.tint = Color(1, 1, 1, style.tint.a);
    for (size_t i = 0; i < pages_.size(); ++i) {
        const TextImage::Strip& strip = drawn_.strips[i];
        // Strips are placed from the block's upper left with y running down, while the widget's y
        // runs up, hence the subtraction.
        const Vec2 topLeft{block.min.x + strip.topLeft.x, block.max.y - strip.topLeft.y};
        const Vec2 bottomRight = topLeft + Vec2(strip.size.x, -strip.size.y);
        painter.Quad(*pages_[i],
                     {at(topLeft.x, bottomRight.y), at(bottomRight.x, bottomRight.y), at(bottomRight.x, topLeft.y),
                      at(topLeft.x, topLeft.y)},
                     {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}, style);
    }
}

}  // namespace Tolva
