// The answer that confirms a transfer: only a complete one starts the takeover, and the log never holds the accounts.
#include <gtest/gtest.h>

#include "app/AccountTransfer.h"

namespace Tolva {
namespace {

TEST(ConfirmationTest, OnlyAnAnswerNamingBothAccountsStartsTheTakeover) {
    // State 1 is read without any account, so a value means only that the answer was understood,
    // not that the transfer succeeded. States 0 and 2 both pass here with the two accounts
    // present.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"state":0,"oldAccount":"a1","newAccount":"b2","userID":7})", true},
        {R"({"state":2,"oldAccount":"a1","newAccount":"b2","userID":7})", true},
        {R"({"state":1,"errorStr":"Wrong code"})", true},
        {"{}", false},
        {R"({"state":0,"oldAccount":"a1"})", false},
        {R"({"state":0,"newAccount":"b2"})", false},
        {"not json", false},
        {"[]", false},
    };
    for (const auto& [body, read] : cases) EXPECT_EQ(Super::ReadConfirmation(body).has_value(), read) << body;
}

TEST(ConfirmationTest, TheLogMasksBothAccounts) {
    const std::string line =
        Super::LoggedConfirmation(R"({"state":0,"oldAccount":"secret-old","newAccount":"secret-new","userID":7})");
    // Both accounts begin with "secret", so one search covers the two. The user id must survive,
    // which a line masked as a whole would fail.
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_NE(line.find("\"userID\":7"), std::string::npos) << line;
    // Text that is not JSON must not be logged as it came either.
    EXPECT_EQ(Super::LoggedConfirmation("secret-old").find("secret"), std::string::npos);
}

}  // namespace
}  // namespace Tolva
