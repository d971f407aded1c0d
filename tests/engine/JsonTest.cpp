// The JSON tree and the record mapper, as records travel to the server and into the preferences.
#include <algorithm>

#include <time.h>

#include "engine/base/Json.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

// Written to JSON as a number, Blue as 2, so the order of the names is part of the format.
enum class Colour { Red, Green, Blue };

struct Gift {
    int GoodsID = 0;
    int Count = 1;
    // The list sets both the key names and the order in which they are written.
    JSON_FIELDS(GoodsID, Count)
};

struct Mail {
    int id = -1;
    int64_t UserID = 0;
    float Ratio = 0.5f;
    bool isRead = false;
    std::string Title = "untitled";
    Colour colour = Colour::Red;
    DateTime sent;
    std::vector<Gift> gifts;
    std::optional<Gift> extra;
    // JSON keys are strings, so the int keys are written in quotes and turned back into numbers on
    // reading.
    std::map<int, std::string> notes;
    Json raw;
    JSON_FIELDS(id, UserID, Ratio, isRead, Title, colour, sent, gifts, extra, notes, raw)
};

struct Base {
    int shared = 0;
    JSON_FIELDS(shared)
};
struct Derived : Base {
    int own = 0;
    // A derived record writes its own fields first and those of its base after them, as the round
    // trip below shows.
    JSON_FIELDS_WITH_BASE(Base, own)
};

TEST(JsonTest, RecordsRoundTripByFieldName) {
    // The values test the limits of the format: 1 << 40 is 1099511627776 and needs more than 32
    // bits, 0.1f must not be written with a float's stray digits, and the notes are given as 2, 1
    // but come out as 1, 2 because the map sorts them.
    Mail mail{.id = 3,
              .UserID = 1LL << 40,
              .Ratio = 0.1f,
              .isRead = true,
              .Title = "Hi",
              .colour = Colour::Blue,
              .sent = DateTime(2030, 1, 7, 12, 30, 5),
              .gifts = {{0, 100}, {12, 2}},
              .extra = Gift{5, 5},
              .notes = {{2, "b"}, {1, "a"}},
              .raw = Json::Object({{"x", 1}})};
    const std::string text = ToJson(mail);
    // The date is written month first: 7 January 2030 becomes 01/07/2030.
    EXPECT_EQ(text, R"({"id":3,"UserID":1099511627776,"Ratio":0.1,"isRead":true,"Title":"Hi","colour":2,)"
                    R"("sent":"01/07/2030 12:30:05","gifts":[{"GoodsID":0,"Count":100},{"GoodsID":12,"Count":2}],)"
                    R"("extra":{"GoodsID":5,"Count":5},"notes":{"1":"a","2":"b"},"raw":{"x":1}})");
    const Mail back = FromJson<Mail>(text);
    // Writing the record again and comparing the texts covers all its fields at once.
    EXPECT_EQ(ToJson(back), text);
    EXPECT_EQ(back.sent, mail.sent);
    EXPECT_EQ(back.extra->Count, 5);

    EXPECT_EQ(ToJson(Derived{{4}, 5}), R"({"own":5,"shared":4})");
    EXPECT_EQ(FromJson<Derived>(R"({"shared":7})").shared, 7);
}

TEST(JsonTest, ReadingSkipsUnknownKeysAndLeavesMissingOnesAtTheirDefaults) {
    // The unknown key holds a nested list and object, so skipping it means passing over a whole
    // subtree and going on correctly with Title.
    const Mail mail = FromJson<Mail>(R"({"id":9,"Unknown":[1,2,{"deep":true}],"Title":null,"UserID":5})");
    EXPECT_EQ(mail.id, 9);
    EXPECT_EQ(mail.Title, "untitled") << "null leaves the field alone";
    EXPECT_EQ(mail.UserID, 5) << "a small integer fills a 64-bit field";
    EXPECT_EQ(mail.Ratio, 0.5f);
    EXPECT_TRUE(mail.gifts.empty());
    EXPECT_FALSE(mail.extra);
    EXPECT_EQ(FromJson<Mail>(R"({"Ratio":2})").Ratio, 2.0f) << "an integer reads as a real";
}

