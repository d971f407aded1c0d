// Text helpers: UTF-8 throughout, UTF-16 lengths where the records count them, Unicode categories for filtering.
#include "engine/base/Strings.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

TEST(StringsTest, Utf16LengthsCountSurrogatePairsAsTwo) {
    struct Case {
        const char* text;
        int units;
    };
    // Units differ from bytes: "é" is two bytes but one unit, and "a😀b" is 1 + 2 + 1 = 4. The
    // stray byte \xff counts as one unit.
    for (const Case& c : {Case{"", 0}, Case{"abc", 3}, Case{"é", 1}, Case{"スタミナ", 4}, Case{"😀", 2},
                          Case{"a😀b", 4}, Case{"\xff", 1}}) {
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
    }
    // The emoji would fill units 3 and 4. A limit of 3 falls between them, so it is dropped whole
    // and the result is only two units long.
    EXPECT_EQ(Utf16Cut("ab😀c", 3), "ab") << "a pair is never halved";
    EXPECT_EQ(Utf16Cut("ab😀c", 4), "ab😀");
    EXPECT_EQ(Utf16Cut("名前です", 2), "名前");
    EXPECT_EQ(Utf16Cut("abc", 10), "abc");
}

TEST(StringsTest, CategoriesFindWhatNamesMustNotHold) {
    struct Case {
        char32_t c;
        UnicodeCategory category;
    };
    using enum UnicodeCategory;
    // Code points that are invisible, unassigned or surrogates are given as numbers; a surrogate
    // cannot even be written as a character literal.
    for (const Case& c :
         {Case{U'a', Letter}, Case{U'ス', Letter}, Case{U'名', Letter}, Case{0x0301, Mark}, Case{U'7', Number},
          Case{U'、', Punctuation}, Case{U'😀', Symbol}, Case{U' ', Separator}, Case{0x3000, Separator},
          Case{0x0007, Control}, Case{0x200B, Format}, Case{0xD800, Surrogate}, Case{0xE000, PrivateUse},
          Case{0xF0000, PrivateUse}, Case{0x0378, Unassigned}, Case{0x10FFFF, Unassigned}}) {
        // The cast is needed because streams do not print a char32_t as a number.
        EXPECT_EQ(CategoryOf(c.c), c.category) << std::hex << static_cast<uint32_t>(c.c);
    }
}

TEST(StringsTest, MalformedUtf8ReadsAsReplacementCharacters) {
    // The literal is split because a hex escape takes in each hex digit that follows, and b is
    // one.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a\uFFFDb");
    // The lead byte announces three bytes but two are there; each of them becomes a replacement
    // character of its own.
    EXPECT_EQ(DecodeUtf8("\xe3\x82"), U"\uFFFD\uFFFD") << "a character cut short";
    // Only the first character is checked, so the number of replacements is left open here.
    EXPECT_EQ(DecodeUtf8("\xed\xa0\x80").front(), U'\uFFFD') << "an encoded surrogate is no character";
    EXPECT_EQ(EncodeUtf8(U"スタ😀"), "スタ😀");
    EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\uFFFD");
}

TEST(StringsTest, SplittingTrimmingAndReplacing) {
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // Splitting empty text gives one empty piece, not none. ParseInts differs: it returns an empty
    // list for empty text.
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("1；2；3", "；"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(SplitWords("  a \t b\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Trim("\u3000 名前 \n"), "名前") << "the ideographic space counts as white space";
    EXPECT_EQ(Replace("XXX of YYY, XXX", "XXX", "3"), "3 of YYY, 3");
    // Replaced text is not searched again; otherwise this call would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Join(std::vector<int>{1, 2, 3}, ","), "1,2,3");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(ToLower("AbC"), "abc");
}

TEST(StringsTest, NumbersAreParsedStrictly) {
    EXPECT_EQ(TryParseInt(" -42 "), -42);
    // This is 2^53 + 1, which a double cannot hold, so a parser that went through double would
    // return a neighbour.
    EXPECT_EQ(TryParseLong("9007199254740993"), 9007199254740993);
    EXPECT_EQ(TryParseFloat("0.25"), 0.25f);
    // 99999999999 has only digits but does not fit an int, so overflow is refused and not wrapped
    // or clamped.
    for (const char* bad : {"", "4x", "1 2", "0x10", "99999999999", "--1"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
    EXPECT_EQ(ParseInts("1,2,-3"), (std::vector<int>{1, 2, -3}));
    EXPECT_TRUE(ParseInts("").empty());
    // Empty text is an empty list, but an empty piece between commas is an error.
    EXPECT_THROW(ParseInts("1,,2"), Fault);
    EXPECT_THROW(ParseInt("seven"), Fault);
}

}  // namespace
}  // namespace Tolva
