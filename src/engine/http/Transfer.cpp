/*
 * Carries one request on a libcurl easy handle, in one of two ways. Usually libcurl does the whole
 * exchange, `OnHeader` and `OnBody` fill the response, and `TakeResult` turns the outcome into a
 * result. When the request reads its own answer, libcurl only connects, and repeated calls of
 * `Exchange` send the prepared bytes and feed an `AnswerReader`. libcurl holds pointers into this
 * object, so it must stay at its address while the handle is in use.
 */
#include "engine/http/Transfer.h"

#include <algorithm>

#include "engine/base/Faults.h"

namespace Tolva {
namespace {

constexpr size_t MaxBodyBytes = 64 << 20;
constexpr long MaxRedirects = 5;
constexpr int MaxReadsPerExchange = 4;

// Drops fractions of a millisecond and gives at least 1: 2.5 becomes 2500, 0.0002 becomes 1.
long Milliseconds(float seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000));  // libcurl reads 0 as "never".
}

// The result is a view into `text` and lasts no longer than its storage.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = found;
    curl_free(found);
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

}  // namespace

Transfer::Transfer(HttpRequest request) : request_(std::move(request)) {
    Require(handle_, "libcurl could not start a request");
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connectTimeout));
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(request_.totalTimeout));
    // Only a GET follows redirects; the other methods report the redirect itself as the answer.
    Set(CURLOPT_FOLLOWLOCATION, request_.method == HttpMethod::Get ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_ERRORBUFFER, error_.data());
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    // An empty proxy overrides the one libcurl would take from the environment, which could not
    // reach this machine's own loopback address.
    if (IsLoopback(request_.url)) Set(CURLOPT_PROXY, "");

    if (ReadsItsAnswer()) {
        Set(CURLOPT_CONNECT_ONLY, 1L);
        // The request names its target as its server sees it, so a proxy on the way must be a tunnel.
        Set(CURLOPT_HTTPPROXYTUNNEL, 1L);
        // These bytes already hold the method, headers and body, so the options further down are
        // not needed.
        outgoing_ = RequestBytes(request_);
        return;
    }
    for (const auto& [name, value] : request_.headers) AddHeader(name + ": " + value);
    if (request_.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
    if (request_.method == HttpMethod::Post) {
        // The size is given because the body may contain zero bytes. libcurl does not copy the
        // body, so `request_` must keep it unchanged until the transfer ends.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        Set(CURLOPT_POSTFIELDS, request_.body.data());
        // A header without a value takes away the one libcurl would add by itself.
        AddHeader("Content-Type:");
        // For larger bodies libcurl may otherwise ask for "100 Continue" and wait before sending.
        AddHeader("Expect:");
    }
    // Set last, since the first append creates the head of the list. libcurl keeps the pointer, so
    // `headers_` must live as long as the transfer.
    Set(CURLOPT_HTTPHEADER, headers_.get());
}

void Transfer::AddHeader(const std::string& line) {
    // Appending to an empty list returns a new head, so ownership is released and taken back
    // around the call.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

// Moves the response out, so it can be called only once per transfer.
HttpResult Transfer::TakeResult(CURLcode outcome) {
    if (outcome == CURLE_OK) {
        // libcurl writes a long here; an int would be too small on many platforms.
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        return {.state = HttpState::Finished, .response = std::move(response_)};
    }
    // The buffer holds the more precise message but may be empty, and then the general text for
    // the code serves.
    HttpResult result{.error = error_.front() ? error_.data() : curl_easy_strerror(outcome)};
    if (outcome == CURLE_OPERATION_TIMEDOUT) {
        curl_off_t connectedAfter = 0;
        curl_easy_getinfo(Handle(), CURLINFO_PRETRANSFER_TIME_T, &connectedAfter);
        // The pre-transfer time stays 0 until the connection is ready, which tells a timeout while
        // connecting from a later one.
        result.state = connectedAfter > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
    }
    return result;
}

// Gives nothing while the exchange is under way and a result once it has ended. `sent_` and
// `reader_` keep the progress between calls.
std::optional<HttpResult> Transfer::Exchange() {
    const auto failed = [](HttpState state, std::string error) {
        return HttpResult{.state = state, .error = std::move(error)};
    };
    // libcurl's own time limit no longer applies once it has connected, so the total is checked
    // here on each call.
    const std::chrono::duration<float> spent = std::chrono::steady_clock::now() - start_;
    if (spent.count() > request_.totalTimeout) return failed(HttpState::TimedOut, "no answer within the time");
    while (IsSending()) {
        size_t count = 0;
        const CURLcode sent = curl_easy_send(Handle(), outgoing_.data() + sent_, outgoing_.size() - sent_, &count);
        if (sent == CURLE_AGAIN) return std::nullopt;
        if (sent != CURLE_OK) return failed(HttpState::Error, curl_easy_strerror(sent));
        // A send may take only part of the bytes; the next one starts after them.
        sent_ += count;
    }
    // A few reads at most, so that a peer that writes faster than they go costs a frame no more than these; the
    // rest of a long answer comes in the frames after, and the time limit above holds whatever the peer sends.
    std::array<char, 16 << 10> buffer;
    // Four reads of 16 KiB take at most 65536 bytes per call.
    for (int read = 0; read < MaxReadsPerExchange; ++read) {
        size_t count = 0;
        const CURLcode received = curl_easy_recv(Handle(), buffer.data(), buffer.size(), &count);
        if (received == CURLE_AGAIN) return std::nullopt;
        if (received != CURLE_OK) return failed(HttpState::Error, curl_easy_strerror(received));
        // Success with 0 bytes means the peer has closed, which completes a body that has no
        // stated length.
        switch (reader_.Add({buffer.data(), count}, count == 0)) {
        case AnswerReader::Progress::Done: return HttpResult{.state = HttpState::Finished, .response = reader_.Take()};
        case AnswerReader::Progress::Broken: return failed(HttpState::Error, reader_.Problem());
        case AnswerReader::Progress::Reading: break;
        }
        if (count == 0) return failed(HttpState::Error, "the connection closed");
    }
    return std::nullopt;
}

curl_socket_t Transfer::Socket() const {
    curl_socket_t socket = CURL_SOCKET_BAD;
    curl_easy_getinfo(Handle(), CURLINFO_ACTIVESOCKET, &socket);
    return socket;
}

size_t Transfer::OnBody(char* bytes, size_t, size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->response_.body;
    // Returning another count than was given makes libcurl end the transfer with a write error, so
    // a body past the bound becomes a failed request.
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

size_t Transfer::OnHeader(char* bytes, size_t, size_t count, void* self) {
    HttpResponse& response = static_cast<Transfer*>(self)->response_;
    const std::string_view line = Trimmed({bytes, count});
    if (line.starts_with("HTTP/")) {
        response = {};  // After a redirect only the last response counts.
        // In "HTTP/1.1 404 Not Found" the second space is at 12 and "Not Found" follows. "HTTP/2
        // 200" has none, so its message stays empty.
        const size_t afterStatus = line.find(' ', line.find(' ') + 1);
        if (afterStatus != std::string_view::npos) response.message = Trimmed(line.substr(afterStatus));
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return count;
}

}  // namespace Tolva
