/*
 * Sends command packets to the game server and hands the answers to a single handler.
 * SendHttpRequest reserves the command id in cacheHttpDict and the request in RequestList;
 * GetHttpResponse releases both, has CheckHttpResponse judge the result and then calls
 * CallBackHttpFinish. A failed exchange ends in Abort, which gives up whatever else is pending.
 * The waiting notice is hidden once no command is awaited.
 */
#include "net/command/NetWorkHttp.h"

#include <memory>

#include "core/GameLog.h"
#include "core/Global.h"
#include "core/Super.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {
namespace {

constexpr float TimeoutSeconds = 2;

std::unique_ptr<NetWorkHttp> single;
// Set when the answer handler belongs to an object that may go before the client.
Ref<Object> handlerOwner;
bool handlerIsOwned = false;
const ResetAtShutdown reset{[] {
    single.reset();
    NetWorkHttp::CallBackHttpFinish = nullptr;
    NetWorkHttp::CallBackHttpError = nullptr;
    handlerOwner = nullptr;
    handlerIsOwned = false;
}};

void LogFailedStatus(const HttpResponse& response) {
    Log::Error(fmt::format("[ERROR Response] : StatusCode{}", response.status));
    Log::Error("[ERROR Response] : Message" + response.message);
    for (const auto& [name, value] : response.headers)
        Log::Error(fmt::format("[ERROR Response] : {0}: {1}", name, value));
}

}  // namespace

NetWorkHttp& NetWorkHttp::Instance() {
    if (!single) single = std::make_unique<NetWorkHttp>();
    return *single;
}

// Owner and flag change together with the handler, because GetHttpResponse decides by them whether
// the handler may still run.
void NetWorkHttp::InstallAnswerHandler(Object& owner, NetWorkHttpEventHandler handler) {
    handlerOwner = owner;
    handlerIsOwned = true;
    CallBackHttpFinish = std::move(handler);
}

void NetWorkHttp::SendHttpRequest(const NetHttpPacket& packet) {
    // The insertion is both test and reservation: while command 7 is awaited, a second 7 is
    // refused here, and it can go out again once its answer or an Abort has removed the id.
    if (!cacheHttpDict.insert(packet.CmdId).second) {
        Log::Error(fmt::format("无法发送消息 协议号: {}", packet.CmdId));
        return;
    }
    RequestList.push_back(Http::Send({.url = Global::GateUrl + "/guild",
                                      .method = HttpMethod::Post,
                                      .body = packet.SendBody(),
                                      .connectTimeout = TimeoutSeconds,
                                      .totalTimeout = TimeoutSeconds,
                                      // Every status that counts as a success brings its answer, 304 too.
                                      .bodyWithEveryStatus = true},
                                     this, [this](const HttpResult& result) { GetHttpResponse(result); }));
}

// Each aborted request reports through GetHttpResponse, which calls Abort again. That inner call
// finds an empty RequestList and returns, so the recursion ends there.
void NetWorkHttp::Abort() {
    // Taken out first: every abort completes at once and comes back here.
    cacheHttpDict.clear();
    for (const HttpRequestId request : std::exchange(RequestList, {})) Http::Abort(request);
}

void NetWorkHttp::GetHttpResponse(const HttpResult& result) {
    std::erase(RequestList, result.id);
    if (!CheckHttpResponse(result)) {
        // A tip that cannot be shown must not leave the commands pending for good.
        Faults::Guard([] { Super::ShowTips(NetworkFailureText); });
        Faults::Guard(Super::HideNetWaiting);
        // RequestList does not record which command a request carried, so a failed one cannot be
        // matched to its id; all ids are released instead.
        Abort();
        return;
    }

    GameLog::LogYellow(fmt::format("【收到】消息长度：{}", result.Body().size()));
    const NetHttpPacket packet = NetHttpPacket::FromAnswer(result.Body());
    // The id in the answer, not the request it came from, decides which command is settled. An id
    // nobody awaits gives up the rest, yet its packet still goes to the handler below.
    if (!cacheHttpDict.erase(packet.CmdId)) {
        Log::Error(fmt::format("服务器发来新的协议号：{}", packet.CmdId));
        Abort();
    }
    if (cacheHttpDict.empty()) Faults::Guard(Super::HideNetWaiting);
    // A null handlerOwner alone could also mean that no owner was ever named; the flag tells that
    // case from an owner that is gone.
    if (handlerIsOwned && !handlerOwner) CallBackHttpFinish = nullptr;
    // Called through a copy, so a handler may replace or clear CallBackHttpFinish while it is
    // running.
    if (const NetWorkHttpEventHandler handler = CallBackHttpFinish) handler(*this, {.packet = packet});
}

bool NetWorkHttp::CheckHttpResponse(const HttpResult& result) {
    switch (result.state) {
    case HttpState::Finished: Log::Info("Request Finished Successfully! 消息发送成功"); break;
    case HttpState::Error:
        RaiseError("[ERROR Request Unexpected Error] : 一个意料之外的错误! ",
                   result.error.empty() ? "没有错误信息啊！！！！" : result.error);
        break;
    case HttpState::Aborted: RaiseError("[ERROR Request Aborted] : 请求被中止! "); break;
    case HttpState::ConnectionTimedOut: RaiseError("[ERROR Request Connection Timed Out] : 连接服务器超时!"); break;
    case HttpState::TimedOut:
        RaiseError("[ERROR Request Processing the request Timed Out] :请求没有在给定的时间内完成!");
        break;
    default: RaiseError(fmt::format("未处理的请求状态类型 : {}", static_cast<int>(result.state))); break;
    }
    if (!result.response) return false;

    if (!result.IsSuccess()) LogFailedStatus(*result.response);
    // FromAnswer needs a whole head to read the id, so a shorter body is refused here whatever its
    // status.
    if (const size_t length = result.Body().size(); length < AnswerHeadBytes) {
        Log::Error(fmt::format("数据包字节：{}", length));
        RaiseError("数据包小于4字节 无效！！！");
        return false;
    }
    return result.IsSuccess();
}

void NetWorkHttp::RaiseError(std::string errorText, std::string error) {
    if (const NetWorkHttpErrorEventHandler handler = CallBackHttpError) {
        handler(*this, {.ErrorText = std::move(errorText), .Error = std::move(error)});
    }
}

}  // namespace Tolva
