// Answers of the command protocol: a command id, then the JSON of an answer record.
#include "net/command/NetHttpPacket.h"
#include "net/records/Responses.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

// Tries the packet as each record type in turn. Every attempt has its own Feed, so a Fault from
// one type does not keep the later ones from running. The bytes passed are empty because the
// lambda reads the captured packet instead.
template <class... Answers>
void ReadAs(const NetHttpPacket& packet) {
    (FuzzTarget::Feed([&](std::string_view) { (void)packet.UnpackMessage<Answers>(); }, {}), ...);
}

const FuzzTarget answers{
    "answers", [](std::string_view bytes) {
        // A Fault here leaves the reader before any record type is tried.
        const NetHttpPacket packet = NetHttpPacket::FromAnswer(bytes);
        ReadAs<GamePlayerLoginResponse, GameHeartBeatResponse, GetRandomGuildListResponse, GetSearchGuildListResponse,
               ToCreateGuildResponse, ToJoinGuildResponse, ToGetGuildResponse, ChangeGuildConfigResponse,
               ChangeGuildNoticeResponse, SendGetStaminaMessageResponse, SendNeedStaminaMessageResponse,
               SendHelpStaminaMessageResponse, GetSendStaminaMessageResponse, GetSendYueKaRewardResponse,
               ToGetReddotResponse, ChangeReddotResponse>(packet);
    }};

}  // namespace
}  // namespace Tolva
