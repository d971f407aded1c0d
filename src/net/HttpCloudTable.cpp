/*
 * Saves and loads documents by posting JSON to the gate server. Save and Load differ in route and
 * document, and both go through Call, which has ReadAnswer turn the HTTP result into one
 * CloudAnswer. Callers get an error text that is empty on success.
 */
#include "net/HttpCloudTable.h"

#include "core/Global.h"
#include "engine/http/Http.h"
#include "net/records/Responses.h"

namespace Tolva {
namespace {

struct CloudAnswer : NetResponse {
    Json document;
    JSON_FIELDS_WITH_BASE(NetResponse, document)
};

// Every way of failing comes out as the answer of a refusal.
CloudAnswer ReadAnswer(const HttpResult& result) {
    // The prefix keeps the text from being empty even when the server gave no reason, so a failure
    // cannot pass for a success.
    const auto failure = [](const std::string& why) {
        return CloudAnswer{{NetResponse::Failed, "cloud table: " + why}};
    };
    if (!result.response) return failure(result.error);
    if (!result.IsSuccess()) return failure(fmt::format("status {}", result.response->status));
    const auto answer = TryFromJson<CloudAnswer>(result.response->body);
    if (!answer) return failure("unreadable answer");
    return answer->state == 0 ? CloudAnswer{.document = answer->document} : failure(answer->errorStr.value_or(""));
}

void Call(const std::string& route, const std::string& key, Json document, std::function<void(CloudAnswer)> done) {
    const Json body = Json::Object({{"table", CloudTable::Name}, {"key", key}, {"document", std::move(document)}});
    // The request belongs to the application and the callback holds its own copy of `done`, so the
    // answer does not depend on the table object still existing.
    Http::Send({.url = Global::GateUrl + route,
                .method = HttpMethod::Post,
                .body = body.ToString(),
                .headers = {{"Content-Type", "application/json"}}},
               Http::Application(), [done](const HttpResult& result) { done(ReadAnswer(result)); });
}

}  // namespace

void HttpCloudTable::Save(const std::string& key, const std::string& document, Saved done) {
    Call("/cloud/save", key, Json::Parse(document),
         [done](const CloudAnswer& answer) { done(answer.errorStr.value_or("")); });
}

void HttpCloudTable::Load(const std::string& key, Loaded done) {
    Call("/cloud/load", key, {}, [done](const CloudAnswer& answer) {
        // A failure carries no document, so it arrives as nothing plus a text; nothing with an
        // empty text means the server answered with a null document.
        done(answer.document.IsNull() ? std::nullopt : std::optional(answer.document.ToString()),
             answer.errorStr.value_or(""));
    });
}

}  // namespace Tolva
