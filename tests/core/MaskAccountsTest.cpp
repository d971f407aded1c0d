// An account text is hidden whole, however its JSON string is escaped, and nothing around it is touched.
#include <gtest/gtest.h>

#include "core/util/MaskAccounts.h"

namespace Tolva {
namespace {

TEST(MaskAccountsTest, AValueIsMaskedUpToItsClosingQuote) {
    const std::pair<std::string, std::string> cases[]{
        {R"({"accoundStr":"abc","x":1})", R"({"accoundStr":"***","x":1})"},
        {R"({"accoundStr":"ab\"cd\"ef","x":1})", R"({"accoundStr":"***","x":1})"},
        {R"({"account":"ab\\","x":"y"})", R"({"account":"***","x":"y"})"},
        {R"({"account":"a\\\"b\\\\","x":"y"})", R"({"account":"***","x":"y"})"},
        {R"({"account":"\u0022secret\u005C"})", R"({"account":"***"})"},
        {R"({"oldAccount" : "o\"1", "newAccount":"n\"2","accoundStr":"s\"3"})",
         R"({"oldAccount" : "***", "newAccount":"***","accoundStr":"***"})"},
        {R"([{"account":"a\"1"},{"account":"b\"2"}])", R"([{"account":"***"},{"account":"***"}])"},
        {R"({"accoundStr":"cut\"off)", R"({"accoundStr":"***)"},
        {R"({"accoundStr":"ends in \)", R"({"accoundStr":"***)"},
        {R"({"accoundStr":null,"name":"account"})", R"({"accoundStr":null,"name":"account"})"},
        {R"({"accoundStr":)", R"({"accoundStr":)"},
    };
    for (const auto& [json, masked] : cases) EXPECT_EQ(MaskAccounts(json), masked) << json;
}

}  // namespace
}  // namespace Tolva
