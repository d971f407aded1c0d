// One request as libcurl sees it. Private to the HTTP client.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/http/AnswerReader.h"
#include "engine/http/Http.h"

namespace Tolva {

class Transfer {
public:
    explicit Transfer(HttpRequest request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    HttpResult TakeResult(CURLcode outcome);

    // A request that reads its answer itself: libcurl only connects, and then the request and its answer go over
    // the connection through Exchange, which gives the result once there is one.
    bool ReadsItsAnswer() const { return request_.bodyWithEveryStatus; }
    std::optional<HttpResult> Exchange();
    // The connection's socket while it exchanges, and whether it has bytes to send.
    curl_socket_t Socket() const;
    bool IsSending() const { return sent_ < outgoing_.size(); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }
    void AddHeader(const std::string& line);

    static size_t OnBody(char* bytes, size_t, size_t count, void* self);
    static size_t OnHeader(char* bytes, size_t, size_t count, void* self);

    HttpRequest request_;
    HttpResponse response_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::string outgoing_;
    size_t sent_ = 0;
    AnswerReader reader_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace Tolva
