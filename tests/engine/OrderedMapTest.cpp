// The map that is walked in insertion order, as records and tables keep their keys.
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

// Collects the keys as iteration yields them, so comparing the result checks the order as well as
// the content.
std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, WalksInInsertionOrderAlsoAfterAnErase) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    EXPECT_FALSE(map.Add("a", 9)) << "an existing entry stays";
    EXPECT_EQ(map.at("a"), 2);
    map["b"] = 4;
    // Taking out the second of four entries moves "m" and "b" up one place, and the lookups below
    // must still find their values.
    EXPECT_TRUE(map.erase("a"));
    EXPECT_FALSE(map.erase("a"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"z", "m", "b"}));
    EXPECT_EQ(map.at("b"), 4) << "positions follow the erase";
    EXPECT_EQ(*map.Find("m"), 3);
    EXPECT_EQ(map.Find("a"), nullptr);
    EXPECT_THROW(map.at("a"), Fault);
}

TEST(OrderedMapTest, TravelsAsAJsonObjectInItsOwnOrder) {
    // The keys are put in against alphabetical order, so a sorted map would fail here.
    const OrderedMap<std::string, int> map{{"second", 2}, {"first", 1}};
    EXPECT_EQ(ToJson(map), R"({"second":2,"first":1})");
    const auto back = FromJson<OrderedMap<std::string, int>>(R"({"b":1,"a":2,"c":3})");
    EXPECT_EQ(Keys(back), (std::vector<std::string>{"b", "a", "c"}));
    // The member names become ints, and 10 stays ahead of 2 although it is the larger.
    const auto numbered = FromJson<OrderedMap<int, std::string>>(R"({"10":"x","2":"y"})");
    EXPECT_EQ(numbered.begin()->first, 10);
    using Counts = OrderedMap<int, int>;
    // The alias is needed because the comma in the template arguments would split the macro's
    // arguments.
    EXPECT_THROW(FromJson<Counts>(R"({"ten":1})"), Fault);
}

}  // namespace
}  // namespace Tolva