TEST(JsonTest, WrongKindsAndMalformedTextThrowAndTryFromJsonSaysNothing) {
    // In order: a string for an int, a fraction for an int, 3000000000, which is above the int
    // maximum of 2147483647, a number for a bool, an object for a list, a text that is no date,
    // and a list for the record itself. The last three are cut short or empty.
    for (const char* text : {R"({"id":"3"})", R"({"id":3.5})", R"({"id":3000000000})", R"({"isRead":1})",
                             R"({"gifts":{}})", R"({"sent":"yesterday"})", R"([1])", R"({"id":1)", "", "nul"}) {
        EXPECT_THROW(FromJson<Mail>(text), Fault) << text;
        EXPECT_FALSE(TryFromJson<Mail>(text)) << text;
    }
    // A null inside a record leaves its field alone, but a null in place of the whole record
    // yields no record.
    EXPECT_FALSE(TryFromJson<Mail>("null"));
    // A parser that calls itself for each level would use up the stack on deep enough input, so
    // 1000 levels must be refused even though the brackets match.
    EXPECT_THROW(Json::Parse(std::string(1000, '[') + std::string(1000, ']')), Fault) << "nesting is bounded";
    try {
        Json::Parse(R"({"password":"hunter2" oops})");
    } catch (const Fault& fault) {
        // The error comes right after the password's value, so a message that quoted the text near
        // it would reveal the value.
        EXPECT_THAT(fault.what(), testing::Not(testing::HasSubstr("hunter2"))) << "the text may hold a secret";
    }
}

TEST(JsonTest, WritingIsAsciiWithUpperCaseEscapes) {
    struct Case {
        std::string text, written;
    };
    // What lies outside ASCII is written as UTF-16 units. The emoji is U+1F600, above U+FFFF, so
    // it takes two: 1F600 less 10000 is F600, whose upper ten bits give D83D and whose lower ten
    // give DE00. DEL is escaped as well, though it is ASCII.
    for (const Case& c : {Case{"plain ~", R"("plain ~")"}, Case{"a\"b\\c\n", R"("a\"b\\c\n")"},
                          Case{"é", R"("\u00E9")"}, Case{"スタミナ", R"("\u30B9\u30BF\u30DF\u30CA")"},
                          Case{"\x01\x7f", R"("\u0001\u007F")"}, Case{"😀", R"("\uD83D\uDE00")"}}) {
        const std::string written = Json(c.text).ToString();
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(Json::Parse(written).AsString(), c.text) << "reads back as UTF-8";
    }
    // Reading takes hex digits in lower case too, although writing uses upper case.
    EXPECT_EQ(Json::Parse(R"({"k":"\u30b9"})")["k"].AsString(), "ス");
}

TEST(JsonTest, NumbersKeepTheirShapeAndObjectsTheirOrder) {
    EXPECT_EQ(Json(0.1f).ToString(), "0.1");
    // The ".0" keeps a real a real: written as 2, it would be read back as an integer.
    EXPECT_EQ(Json(2.0).ToString(), "2.0");
    // This is -(2^53 + 1), which a double cannot hold; passing through one would change the last
    // digit to 2.
    EXPECT_EQ(Json(int64_t{-9007199254740993}).ToString(), "-9007199254740993");
    // 2^64 - 1 does not fit in a signed 64-bit integer, so it becomes a real instead of wrapping
    // or failing.
    EXPECT_EQ(Json::Parse("18446744073709551615").GetKind(), Json::Kind::Real);
    const Json parsed = Json::Parse(R"({"b":1,"a":2,"c":[true,null]})");
    EXPECT_EQ(parsed.ToString(), R"({"b":1,"a":2,"c":[true,null]})");
    EXPECT_TRUE(parsed["missing"].IsNull());
    EXPECT_THROW(parsed["b"].AsString(), Fault);
    Json edited = parsed;
    // Set replaces the value where the key stands, so "a" keeps its place. The inner copy still
    // has its own "b" after the removal below, which touches the outer object alone.
    edited.Set("a", parsed);  // A value that holds the old self.
    edited.Remove("b");
    EXPECT_EQ(edited.ToString(), R"({"a":{"b":1,"a":2,"c":[true,null]},"c":[true,null]})");
}

