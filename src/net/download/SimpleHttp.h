// One GET or POST on a node of its own, given up after a time-out that is counted in game time.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/RoutineHost.h"
#include "engine/http/Http.h"

namespace Tolva {

// Gets the ended request, failed or not; null when it timed out.
using HttpCallback = std::function<void(const HttpResult*)>;

struct HttpInfo {
    std::string _url;
    std::string _type = "GET";
    float _timeOut = 10;
    std::optional<HttpFields> _formData;   // The query of a GET, the form of a POST.
    std::optional<std::string> _byteData;  // The JSON body of a POST, sent after the form and reported in its place.
    HttpCallback callbackDel;
};

class SimpleHttp final : public RoutineHost {
public:
    static void HttpGet(std::string url, std::optional<HttpFields> data, HttpCallback callback, float timeOut);
    static void HttpPost(std::string url, std::optional<HttpFields> data, std::optional<std::string> byteData,
                         HttpCallback callback, float timeOut);

    // Escapes every byte, letters and digits too.
    static std::string UrlEncode(std::string_view text);

    static Ref<SimpleHttp> newInstance();
    // Does nothing for a type other than "GET" and "POST".
    void startHttp(HttpInfo info);

    void Update() override;

private:
    void Finish(const HttpResult* result);

    std::optional<HttpInfo> _currentHttpInfo;
    HttpRequestId request_ = 0;
    float _currentTime = 0;
};

}  // namespace Tolva
