// The non-blocking HTTP client. Main thread only: requests advance, and completions run, inside Pump.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace Tolva {

enum class HttpMethod { Get, Head, Post };
enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

// Names with values, in order; a name may repeat.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;  // Sent raw, with no content type unless `headers` has one.
    HttpFields headers;
    float connectTimeout = 10;  // Seconds of real time.
    float totalTimeout = 10;
    // The answer's body is read whatever its status, also that of a 204 or 304, which HTTP says carry none: for a
    // peer whose every answer carries one. Such a request does not follow redirects.
    bool bodyWithEveryStatus = false;
};

struct HttpResponse {
    int status = 0;
    std::string message;
    HttpFields headers;
    std::string body;

    bool IsSuccess() const { return (status >= 200 && status <= 299) || status == 304; }
    // The first value of a header whose name matches in any case; empty when there is none.
    std::string Header(std::string_view name) const;
};

using HttpRequestId = uint64_t;

struct HttpResult {
    HttpRequestId id = 0;
    HttpState state = HttpState::Error;
    std::string error;                     // Why it did not finish.
    std::optional<HttpResponse> response;  // Present exactly when the state is Finished.

    bool IsSuccess() const { return response && response->IsSuccess(); }
    // The answer's body; empty when no answer came.
    const std::string& Body() const;
    // A header of the answer; empty when no answer came or it lacks the header.
    std::string Header(std::string_view name) const;
};

using HttpCompletion = std::function<void(const HttpResult&)>;

namespace Http {

// The completion never runs inside this call. Once `owner` is gone the request still goes out, unheard.
HttpRequestId Send(HttpRequest request, Ref<Object> owner, HttpCompletion completion);
HttpRequestId Get(std::string url, Ref<Object> owner, HttpCompletion completion);

// The owner for requests that outlive every window.
Ref<Object> Application();

// Completes a running request at once with the state Aborted; one that has ended is passed over.
void Abort(HttpRequestId id);

// Stalls the caller until the answer arrives. Redirects are not followed.
HttpResult BlockingHead(std::string url);

// Escapes every byte but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
// "url?a=1&b=2", with names and values escaped.
std::string WithQuery(std::string_view url, const HttpFields& query);

// Advances every request and delivers the completions of those that have ended, oldest request first.
void Pump();
int PendingCount();
// Sleeps until some request can advance, or for at most that long.
void WaitForActivity(int milliseconds);
// Drops every request without completing it.
void Shutdown();

}  // namespace Http
}  // namespace Tolva
