// The plain requests of the game screen: mail, the transfer code and the rankings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/MailData.h"
#include "engine/http/Http.h"
#include "game/controller/WindowSlot.h"
#include "net/records/HostRecords.h"

namespace Tolva {

class Downloads final : public Router {
public:
    using Router::Router;

    void SendGetMailList();
    // `str`: the ids of the mails to claim, joined by ",".
    void SendGetMail(const std::string& str);
    void CheckRankPlayerMiniData();
    void CheckRankGuildMiniData();

    // Base64 of zlib data of UTF-8 text, as the ranking files are; throws on anything else.
    static std::string DecompressString(std::string_view compressedStr);
    // The inverse, at zlib's fastest level.
    static std::string CompressString(std::string_view str);
    // The body of an answer that came back whole, with a successful status, and reads as a JSON object.
    static std::optional<std::string> UsableBody(const HttpResult& response);

    // Each is filled by a download and kept for the controller's life.
    std::vector<RankPlayerMiniData> listRankPlayerMiniData;
    std::vector<RankGuildMiniData> listRankGuildMiniData;

private:
    // The usable body; otherwise hides the spinner, shows the network tip, and gives nothing.
    static std::optional<std::string> CheckPoorNetwork(const HttpResult& response);
    std::string MailQuery(std::string_view route) const;
    void OnGetMailListFinish(const HttpResult& result);
    void OnGetMailFinish(const HttpResult& result, std::vector<MailData> claimed);
    void onRankPlayerMiniDataRequest(const HttpResult& result);
    void onRankRankGuildMiniDataRequest(const HttpResult& result);
    void ShowPlayerRanking(bool whenShown);
    void ShowGuildRanking(bool whenShown);
};

}  // namespace Tolva