TEST(JsonTest, ParsingEveryMemberKeepsARepeatedKeyAndReadsAllElseAsParseDoes) {
    const std::string ordinary =
        R"({"b":1,"a":[true,null,-2,0.5,"\u30b9",{}],"big":18446744073709551615,"n":{"x":[]}})";
    EXPECT_EQ(Json::ParseEveryMember(ordinary), Json::Parse(ordinary));

    // The repeated key stands on both sides of another member, so keeping it means a third entry
    // at the end, not an update of the first.
    const Json repeated = Json::ParseEveryMember(R"({"1,0":1,"k":{"x":1},"1,0":0})");
    ASSERT_EQ(repeated.Members().size(), 3u);
    EXPECT_EQ(repeated["1,0"].AsInt(), 1) << "the first is found";
    EXPECT_EQ(repeated.Members()[2].value.AsInt(), 0) << "and the repeat is kept after it";
    EXPECT_EQ(Json::Parse(R"({"1,0":1,"1,0":0})")["1,0"].AsInt(), 0) << "where Parse keeps the last";

    // An object cut short, an empty text, text after the end of the value, and nesting that is too
    // deep.
    for (const std::string& bad : {std::string(R"({"a":1)"), std::string(""), std::string("[1] 2"),
                                   std::string(1000, '[') + std::string(1000, ']')}) {
        EXPECT_THROW(Json::ParseEveryMember(bad), Fault) << bad.substr(0, 10);
    }
    try {
        Json::ParseEveryMember(R"({"password":"hunter2" oops})");
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::Not(testing::HasSubstr("hunter2")));
    }
}

TEST(JsonTest, AKeyWrittenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":{"x":1},"a":{"y":[2]},"b":3})").ToString(), R"({"a":{"y":[2]},"b":3})");
    // Repeats are judged within one object: the "k" of the second object has nothing to do with
    // the first.
    EXPECT_EQ(Json::Parse(R"([{"k":1,"k":2},{"k":3}])").ToString(), R"([{"k":2},{"k":3}])");

    // As many as a large record holds, each written again out of order.
    std::string text = "{", kept = "{";
    // The expected text has the keys in their first order, with the multiples of 7 negated: k6
    // stays 6 and k7 becomes -7.
    for (int key = 0; key < 300; ++key) {
        text += fmt::format(R"("k{}":{},)", key, key);
        kept += fmt::format(R"({}"k{}":{})", key ? "," : "", key, key % 7 == 0 ? -key : key);
    }
    // The multiples of 7 are written twice more, first backwards from 294 with a placeholder, then
    // forwards with the final number. No "x" may survive, and no key may move.
    for (int key = 294; key >= 0; key -= 7) text += fmt::format(R"("k{}":"x",)", key);
    for (int key = 0; key < 300; key += 7) text += fmt::format(R"("k{}":{},)", key, -key);
    // Turns the trailing comma into the closing brace.
    text.back() = '}';
    kept += '}';
    EXPECT_EQ(Json::Parse(text).ToString(), kept);
}

// The processor time of this thread: other work on the machine does not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Reading an object is measured against reading an array of as many values in as many bytes, so that the bound holds
// on any machine and under the sanitizers: a search through the members on each key costs thousands of times more.
TEST(JsonTest, AnObjectOfManyKeysReadsAsFastAsAnArrayAsLong) {
    constexpr int Keys = 100000;
    constexpr double Bound = 20;
    // The two texts differ only in their brackets and in a comma for each colon, so they have the
    // same length and hold the same keys and numbers.
    std::string object = R"({"shared":1)", array = R"(["shared",1)";
    for (int key = 0; key < Keys; ++key) {
        object += fmt::format(R"(,"k{}":{})", key, key);
        array += fmt::format(R"(,"k{}",{})", key, key);
    }
    object += '}';
    array += ']';
    ASSERT_EQ(object.size(), array.size());
    const auto timed = [](const auto& read) {
        const double start = ThreadSeconds();
        read();
        return ThreadSeconds() - start;
    };
    double arraySeconds = 1e9;
    for (int run = 0; run < 3; ++run) {
        // The array holds a key and a number for each round, plus "shared" and 1 at the start:
        // 200002 items. The shortest of three runs is kept, as the one least disturbed.
        arraySeconds =
            std::min(arraySeconds, timed([&] { EXPECT_EQ(Json::Parse(array).Items().size(), 2 * Keys + 2); }));
    }
    double objectSeconds = 1e9;
    // Stops at the first run within the bound, so a slow run gets two more chances. The huge
    // starting value makes sure that the loop is entered.
    for (int run = 0; run < 3 && objectSeconds >= Bound * arraySeconds; ++run) {
        // Base has one field, so the other 100000 keys are unknown to it and the time covers
        // skipping them. Searching all earlier members for each key would take about 5 billion
        // comparisons.
        objectSeconds = std::min(objectSeconds, timed([&] { EXPECT_EQ(FromJson<Base>(object).shared, 1); }));
    }
    EXPECT_LT(objectSeconds, Bound * arraySeconds) << "the array took " << arraySeconds << " s";
}

}  // namespace
}  // namespace Tolva
