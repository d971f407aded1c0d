#include "server/Transfers.h"

#include <algorithm>
#include <regex>

#include "engine/base/Strings.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

namespace Tolva {
namespace {

// Wrong tries from one address, or against one code, within the memory.
constexpr int MaxFailures = 5;
constexpr int64_t FailureMemorySeconds = int64_t{10} * 60;
// Wrong tries from every address together, within a minute, so that guesses spread over many addresses are held too.
constexpr int MaxFailuresInAll = 20;
constexpr int64_t FailuresInAllSeconds = 60;

// The hexadecimal digits of a salt.
constexpr size_t SaltDigits = 32;

bool Fits(const std::string& password) {
    return std::regex_match(password, std::regex("[A-Za-z0-9]{8,16}"));
}

}  // namespace

NewPassword NewPassword::Hash(const std::string& password) {
    if (!Fits(password)) return {.password = password};
    std::string salt = Secrets::NewToken();
    std::string hash = Secrets::HashPassword(password, salt);
    return {password, std::move(salt), std::move(hash)};
}

Json Transfers::IssueCode(const Player& player, const NewPassword& password) {
    RefuseUnless(Fits(password.password), Reason::BadPassword);
    store_.Run("DELETE FROM transfers WHERE player = ? AND newAccount IS NULL", {player.id});

    int code = 0;
    do {
        code = Secrets::NewCode();
    } while (store_.QueryOne("SELECT 1 FROM transfers WHERE code = ?", {code}));
    store_.Run("INSERT INTO transfers (code, player, salt, passwordHash, oldAccount) VALUES (?, ?, ?, ?, ?)",
               {code, player.id, password.salt, password.hash, player.account});
    return Json::Object({{"inheritanceCode", code}, {"password", password.password}});
}

std::string Transfers::SaltOf(const std::string& code) {
    const auto row = store_.QueryOne("SELECT salt FROM transfers WHERE code = ?", {TryParseInt(code).value_or(0)});
    // A code that does not exist gets a made-up salt, so that its password is hashed as a live code's is and the time
    // of the refusal tells nothing of which codes are live.
    return row ? row->Text(0) : std::string(SaltDigits, '0');
}

Json Transfers::LookUp(const TransferAttempt& attempt) {
    const Player owner = Unlock(attempt).owner;
    return Json::Object({{"name", owner.name}, {"level", owner.level}});
}

Json Transfers::Confirm(const TransferAttempt& attempt) {
    Transfer transfer = Unlock(attempt);
    if (transfer.newAccount.empty()) {
        transfer.newAccount = accounts_.AddAccount(transfer.owner.id);
        store_.Run("UPDATE transfers SET newAccount = ? WHERE code = ?", {transfer.newAccount, transfer.code});
    }
    return Json::Object({{"oldAccount", transfer.owner.account},
                         {"newAccount", transfer.newAccount},
                         {"userID", transfer.owner.id},
                         {"url", ""}});
}

void Transfers::CompleteFor(const Player& player) {
    if (!store_.QueryOne("SELECT 1 FROM transfers WHERE newAccount = ?", {player.account})) return;
    store_.Run("DELETE FROM transfers WHERE player = ?", {player.id});
    store_.Run("UPDATE accounts SET isRetired = 1 WHERE player = ? AND account != ?", {player.id, player.account});
}

Transfers::Transfer Transfers::Unlock(const TransferAttempt& attempt) {
    const int code = TryParseInt(attempt.code).value_or(0);
    const TransferAttempt remembered{.code = std::to_string(code), .peer = attempt.peer};

    const int64_t now = Store::Now();
    recentFailures_.erase(recentFailures_.begin(), recentFailures_.upper_bound(now - FailureMemorySeconds));
    const auto failures = [&](std::string TransferAttempt::* key) {
        return std::ranges::count_if(recentFailures_,
                                     [&](const auto& failure) { return failure.second.*key == remembered.*key; });
    };
    const auto failuresInAll =
        std::distance(recentFailures_.upper_bound(now - FailuresInAllSeconds), recentFailures_.end());
    RefuseUnless(failuresInAll < MaxFailuresInAll && failures(&TransferAttempt::peer) < MaxFailures,
                 Reason::TooManyAttempts);
    // Guessing at a code ends it; its owner, who alone may, gets another.
    RefuseUnless(failures(&TransferAttempt::code) < MaxFailures, Reason::CodeLocked);

    const auto row =
        store_.QueryOne("SELECT passwordHash, oldAccount, newAccount FROM transfers WHERE code = ?", {code});
    if (!row || !Secrets::SameHash(attempt.passwordHash, row->Text(0))) {
        recentFailures_.emplace(now, remembered);
        throw Refusal(Reason::WrongTransferCode);
    }
    return {code, accounts_.Authenticate(row->Text(1)), row->Text(2)};
}

}  // namespace Tolva
