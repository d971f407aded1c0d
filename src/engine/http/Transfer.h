// One request as libcurl sees it. Private to the HTTP client.
#pragma once

#include <array>
#include <memory>

#include <curl/curl.h>

#include "engine/http/Http.h"

namespace Tolva {

class Transfer {
public:
    explicit Transfer(HttpRequest request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    HttpResult TakeResult(CURLcode outcome);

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
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace Tolva
