// The one client of the game server's command protocol. Different commands travel side by side; one id is awaited
// only once at a time, and one failed exchange gives up on all of them. An answer that arrives is handed out as it
// is: whether its JSON reads is for the handler to find, and costs that command alone.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/http/Http.h"
#include "net/command/NetHttpPacket.h"

namespace Tolva {

// The tip for a request that got no usable answer.
constexpr int NetworkFailureText = 2002;

struct NetWorkHttpEventArgs {
    NetHttpPacket packet;
    std::string ErrorText;
    std::string Error;
};

class NetWorkHttp;
using NetWorkHttpEventHandler = std::function<void(NetWorkHttp& sender, const NetWorkHttpEventArgs&)>;
using NetWorkHttpErrorEventHandler = NetWorkHttpEventHandler;

class NetWorkHttp final : public Object {
public:
    static NetWorkHttp& Instance();

    static inline NetWorkHttpEventHandler CallBackHttpFinish;
    static inline NetWorkHttpErrorEventHandler CallBackHttpError;
    // Replaces the answer handler with one that is cleared once `owner` is gone, so that an answer arriving after
    // its screen never runs on it.
    static void InstallAnswerHandler(Object& owner, NetWorkHttpEventHandler handler);

    // Called once a start, before the first command; calling it again is harmless.
    void InitNetWork() { AddJsonExtentds(); }

    // Does nothing but log while a command of the same id is pending.
    void SendHttpRequest(const NetHttpPacket& packet);
    // Each request in flight fails, with its tip.
    void Abort();

private:
    // The JSON mapper already reads every integer that fits into a 64-bit field, so nothing needs registering.
    static void AddJsonExtentds() {}

    void GetHttpResponse(const HttpResult& result);
    bool CheckHttpResponse(const HttpResult& result);
    void RaiseError(std::string errorText, std::string error = "");

    std::set<int> cacheHttpDict;  // The commands that await an answer.
    std::vector<HttpRequestId> RequestList;
};

}  // namespace Tolva
