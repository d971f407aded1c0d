// The language table: texts by id, with the style that each gives its label.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/tables/DataTable.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Tolva {

class Label;
enum class AppLanguages;

// In the style columns, 0 or an empty text keeps what the label has; the two spacings are always applied.
struct LanguagesData {
    int ID = 0;
    std::string Str;
    int FontSize = 0;
    int FontPoint = 0;      // The pivot: 1 to 8 row by row around the edge, 9 the centre.
    int FontType = 0;       // 1 normal, 2 bold, 3 italic, 4 both.
    std::string FontColor;  // "RRGGBB", or "RRGGBB,RRGGBB" for a gradient from top to bottom.
    int FontX = 0;
    int FontY = 0;
    Vec2 FontPos{0, 0};  // Added to the label's position on every call.

    void Read(const RowReader& column);
};

// Takes the text in the label's place, to fill in "XXX" and "YYY" and set the label itself.
using TextCallback = std::function<void(const std::string& text)>;

namespace Global {

extern DataTable<LanguagesData> LangDict;
void GetLangDict(std::string_view jsonStr);

// The text of an id; empty when there is none.
std::string GetLanguagesStr(int ld);
// A text from another table, with its written line breaks made real.
std::string GetLanguagesStr(std::string_view str);

void GetLanguagesStr(Ref<Label> label, int ld, const TextCallback& callBcak = {});
void GetLanguagesStr(Ref<Label> label, std::string_view strs, const TextCallback& callBcak = {});
// The given text in the size, style, plain colour and offset of text `id`.
void GetLanguagesStr(Ref<Label> label, std::string_view strs, int id, const TextCallback& callBcak = {});

// Text `ld` with `xxx` in place of "XXX" and `yyy` in place of "YYY".
void SetFilledText(Ref<Label> label, int ld, std::string_view xxx, std::string_view yyy = "");
// Shows a number of seconds as "1D 2H 3M", without the parts that are 0.
void LastTimeGoods(std::string_view str, Ref<Label> label);

Color HexToColor(std::string_view hex);
std::string GetLanguagesNumber(AppLanguages edition);

}  // namespace Global
}  // namespace Tolva
