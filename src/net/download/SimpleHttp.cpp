#include "net/download/SimpleHttp.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"

namespace Tolva {
namespace {

// Far beyond any call's own time-out, which is the one that counts.
constexpr float TransportTimeout = 3600;

std::string Encoded(const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields)
        pairs.push_back(SimpleHttp::UrlEncode(key) + "=" + SimpleHttp::UrlEncode(value));
    return Join(pairs, "&");
}

HttpRequest RequestFor(const HttpInfo& info) {
    HttpRequest request{.url = info._url, .connectTimeout = TransportTimeout, .totalTimeout = TransportTimeout};
    if (info._type == "GET") {
        if (info._formData) request.url += "?" + Encoded(*info._formData);
        Log::Info("wwwhttp get url=" + request.url);
        return request;
    }
    request.method = HttpMethod::Post;
    request.body = info._byteData.value_or(Encoded(info._formData.value_or(HttpFields())));
    request.headers = {
        {"Content-Type", info._byteData ? "application/json;charset=UTF-8" : "application/x-www-form-urlencoded"}};
    return request;
}

}  // namespace

void SimpleHttp::HttpGet(std::string url, std::optional<HttpFields> data, HttpCallback callback, float timeOut) {
    newInstance()->startHttp({std::move(url), "GET", timeOut, std::move(data), std::nullopt, std::move(callback)});
}

void SimpleHttp::HttpPost(std::string url, std::optional<HttpFields> data, std::optional<std::string> byteData,
                          HttpCallback callback, float timeOut) {
    newInstance()->startHttp(
        {std::move(url), "POST", timeOut, std::move(data), std::move(byteData), std::move(callback)});
}

std::string SimpleHttp::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) encoded += fmt::format("%{:02X}", byte);
    return encoded;
}

Ref<SimpleHttp> SimpleHttp::newInstance() {
    return Node::Create("SimpleHttp")->AddComponent<SimpleHttp>();
}

void SimpleHttp::startHttp(HttpInfo info) {
    if (info._type != "GET" && info._type != "POST") return;
    request_ = Http::Send(RequestFor(info), this, [this](const HttpResult& result) { Finish(&result); });
    _currentHttpInfo = std::move(info);
}

void SimpleHttp::Update() {
    if (!_currentHttpInfo) return;
    _currentTime += Time::Delta();
    if (_currentTime >= _currentHttpInfo->_timeOut) Finish(nullptr);
}

void SimpleHttp::Finish(const HttpResult* result) {
    const std::optional<HttpInfo> info = std::exchange(_currentHttpInfo, std::nullopt);
    if (!info) return;
    Http::Abort(request_);
    DestroyNode();
    if (info->callbackDel) info->callbackDel(result);
}

}  // namespace Tolva
