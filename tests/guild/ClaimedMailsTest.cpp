// What a claim reply grants, whatever the server puts in it.
#include <gmock/gmock.h>

#include "data/tables/Goods.h"
#include "windows/mail/MailRewards.h"

namespace Tolva {
namespace {

// Tests two steps of claiming mail on plain data, without a running game: CompleteRewardPairs
// cleans one mail's goods text, and TakeClaimedMails applies a reply's ids to the mail list. Both
// rely on the goods table that SetUp loads.
class ClaimedMailsTest : public testing::Test {
protected:
    // Only gold and the hammer exist in this table, which is what makes 777777 an unknown id.
    void SetUp() override {
        Global::GetGoodsDataVODict(R"([{"ID": 0, "Name": "Gold", "Type": 61, "Params": "0"},
                                       {"ID": 900004, "Name": "Hammer", "Type": 100, "Params": "0"}])");
    }
    static MailData Mail(int64_t id, std::string goodstr) { return {.id = id, .goodstr = std::move(goodstr)}; }
};

TEST_F(ClaimedMailsTest, OnlyCompletePairsOfKnownGoodsAreGranted) {
    struct Case {
        std::string goodstr;
        std::string granted;
    };
    const Case cases[] = {
        {"0,200", "0,200,"},
        {"900004,2,0,50", "900004,2,0,50,"},
        {"", ""},
        {"0,200,900004", "0,200,"},  // An odd part: the later pairs would shift.
        {"0,200,", "0,200,"},        // A trailing comma.
        {"777777,3,0,10", "0,10,"},  // A goods id that the tables lack.
        {"gold,3", ""},
    };
    // Each pair kept ends in a comma, so the texts of several mails can be joined as they are.
    for (const Case& c : cases) EXPECT_EQ(CompleteRewardPairs(c.goodstr), c.granted) << c.goodstr;
}

TEST_F(ClaimedMailsTest, AReplyIsAppliedInItsOrderUpToTheFirstRefusal) {
    const int64_t large = 5'000'000'000;  // Beyond 32 bits.
    std::vector<MailData> mails{Mail(12, "0,200"), Mail(15, ""), Mail(large, "900004,2")};

    // The large id and 12 are found, granted and removed, in the order of the reply; 99 matches no
    // mail and is passed over. FailedClaim ends the work, so 15 is never reached.
    ClaimedMails claimed = TakeClaimedMails({large, 99, 12, FailedClaim, 15}, mails);
    EXPECT_EQ(claimed.text, "900004,2,0,200,");
    EXPECT_EQ(claimed.removed, 2);
    EXPECT_TRUE(claimed.failed);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].id, 15) << "what came after the refusal stays";

    claimed = TakeClaimedMails({FailedClaim}, mails);
    EXPECT_EQ(claimed.removed, 0);
    EXPECT_EQ(mails.size(), 1u);

    claimed = TakeClaimedMails({15}, mails);
    EXPECT_EQ(claimed.text, "") << "a mail without goods adds nothing";
    EXPECT_EQ(claimed.removed, 1);
    EXPECT_TRUE(mails.empty());
}

}  // namespace
}  // namespace Tolva
