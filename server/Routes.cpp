/*
 * Maps a path to a piece of work and runs it through Answer, which wraps it in a transaction and
 * turns its result, a refusal or a failure into the reply. Get and Post hold the mutex while they
 * use the store, but the transfer paths lock for themselves, so that hashing stays outside. A path
 * that no route takes goes to the resource host in Get and gives nothing in Post.
 */
#include "server/Routes.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "net/records/CommandId.h"
#include "net/records/Responses.h"
#include "server/SampleTown.h"
#include "server/Secrets.h"

namespace Tolva {
namespace {

constexpr int Failed = NetResponse::Failed;
constexpr int RegistrationRefused = 5;
constexpr const char* PlayerTable = "OfficialMatchRoleTabel";

// Undoes the work of a request whose caller has stopped waiting.
struct CallerGone {};

// Text that does not parse becomes a null Json instead of an exception, because Post parses before
// it reaches Answer, where a throw would be turned into a reply. AnswerCommand then refuses null
// as not being an object.
Json ParseOrNull(std::string_view text) {
    return Json::TryParse(text).value_or(Json());
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list. The
// content and the store must come before the services that refer to them, and host_ after guilds_.
Routes::Routes(const ServerSettings& settings)
    : japaneseByDefault_(settings.japanese),
      content_(ServerContent::Load(settings.packageFolder)),
      store_(settings.dataFolder),
      host_(store_, guilds_, settings.packageFolder) {
    // Done in the constructor, so the town is in place before a request can be served.
    PopulateSampleTown(store_, content_, settings.japanese);
}

std::optional<HostedFile> Routes::Get(const WebRequest& request) {
    const std::string& path = request.path;
    // These must leave before the lock below: AnswerTransfer locks the same mutex, and a thread
    // may not lock a std::mutex that it already holds.
    if (path == "/get_inheritance_code" || path == "/get_inheritance_info" || path == "/confirm_inheritance") {
        return AnswerTransfer(request);
    }
    const std::scoped_lock lock(mutex_);
    const std::string account = request.Value("account");
    const auto answer = [&](const std::function<Json()>& work) {
        return Answer(request, account, {Failed, Failed}, work);
    };
    // A lambda, so that the account is checked inside the work, where Answer catches what
    // Authenticate throws.
    const auto addressee = [&] { return accounts_.Authenticate(account, ParseLong(request.Value("user_id"))); };

    if (path == "/register") {
        return Answer(request, account, {RegistrationRefused, RegistrationRefused}, [&] { return Register(request); });
    }
    if (path == "/get_mail") return answer([&] { return mailboxes_.List(addressee()); });
    if (path == "/receiving_mails") {
        return answer([&] { return mailboxes_.Claim(addressee(), request.Value("mail_ids")); });
    }
    // Still under the lock, because the rankings read the store.
    return host_.Find(path);
}

std::optional<HostedFile> Routes::Post(const WebRequest& request) {
    // Read before the lock is taken, so that a costly body holds up no other request.
    const bool command = request.path == "/guild";
    const std::string_view text = request.body;
    // A command's JSON starts after a binary head. The min is needed because substr throws when
    // the start lies past the end; a body shorter than the head gives empty text instead.
    const Json body = ParseOrNull(command ? text.substr(std::min(text.size(), RequestHeadBytes)) : text);
    const std::scoped_lock lock(mutex_);
    // A body too short to hold the command's id counts as command 0, so bytesToInt does not read
    // past its end.
    if (command) return AnswerCommand(request, text.size() < AnswerHeadBytes ? 0 : bytesToInt(request.body, 0), body);

    if (request.path == "/update_player") {
        return Answer(request, body["accoundStr"].Text(), {Failed, NetResponse::AccountRejected}, [&] {
            accounts_.UpdateSummary(body);
            return Json::Object();
        });
    }

    const bool saving = request.path == "/cloud/save";
    // Past this line the path is one of the two cloud addresses, so `saving` alone tells them
    // apart.
    if (!saving && request.path != "/cloud/load") return std::nullopt;
    const std::string key = body["key"].Text();
    return Answer(request, key, {Failed, Failed}, [&] {
        RefuseUnless(body["table"].Text() == PlayerTable, Reason::BadRequest);
        if (!saving) return Json::Object({{"document", accounts_.LoadDocument(key)}});
        const Player player = accounts_.Authenticate(key);
        accounts_.SaveDocument(player, body["document"]);
        // Runs in the same transaction as the save, so if completing the transfer throws, the
        // saved document is undone with it.
        transfers_.CompleteFor(player);
        return Json::Object();
    });
}

// A password is hashed without the lock: a new code's before it is taken, a tried one's between a look at the code's
// salt and the check.
HostedFile Routes::AnswerTransfer(const WebRequest& request) {
    const std::string account = request.Value("account");
    const std::string password = request.Value("password");
    // Locks for the length of one answer, so hashing has to be finished before this is called.
    const auto answer = [&](const std::function<Json()>& work) {
        const std::scoped_lock lock(mutex_);
        return Answer(request, account, {Failed, Failed}, work);
    };
    if (request.path == "/get_inheritance_code") {
        const NewPassword hashed = NewPassword::Hash(password);
        return answer([&] { return transfers_.IssueCode(accounts_.Authenticate(account), hashed); });
    }

    TransferAttempt attempt{.code = request.Value("inheritanceCode"), .peer = request.peer};
    std::string salt;
    {
        // The inner block frees the mutex before the hashing below. Other requests may run in
        // between, and `answer` takes the lock again for the check itself.
        const std::scoped_lock lock(mutex_);
        salt = transfers_.SaltOf(attempt.code);
    }
    attempt.passwordHash = Secrets::HashPassword(password, salt);
    if (request.path == "/get_inheritance_info") return answer([&] { return transfers_.LookUp(attempt); });
    return answer([&] { return transfers_.Confirm(attempt); });
}

Json Routes::Register(const WebRequest& request) {
    const std::string account = request.Value("account");
    // An empty account asks for a new player; a known one gets its own id back and no second set
    // of welcome mails. All of it is one transaction, so a mail that fails to be stored takes the
    // new player with it.
    const Player player = account.empty() ? accounts_.Create(request.Value("zoneId")) : accounts_.Authenticate(account);
    if (account.empty()) {
        for (const WelcomeMail& mail : content_.welcomeMails) mailboxes_.Send(player, mail);
    }
    return Json::Object({{"account", player.account}, {"userId", player.id}});
}

HostedFile Routes::AnswerCommand(const WebRequest& request, int commandId, const Json& body) {
    const HostedFile answer = Answer(request, body["accoundStr"].Text(), {Failed, NetResponse::AccountRejected}, [&] {
        RefuseUnless(body.IsObject(), Reason::BadRequest);
        return commands_.Answer(commandId, body);
    });
    // The command's id precedes the JSON in refusals as well as in successes.
    return {intToBytes(commandId) + answer.bytes, "application/octet-stream"};
}

HostedFile Routes::Answer(const WebRequest& request, const std::string& account, RefusalStates states,
                          const std::function<Json()>& work) {
    Json answer;
    std::optional<Reason> refused;
    try {
        store_.Transaction([&] {
            answer = work();
            // Checked after the work but still inside the transaction, since only a throw from
            // here undoes what the work wrote.
            if (!request.callerWaits()) throw CallerGone();
        });
    } catch (const CallerGone&) {
        Log::Info(fmt::format("server: the caller of {} left before its answer, so nothing was kept", request.path));
        return {"", "application/json"};
    } catch (const Refusal& refusal) {
        // Refusal derives from std::exception, so its handler has to stand before the general one,
        // or every refusal would be reported as BadRequest.
        refused = refusal.reason;
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("server: {}", failure.what()));
        // The details go to the log, and the player gets only the general text.
        refused = Reason::BadRequest;
    }

    if (refused) {
        // Uses Find, as the refusal may be about this very account. A caller that is not found
        // gets the server's default language.
        const std::optional<Player> caller = accounts_.Find(account);
        answer = ToJsonTree(NetResponse{refused == Reason::AccountTransferred ? states.transferred : states.general,
                                        Explain(*refused).In(caller ? caller->IsJapanese() : japaneseByDefault_)});
    } else {
        // Added here for every success, so the work returns only its own fields; an empty object
        // is enough when it has none.
        answer.Set("state", 0);
        answer.Set("errorStr", "");
    }
    return {answer.ToString(), "application/json"};
}

}  // namespace Tolva
