// What a claim reply grants: the rewards of the accepted mails, taken out of the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/MailData.h"

namespace Tolva {

// The server's mark for a claim it refused.
constexpr int64_t FailedClaim = -1;

struct ClaimedMails {
    std::string text;     // Goods id and count pairs, each followed by ",".
    int removed = 0;      // Mails taken out of the list.
    bool failed = false;  // The reply held a refusal; ids after it were not applied.
};

// Only complete pairs of known goods go into the text; anything else is logged and left out.
std::string CompleteRewardPairs(std::string_view goodstr);

// Removes the mails named by the reply, in its order, up to the first refusal.
ClaimedMails TakeClaimedMails(const std::vector<int64_t>& reply, std::vector<MailData>& mails);

}  // namespace Tolva
