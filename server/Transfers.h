// Moving a player to a new device by code and password. The old account works until the new one has saved, so a
// transfer that breaks off half-way loses nothing and can be repeated.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "server/Accounts.h"

namespace Tolva {

// Hashing a password takes a while, so both of these are made without holding up other requests.
struct TransferAttempt {
    std::string code;
    std::string passwordHash;  // The tried password, hashed with the code's salt (Transfers::SaltOf).
    std::string peer;          // The caller's address.
};
struct NewPassword {
    std::string password;
    std::string salt;
    std::string hash;

    // Leaves a password that breaks the rules unhashed, for IssueCode to refuse.
    static NewPassword Hash(const std::string& password);
};

class Transfers {
public:
    Transfers(Store& store, Accounts& accounts) : store_(store), accounts_(accounts) {}

    // Replaces the player's earlier code.
    Json IssueCode(const Player& player, const NewPassword& password);
    // A made-up one for a code that does not exist.
    std::string SaltOf(const std::string& code);
    Json LookUp(const TransferAttempt& attempt);
    Json Confirm(const TransferAttempt& attempt);
    // Called on every cloud save: the first by a transfer's new account uses up the code and retires the old one.
    void CompleteFor(const Player& player);

private:
    struct Transfer {
        int code = 0;
        Player owner;
        std::string newAccount;
    };

    Transfer Unlock(const TransferAttempt& attempt);

    Store& store_;
    Accounts& accounts_;
    std::multimap<int64_t, TransferAttempt> recentFailures_;  // By time, without their passwords.
};

}  // namespace Tolva
