/*
 * Runs requests side by side on one libcurl multi handle, made on first use, with a table of those
 * pending. `Send` only enters a request; `Pump` moves them all on, collects the results and then
 * hands each to `Complete`, which takes the entry out and calls back. Requests that read their own
 * answer use the multi handle just to connect, after which `Pump` drives them through `Exchange`.
 * An abort goes through `Complete` too.
 */
#include "engine/http/Http.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Faults.h"
#include "engine/http/Transfer.h"

namespace Tolva {
namespace {

struct PendingRequest {
    std::unique_ptr<Transfer> transfer;
    Ref<Object> owner;
    HttpCompletion completion;
    bool exchanging = false;  // Connected, and reading its answer itself.
};

// An `Object`, so that `Http::Application` can hand it out as an owner.
class Client : public Object {
public:
    ~Client() override {
        // Handles leave the multi handle before their transfers are destroyed, and the multi
        // handle goes last. `pending` is cleared by hand because members are destroyed only after
        // this body, too late for that order.
        for (const auto& [id, request] : pending) curl_multi_remove_handle(multi, request.transfer->Handle());
        pending.clear();
        curl_multi_cleanup(multi);
    }

    CURLM* multi = curl_multi_init();
    std::map<HttpRequestId, PendingRequest> pending;
};

std::unique_ptr<Client> client;
// Ids start at 1 and go on counting after `Shutdown`, so an old id does not name a new request.
HttpRequestId lastId = 0;

Client& TheClient() {
    if (!client) client = std::make_unique<Client>();
    return *client;
}

// An empty `outcome` is an abort. The request leaves the table first, since its completion may send or abort others.
void Complete(HttpRequestId id, std::optional<HttpResult> outcome) {
    if (!client) return;
    // The extracted node keeps the request alive until this function returns, even while its
    // completion changes the table. An id no longer there ends here, which makes a second
    // completion harmless.
    const auto entry = client->pending.extract(id);
    if (!entry) return;
    const PendingRequest& request = entry.mapped();
    curl_multi_remove_handle(client->multi, request.transfer->Handle());
    HttpResult result = outcome ? std::move(*outcome) : HttpResult{.state = HttpState::Aborted};
    result.id = id;
    // With the owner gone the result is dropped, but the request has still been removed.
    if (request.owner && request.completion) Faults::Guard([&] { request.completion(result); });
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    // Takes unsigned char because `std::tolower` is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return "";
}

const std::string& HttpResult::Body() const {
    // Static, since the returned reference must outlive the call.
    static const std::string none;
    return response ? response->body : none;
}

std::string HttpResult::Header(std::string_view name) const {
    return response ? response->Header(name) : "";
}

HttpRequestId Http::Send(HttpRequest request, Ref<Object> owner, HttpCompletion completion) {
    Require(owner, "a request needs a living owner; Http::Application() outlives every window");
    // The transfer is built before anything is registered, so a throw from its constructor leaves
    // the table as it was.
    auto transfer = std::make_unique<Transfer>(std::move(request));
    curl_multi_add_handle(TheClient().multi, transfer->Handle());
    client->pending[++lastId] = {std::move(transfer), owner, std::move(completion)};
    return lastId;
}

HttpRequestId Http::Get(std::string url, Ref<Object> owner, HttpCompletion completion) {
    return Send({.url = std::move(url)}, owner, std::move(completion));
}

Ref<Object> Http::Application() {
    return TheClient();
}

void Http::Abort(HttpRequestId id) {
    Complete(id, std::nullopt);
}

HttpResult Http::BlockingHead(std::string url) {
    // Runs on a handle of its own outside the multi handle, so pending requests stand still
    // meanwhile. The result's id stays 0.
    Transfer transfer({.url = std::move(url), .method = HttpMethod::Head});
    return transfer.TakeResult(curl_easy_perform(transfer.Handle()));
}

std::string Http::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The bound of 0x80 keeps a locale from letting further letters through `std::isalnum`. "a
        // b" becomes "a%20b".
        const bool plain = byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos);
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

// Expects a `url` without a query: the first pair is joined by '?', later ones by '&'. With no
// pairs the address is unchanged.
std::string Http::WithQuery(std::string_view url, const HttpFields& query) {
    std::string address(url);
    char separator = '?';
    for (const auto& [name, value] : query) {
        address += std::exchange(separator, '&') + UrlEncode(name) + '=' + UrlEncode(value);
    }
    return address;
}

void Http::Pump() {
    if (PendingCount() == 0) return;
    int count = 0;
    curl_multi_perform(client->multi, &count);

    // Results are gathered first because a completion may send or abort, which would change the
    // table under the loops below. Being sorted by id, they also go out oldest first.
    std::map<HttpRequestId, HttpResult> ended;
    while (const CURLMsg* message = curl_multi_info_read(client->multi, &count)) {
        for (auto& [id, request] : client->pending) {
            if (request.transfer->Handle() != message->easy_handle) continue;
            const CURLcode outcome = message->data.result;
            // For such a request success means only that the connection stands. Its exchange
            // begins in the loop below, within the same call.
            if (request.transfer->ReadsItsAnswer() && outcome == CURLE_OK) {
                request.exchanging = true;
            } else {
                ended[id] = request.transfer->TakeResult(outcome);
            }
        }
    }
    for (auto& [id, request] : client->pending) {
        if (!request.exchanging) continue;
        if (std::optional<HttpResult> result = request.transfer->Exchange()) ended[id] = std::move(*result);
    }
    // If an earlier completion aborted one of these, `Complete` no longer finds it and passes over
    // it.
    for (auto& [id, outcome] : ended) Complete(id, std::move(outcome));
}

int Http::PendingCount() {
    return client ? static_cast<int>(client->pending.size()) : 0;
}

void Http::WaitForActivity(int milliseconds) {
    if (PendingCount() == 0) return;
    // libcurl has finished with the requests now exchanging and would not watch their sockets, so
    // these are handed to the poll separately.
    std::vector<curl_waitfd> exchanges;
    for (const auto& [id, request] : client->pending) {
        if (!request.exchanging) continue;
        // Writability is watched only while bytes remain to be sent; an idle socket is nearly
        // always writable and would end each wait at once.
        const short events = request.transfer->IsSending() ? CURL_WAIT_POLLIN | CURL_WAIT_POLLOUT : CURL_WAIT_POLLIN;
        exchanges.push_back({.fd = request.transfer->Socket(), .events = events, .revents = 0});
    }
    curl_multi_poll(client->multi, exchanges.data(), static_cast<unsigned>(exchanges.size()), milliseconds, nullptr);
}

void Http::Shutdown() {
    client.reset();
}

}  // namespace Tolva
