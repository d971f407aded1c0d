#include "server/Accounts.h"

#include "engine/base/Strings.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

namespace Tolva {
namespace {

// What one player sends is shown to all the others.
constexpr int MaxShownLength = 100;

std::string Shown(const Json& text) {
    return Utf16Cut(text.Text(), MaxShownLength);
}

}  // namespace

Player Accounts::Create(const std::string& zone) {
    RefuseUnless(zone == "EN" || zone == "JP" || zone == "CN", Reason::BadRequest);
    store_.Run("INSERT INTO players (zone) VALUES (?)", {zone});
    return Authenticate(AddAccount(store_.LastInsertId()));
}

std::string Accounts::AddAccount(int64_t playerId) {
    const std::string account = Secrets::NewToken();
    store_.Run("INSERT INTO accounts (account, player) VALUES (?, ?)", {account, playerId});
    return account;
}

std::optional<Player> Accounts::Find(const std::string& account) {
    const auto row = store_.QueryOne(
        "SELECT id, zone, name, level FROM accounts JOIN players ON id = player WHERE account = ?", {account});
    if (!row) return std::nullopt;
    return Player{row->Long(0), account, row->Text(1), row->Text(2), row->Int(3)};
}

Player Accounts::Authenticate(const std::string& account) {
    std::optional<Player> player = Find(account);
    if (!player) throw Refusal(Reason::UnknownAccount);
    RefuseUnless(!store_.Number("SELECT isRetired FROM accounts WHERE account = ?", {account}),
                 Reason::AccountTransferred);
    return *std::move(player);
}

Player Accounts::Authenticate(const std::string& account, int64_t userId) {
    Player player = Authenticate(account);
    RefuseUnless(player.id == userId, Reason::UnknownAccount);
    return player;
}

void Accounts::UpdateSummary(const Json& user) {
    const Player player = Authenticate(user["accoundStr"].AsString(), user["userID"].AsLong());
    // A level is claimed, not shown: one that no play reaches would top the ranking and pass every guild's
    // requirement. Clearing the last level leaves a player at the one after it.
    const int level = user["level"].AsInt();
    RefuseUnless(level <= lastLevel_ + 1, Reason::BadRequest);
    // Summaries overtake one another, and a level is never lost.
    store_.Run("UPDATE players SET name = ?, headIcon = ?, level = max(level, ?) WHERE id = ?",
               {Shown(user["name"]), Shown(user["cardID"]), level, player.id});
}

void Accounts::SaveDocument(const Player& player, const Json& document) {
    RefuseUnless(document.IsObject(), Reason::BadRequest);
    store_.Run("UPDATE accounts SET document = ? WHERE account = ?", {document.ToString(), player.account});
    store_.Run("UPDATE players SET signature = ? WHERE id = ?", {Shown(document["RoleSignature"]), player.id});
}

Json Accounts::LoadDocument(const std::string& account) {
    const auto row =
        store_.QueryOne("SELECT document FROM accounts WHERE account = ? AND document NOT NULL", {account});
    return row ? Json::Parse(row->Text(0)) : Json();
}

}  // namespace Tolva
