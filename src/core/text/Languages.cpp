/*
 * Holds the language table and writes its texts and styles into labels. GetLangDict loads the
 * table and lets labels look up their own text ids. The label overloads find a row, clean its text
 * with the string overload, then set the label or call the callback, and apply the style last.
 * FindText reports an unknown id only when a table is loaded, so windows may ask earlier without
 * an error.
 */
#include "core/text/Languages.h"

#include <algorithm>
#include <charconv>

#include "core/Global.h"
#include "engine/base/Shutdown.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Label.h"

namespace Tolva {

DataTable<LanguagesData> Global::LangDict;

namespace {

const ResetAtShutdown reset{Global::LangDict};

constexpr int UnsetText = -1;
// Tried in this order, so the pairs stand before the single characters: a carriage return with a
// line feed gives one break, not two.
constexpr std::string_view LineBreaks[] = {"\\\n", "\\n", "\r\n", "\n\r", "\n", "\r"};
constexpr Pivot PivotOfFontPoint[] = {Pivot::TopLeft,    Pivot::Top,    Pivot::TopRight,    Pivot::Left,  Pivot::Right,
                                      Pivot::BottomLeft, Pivot::Bottom, Pivot::BottomRight, Pivot::Center};

RowPtr<LanguagesData> FindText(int id) {
    const auto row = Global::LangDict.Find(id);
    if (!row && Global::LangDict.IsLoaded()) Faults::ReportMissing("text", std::to_string(id));
    return row;
}

std::vector<std::string> ColoursOf(const LanguagesData& row) {
    if (row.FontColor.empty() || row.FontColor == "0") return {};
    return Split(row.FontColor, ',');
}

void ApplyFontAndOffset(Label& label, const LanguagesData& row) {
    if (row.FontSize != 0) label.SetFontSize(row.FontSize);
    // The column counts from 1 because 0 means no change: 3 becomes the enum value 2.
    if (row.FontType != 0) label.SetFontStyle(static_cast<FontStyle>(row.FontType - 1));
    if (row.FontPos != Vec2(0)) label.SetLocalPosition(label.GetLocalPosition() + row.FontPos);
}

void ApplyStyle(Label& label, const LanguagesData& row) {
    if (const auto colours = ColoursOf(row); colours.size() == 2) {
        label.SetGradient(Global::HexToColor(colours[0]), Global::HexToColor(colours[1]));
        label.SetColor(White);
    } else if (colours.size() == 1) {
        // A gradient from an earlier text would otherwise stay on the label.
        label.ClearGradient();
        label.SetColor(Global::HexToColor(colours[0]));
    }
    // Values outside 1 to 9 keep the pivot; 9 takes the last entry, Center.
    if (row.FontPoint >= 1 && row.FontPoint <= std::ssize(PivotOfFontPoint)) {
        label.SetPivot(PivotOfFontPoint[row.FontPoint - 1]);
    }
    label.SetSpacing(Vec2(row.FontX, row.FontY));
    ApplyFontAndOffset(label, row);
}

}  // namespace

void LanguagesData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Str, FontSize, FontPoint, FontType, FontColor, FontX, FontY, FontPos);
}

void Global::GetLangDict(std::string_view jsonStr) {
    // If this throws, the old table stays and the localizer is not touched.
    LangDict.Load(jsonStr);
    Label::SetLocalizer([](Label& label, int textId) { GetLanguagesStr(label, textId); });
}

std::string Global::GetLanguagesStr(int ld) {
    // This id stands for a text that was never set, so it gives a fixed notice and is not reported
    // as missing.
    if (ld == UnsetText) return "未配置文本";
    const auto row = FindText(ld);
    return row ? GetLanguagesStr(row->Str) : "";
}

