/*
 * Keeps mails as rows of one table and answers in JSON. Sending writes the row with absolute send
 * and expiry times in seconds, and both listing and claiming compare the expiry with the store's
 * clock, so an expired row can be neither seen nor claimed. A claim deletes its row, which is what
 * stops a mail from being claimed twice.
 */
#include "server/Mailboxes.h"

#include "engine/base/Strings.h"

namespace Tolva {
namespace {

constexpr int64_t SecondsPerDay = TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;
constexpr int FailedClaim = -1;

// The game compares mail times with its own clock, which runs in the edition's zone.
std::string ZoneTime(const Player& player, int64_t seconds) {
    // Fixed offsets: a zone other than JP or CN gets none. For JP, a stored time of 20:00 is sent
    // as 05:00 of the next day.
    const int hoursAhead = player.zone == "JP" ? 9 : player.zone == "CN" ? 8 : 0;
    return Store::ToDateTime(seconds).AddHours(hoursAhead).ToString();
}

}  // namespace

void Mailboxes::Send(const Player& player, const WelcomeMail& mail) {
    const int64_t now = Store::Now();
    const bool japanese = player.IsJapanese();
    // The text is stored in one language, chosen at sending. With 7 days the expiry is now +
    // 604800; with 0 it equals now, and the strict comparison in List hides the mail at once.
    store_.Run(
        "INSERT INTO mails (player, title, body, goods, sendTime, expiryTime) VALUES (?, ?, ?, ?, ?, ?)",
        {player.id, mail.title.In(japanese), mail.body.In(japanese), mail.goods, now, now + mail.days * SecondsPerDay});
}

Json Mailboxes::List(const Player& player) {
    Json mails = Json::Array();
    for (const SqlRow& row : store_.Query("SELECT id, title, body, sendTime, expiryTime, goods FROM mails "
                                          "WHERE player = ? AND expiryTime > ? ORDER BY id",
                                          {player.id, Store::Now()})) {
        mails.Add(Json::Object({{"id", row.Long(0)},
                                {"title", row.Text(1)},
                                {"context", row.Text(2)},
                                {"emailTime", ZoneTime(player, row.Long(3))},
                                {"eTime", ZoneTime(player, row.Long(4))},
                                {"goodstr", row.Text(5)}}));
    }
    return Json::Object({{"emailList", mails}});
}

Json Mailboxes::Claim(const Player& player, const std::string& ids) {
    Json claimed = Json::Array();
    for (const std::string& text : Split(ids, ',')) {
        const int64_t id = ParseLong(text);
        // Matching the player too keeps one player from claiming another's mail by its id. For
        // "7,7" the second delete finds no row, so 7 is reported once.
        if (store_.Run("DELETE FROM mails WHERE id = ? AND player = ? AND expiryTime > ?",
                       {id, player.id, Store::Now()})) {
            claimed.Add(id);
        }
    }
    if (claimed.Items().empty()) claimed.Add(FailedClaim);
    return Json::Object({{"emailIdList", claimed}});
}

}  // namespace Tolva
