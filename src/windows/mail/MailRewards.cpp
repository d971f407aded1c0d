/*
 * Works out what a claim reply grants. TakeClaimedMails looks up each id of the reply in the mail
 * list, adds the mail's usable reward pairs to one text and erases the mail, so the caller's list
 * shrinks as the text grows.
 */
#include "windows/mail/MailRewards.h"

#include <algorithm>
#include <charconv>

#include "data/tables/Goods.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// The whole text must be one int: "12" passes, while "12a", " 12" and a number too large for int
// fail. CompleteRewardPairs relies on this when it calls std::stoi, which would throw on such a
// text.
bool IsWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string CompleteRewardPairs(std::string_view goodstr) {
    std::string text;
    const auto parts = Split(goodstr, ',');
    // Testing i + 1 drops a last part without a partner: "5,2,7" gives only the pair 5 and 2.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string& id = parts[i];
        const std::string& count = parts[i + 1];
        if (!IsWholeNumber(id) || !IsWholeNumber(count)) {
            Log::Error("未知道具id：" + id);
            continue;
        }
        // Looked up without the configuration box: the id came from the server, not from our own tables.
        if (!Global::GetAllGoodsDataVO().Find(std::stoi(id))) {
            Log::Error("未知道具id：" + id);
            continue;
        }
        text += id + "," + count + ",";
    }
    return text;
}

ClaimedMails TakeClaimedMails(const std::vector<int64_t>& reply, std::vector<MailData>& mails) {
    ClaimedMails claimed;
    for (const int64_t id : reply) {
        if (id == FailedClaim) {
            Log::Error("领取失败");
            claimed.failed = true;
            break;
        }
        const auto mail = std::ranges::find(mails, id, &MailData::id);
        // An id with no mail in the list is skipped, so a repeated id whose mail is already gone
        // grants nothing more.
        if (mail == mails.end()) continue;
        claimed.text += CompleteRewardPairs(mail->goodstr);
        // The rewards are read before this, since erasing invalidates the iterator.
        mails.erase(mail);
        ++claimed.removed;
    }
    return claimed;
}

}  // namespace Tolva