// Each line break, written or real, becomes one line feed. Any other backslash is dropped and the
// character after it kept, so a backslash between "a" and "tb" leaves "atb". Going byte by byte
// cannot harm UTF-8, whose longer sequences contain no ASCII bytes.
std::string Global::GetLanguagesStr(std::string_view str) {
    std::string cleaned;
    while (!str.empty()) {
        const auto lineBreak = std::ranges::find_if(LineBreaks, [&](auto mark) { return str.starts_with(mark); });
        if (lineBreak != std::end(LineBreaks)) {
            cleaned += '\n';
            str.remove_prefix(lineBreak->size());
        } else {
            if (str.front() != '\\') cleaned += str.front();
            str.remove_prefix(1);
        }
    }
    return cleaned;
}

// The style is applied even when a callback took the text. For an unknown id the callback is not
// called; the label shows the id instead, or keeps its text while no table is loaded.
void Global::GetLanguagesStr(Ref<Label> label, int ld, const TextCallback& callBcak) {
    if (const auto row = FindText(ld)) {
        GetLanguagesStr(label, row->Str, callBcak);
        if (label) ApplyStyle(*label, *row);
    } else if (label && LangDict.IsLoaded()) {
        label->SetText(fmt::format("未知id：{}", ld));
    }
}

// Without a callback the label must exist; with one it is not touched here.
void Global::GetLanguagesStr(Ref<Label> label, std::string_view strs, const TextCallback& callBcak) {
    if (callBcak) {
        callBcak(GetLanguagesStr(strs));
    } else {
        label->SetText(GetLanguagesStr(strs));
    }
}

void Global::GetLanguagesStr(Ref<Label> label, std::string_view strs, int id, const TextCallback& callBcak) {
    GetLanguagesStr(label, strs, callBcak);
    const auto style = LangDict.Find(id);
    if (!style || !label) return;
    // Of a gradient only the first colour is used. Pivot and spacing stay as they are.
    if (const auto colours = ColoursOf(*style); !colours.empty()) label->SetColor(HexToColor(colours[0]));
    ApplyFontAndOffset(*label, *style);
}

void Global::SetFilledText(Ref<Label> label, int ld, std::string_view xxx, std::string_view yyy) {
    // Capturing by reference works because the callback runs before this call returns.
    GetLanguagesStr(label, ld, [&](const std::string& text) {
        // Piece by piece, so that a value which itself holds "YYY" is shown as it is.
        std::vector<std::string> pieces = Split(text, "XXX");
        // With "XXX of YYY", "YYY" for xxx and "5" for yyy, this gives "YYY of 5"; replacing in
        // the joined text would give "5 of 5".
        for (std::string& piece : pieces) piece = Replace(piece, "YYY", yyy);
        label->SetText(Join(pieces, xxx));
    });
}

// Seconds are dropped: 93784 reads "1D 2H 3M", and less than a minute gives an empty text.
void Global::LastTimeGoods(std::string_view str, Ref<Label> label) {
    const TimeSpan span = TimeSpan::FromSeconds(ParseInt(str));
    std::string text;
    if (span.Days() > 0) text += fmt::format("{}D ", span.Days());
    if (span.Hours() > 0) text += fmt::format("{}H ", span.Hours());
    if (span.Minutes() > 0) text += fmt::format("{}M", span.Minutes());
    label->SetText(text);
}

Color Global::HexToColor(std::string_view hex) {
    constexpr size_t Digits = 6;
    uint32_t rgb = 0;
    // The length is checked first, so that the parse stays inside the text. It must then use all
    // six digits; what follows them is ignored.
    Require(
        hex.size() >= Digits && std::from_chars(hex.data(), hex.data() + Digits, rgb, 16).ptr == hex.data() + Digits,
        "\"{}\" is not a colour of the form RRGGBB", hex);
    // "FF8000" gives 1, 0.502 and 0, with full opacity.
    return Color(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF, 0xFF) / 255.0f;
}

std::string Global::GetLanguagesNumber(AppLanguages edition) {
    switch (edition) {
    case AppLanguages::JP: return "JP";
    case AppLanguages::EN: return "EN";
    default: return "CN";
    }
}

}  // namespace Tolva
