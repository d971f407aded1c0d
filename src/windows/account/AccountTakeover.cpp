// The end of an account transfer on the new device: the title screen adopts the old account's progress.
#include "core/GData.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "core/time/DispatcherTimer.h"
#include "data/storage/AwsManager.h"
#include "data/storage/StorageManager.h"
#include "engine/storage/Preferences.h"
#include "windows/title/UserLogin.h"

namespace Tolva {
namespace {

constexpr int DoneTitle = 6129, DoneText = 6130, DoneClose = 6131;
constexpr int RetryTitle = 6031, RetryText = 16008, RetryCancel = 237, RetryOk = 16007;

// Clears what ties the game to the account in use: its stored keys, the playing flag, the timers
// and the resource manager's contents. It runs only once a cloud read has succeeded, as nothing
// here can be undone.
void ForgetLocalAccount() {
    for (const char* key : {"AccountData", "AccountID", "AccountUserID"}) Preferences::DeleteKey(key);
    Global::Data->PlayGame = false;
    DispatcherTimerDriver::ClearAll();
    if (Global::GameResManager) Global::GameResManager->ClearAll();
}

// Sets the pointer to null after the title screen is destroyed, so that a later null check does
// not find a dead one.
void RestartFromLoading() {
    Super::ShowLoadingGame(Global::Stage);
    if (Super::userLogin) Super::userLogin->DestroyNode();
    Super::userLogin = nullptr;
}

}  // namespace

// Starts the takeover: it locks the login and asks the cloud for the old account's record, and
// OnCloudRead finishes the work. The new account and user id travel along in `data`.
void UserLogin::SetLocalAccountId(const std::string& oldAccount, const std::string& newAccount, int newUserid,
                                  const std::string&) {
    Global::CanUseLogin = false;
    Super::ShowNetWaiting();
    const logResData data{.account = newAccount, .userId = newUserid};
    // Nothing local is touched before the read answers: a read that fails must leave the player as they were.
    AwsManager::LoadData(oldAccount, WhileAlive([this, oldAccount, data](const CloudRead& read) {
                             OnCloudRead(read, oldAccount, data);
                         }));
}

// A failed read offers a retry, a read with a record moves it to the new identity, and a read
// without one starts a new record under that identity.
void UserLogin::OnCloudRead(const CloudRead& read, const std::string& oldAccount, const logResData& data) {
    // This test must come first: a missing record means "nothing to take over" only when the read
    // itself worked.
    if (read.failed) {
        Super::HideNetWaiting();
        Super::OpenSuperBoxMessageWindow(RetryTitle, RetryText, BoxLayout::CancelAndOk, RetryCancel, WhileAlive([] {
                                             Super::CloseSuperBoxMessageWindow();
                                             // The login stays locked behind the box until the
                                             // player cancels.
                                             Global::CanUseLogin = true;
                                         }),
                                         RetryOk, WhileAlive([this, oldAccount, data] {
                                             Super::CloseSuperBoxMessageWindow();
                                             // Retry runs the whole takeover again with the same
                                             // accounts, so another failure opens this box again.
                                             SetLocalAccountId(oldAccount, data.account, data.userId, "");
                                         }));
        return;
    }
    // The new id must be stored after this call, which deletes the same keys.
    ForgetLocalAccount();
    Preferences::SetString("AccountID", data.account);
    if (read.record) {
        auto record = std::make_shared<RoleData>(*read.record);
        // The copy keeps the old progress under the new identity. Both fields must change before
        // the save below, or the record would be saved with the old ids in it.
        record->UserID = data.userId;
        record->accoundStr = data.account;
        Global::Data->roleData = record;
        Preferences::SetString("AccountUserID", std::to_string(data.userId));
        StorageManager::RefreshRoleData();
        StorageManager::SaveRoleData(true);
        Super::HideNetWaiting();
        Super::OpenSuperBoxMessageWindow(DoneTitle, DoneText, BoxLayout::Cancel, DoneClose,
                                         [] {
                                             // This callback captures nothing and uses only static
                                             // state, so it needs no WhileAlive.
                                             Super::CloseSuperBoxMessageWindow();
                                             RestartFromLoading();
                                         },
                                         NoText, {});
        return;
    }
    InitNewRoleData(data);
    // The new record clears the account keys as it is made; the title shows the new id only if they come back.
    Preferences::SetString("AccountID", data.account);
    Preferences::SetString("AccountUserID", std::to_string(data.userId));
    Super::HideNetWaiting();
    RestartFromLoading();
}

}  // namespace Tolva
