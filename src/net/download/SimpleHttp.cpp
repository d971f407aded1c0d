/*
 * Sends GETs and POSTs for callers that want one callback and no object to look after. Both entry
 * points make a node with a SimpleHttp on it and hand over an HttpInfo, from which startHttp
 * builds the request. After that the reply and the time counted in Update race for Finish, which
 * empties _currentHttpInfo, so the caller hears from it once at most.
 */
#include "net/download/SimpleHttp.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"

namespace Tolva {
namespace {

// Far beyond any call's own time-out, which is the one that counts.
constexpr float TransportTimeout = 3600;

// UrlEncode escapes "&" and "=" as well, so a value cannot break the pairs apart: the field "a"
// with the value "1&2" becomes "%61=%31%26%32".
std::string Encoded(const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields)
        pairs.push_back(SimpleHttp::UrlEncode(key) + "=" + SimpleHttp::UrlEncode(value));
    return Join(pairs, "&");
}

HttpRequest Post(const HttpInfo& info, std::string body, std::string contentType) {
    return {.url = info._url,
            .method = HttpMethod::Post,
            .body = std::move(body),
            .headers = {{"Content-Type", std::move(contentType)}},
            .connectTimeout = TransportTimeout,
            .totalTimeout = TransportTimeout};
}

HttpRequest FormPost(const HttpInfo& info) {
    return Post(info, Encoded(info._formData.value_or(HttpFields())), "application/x-www-form-urlencoded");
}

HttpRequest GetRequest(const HttpInfo& info) {
    HttpRequest request{.url = info._url, .connectTimeout = TransportTimeout, .totalTimeout = TransportTimeout};
    // Fields add a "?" even when the set is empty, so a url passed with them must not have a query
    // of its own.
    if (info._formData) request.url += "?" + Encoded(*info._formData);
    Log::Info("wwwhttp get url=" + request.url);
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
    // The unsigned type keeps bytes from 80 up positive: E5 is written as "%E5", not as a negative
    // number.
    for (const unsigned char byte : text) encoded += fmt::format("%{:02X}", byte);
    return encoded;
}

Ref<SimpleHttp> SimpleHttp::newInstance() {
    return Node::Create("SimpleHttp")->AddComponent<SimpleHttp>();
}

void SimpleHttp::startHttp(HttpInfo info) {
    if (info._type != "GET" && info._type != "POST") return;
    HttpRequest request = info._type == "GET" ? GetRequest(info) : FormPost(info);
    if (info._type == "POST" && info._byteData) {
        // The form, when there is one, still goes out first, unheard: the bytes' request is the one reported.
        if (info._formData) Http::Send(std::move(request), this, nullptr);
        request = Post(info, *info._byteData, "application/json;charset=UTF-8");
    }
    request_ = Http::Send(std::move(request), this, [this](const HttpResult& result) { Finish(&result); });
    // Finish ignores a result that comes before this assignment, so Send has to report after it
    // has returned.
    _currentHttpInfo = std::move(info);
}

void SimpleHttp::Update() {
    if (!_currentHttpInfo) return;
    _currentTime += Time::Delta();
    if (_currentTime >= _currentHttpInfo->_timeOut) Finish(nullptr);
}

void SimpleHttp::Finish(const HttpResult* result) {
    // Emptying the member first makes a second call stop at the next line. The local copy keeps
    // the callback usable after DestroyNode.
    const std::optional<HttpInfo> info = std::exchange(_currentHttpInfo, std::nullopt);
    if (!info) return;
    Http::Abort(request_);
    DestroyNode();
    if (info->callbackDel) info->callbackDel(result);
}

}  // namespace Tolva
