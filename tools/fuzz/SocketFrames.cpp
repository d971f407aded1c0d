// The byte stream of the guild socket, cut into frames and read as the game's listeners read them.
#include "net/records/Responses.h"
#include "net/socket/NetClient.h"
#include "net/socket/PackageHandlerClient.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

const FuzzTarget frames{"frames", [](std::string_view bytes) {
                            NetClient client;
                            PackageHandlerClient handler(client);
                            handler.CallBackTcpFinish = [](PackageHandlerClient&, const NetWorkTcpEventArgs& args) {
                                (void)args.packet.UnpackMessage<ToGetGuildResponse>();
                                (void)args.packet.UnpackMessage<GetSendStaminaMessageResponse>();
                            };
                            // In pieces of varying size, as the socket hands them over.
                            size_t at = 0;
                            for (size_t piece = 1; at < bytes.size(); piece = piece * 3 % 61 + 1) {
                                handler.ReceiveData(bytes.substr(at, piece));
                                at += piece;
                                handler.Distribute();
                            }
                        }};

}  // namespace
}  // namespace Tolva
