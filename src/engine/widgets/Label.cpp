#include "engine/widgets/Label.h"

#include "engine/templates/Attributes.h"

namespace Tolva {
namespace {

std::function<void(Label&, int)> localizer;

}  // namespace

void Label::SetText(std::string text) {
    text_ = std::move(text);
}

int Label::GetFontSize() const {
    return 0;
}
void Label::SetFontSize(int) {}
void Label::SetFontStyle(FontStyle) {}
void Label::SetSpacing(Vec2) {}
void Label::SetGradient(Color, Color) {}
void Label::ClearGradient() {}
void Label::SetOutlineColor(Color) {}

Vec2 Label::GetPrintedSize() const {
    return size_;
}

bool Label::Overflows() const {
    return false;
}

void Label::SetLocalizer(std::function<void(Label&, int)> value) {
    localizer = std::move(value);
}

void Label::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("text", text_);
    if (localizer && attributes.Has("textId")) localizer(*this, attributes.Get("textId", 0));
}

void Label::CopyStateFrom(const Component& original) {
    Widget::CopyStateFrom(original);
    text_ = static_cast<const Label&>(original).text_;
}

void Label::Draw(Painter&, const PlacedNode&) {}

}  // namespace Tolva
