// Why the server turns a request down, in words for the player. Throwing one undoes the request's transaction.
#pragma once

#include <exception>
#include <string>

#include "engine/base/Json.h"

namespace Tolva {

// One text in both languages. JSON_FIELDS also lets it be read from the package, as the mails and
// sample names are.
struct Bilingual {
    std::string en;
    std::string jp;
    JSON_FIELDS(en, jp)

    const std::string& In(bool japanese) const { return japanese ? jp : en; }
};

enum class Reason {
    BadRequest,
    UnknownAccount,
    AccountTransferred,
    BadPassword,
    WrongTransferCode,
    TooManyAttempts,
    CodeLocked,
    BadGuildName,
    GuildNameTaken,
    TooManyGuilds,
    NoSuchGuild,
    GuildFull,
    LevelTooLow,
    AlreadyInGuild,
    NotInGuild,
    NotLeader,
    AskedTooSoon,
    NoSuchMessage,
    CannotHelp,
    NothingToCollect,
};

const Bilingual& Explain(Reason reason);

// Thrown from a route's work, it leaves the store's transaction and is caught in Routes::Answer,
// which turns the reason into a state and a text.
class Refusal : public std::exception {
public:
    explicit Refusal(Reason why) : reason(why) {}
    const char* what() const noexcept override { return Explain(reason).en.c_str(); }

    Reason reason;
};

// A template, so that a type with only an explicit conversion to bool, such as std::optional, can
// be passed as it is.
template <class Condition>
void RefuseUnless(const Condition& condition, Reason reason) {
    if (!condition) throw Refusal(reason);
}

}  // namespace Tolva
