/*
 * Runs the title screen and starts the game. On opening it fills in the texts and asks the server
 * for the current version; a start tap then checks consent, flashes the logo and goes to
 * AfterFlashes. A player with a readable record goes straight to the map, while a new one gets a
 * first record and the opening movie, whose end loads the map. TapStartBool and isVideo keep taps
 * from starting any of this twice.
 */
#include "windows/title/UserLogin.h"

#include "core/Edition.h"
#include "core/GData.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/audio/Music.h"
#include "core/time/GameClock.h"
#include "core/ui/Pictures.h"
#include "core/util/PathUtils.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "data/tables/SystemParams.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/storage/Preferences.h"
#include "net/records/HostRecords.h"

namespace Tolva {
namespace {

enum class TitleEvent { Consent = 0, Contact = 1, Transfer = 2, Notice = 3 };

// Written as 1 by the consent window under the same key.
constexpr std::string_view AgreeGameRule = "AgreeGameRule";
// The packer renders it from content/movie into each edition's loose files.
constexpr std::string_view StartMovieFile = "StartVedio.mp4";
// One of four equal steps, so the flashing takes 0.48 seconds in all.
constexpr float FlashSeconds = 0.12f;

// Reads a setting that must be a whole number: "120" gives 120, while an empty text or "abc" ends
// in Fail. Fail must not return, because value is empty at that point.
int Parameter(std::string_view name) {
    const std::string text = Global::GetSystemParamsData(name);
    const auto value = TryParseInt(text);
    if (!value) Fail("The system parameter {} must be a whole number, not \"{}\"", name, text);
    return *value;
}

}  // namespace

TOLVA_COMPONENT(UserLogin);

// The prefix shows the mode: version 1.2.0 reads "T_F_Ver: 1.2.0" in Local or Test, "F_F_Ver:
// 1.2.0" in the two formal modes and "F_Ver: 1.2.0" in others.
std::string UserLogin::VersionText(GameMode mode, std::string_view version) {
    std::string prefix;
    if (mode == GameMode::Local || mode == GameMode::Test) prefix = "T_";
    if (mode == GameMode::FormalTest || mode == GameMode::FormalPack) prefix = "F_";
    return fmt::format("{}F_Ver: {}", prefix, version);
}

std::string UserLogin::IdText(AppLanguages edition, std::string_view userId) {
    return fmt::format("ID:{}_{}", ToString(edition), userId);
}

void UserLogin::InitializeComponent() {
    Global::GetTexture2D(logoTexture, "gameLogo", "Language/Texture/");
    Global::CommonBgmPlay("Start");
    // Skipping takes the same path as the movie's natural end.
    SkipVideoBtn->SetOnClick(WhileAlive([this] { OnMovieEnd(); }));
    NextBtn->SetOnClick(WhileAlive([this] { OnStartTap(); }));
    contactBtn->SetOnClick(WhileAlive([this] { RaiseUnlessPlaying(static_cast<int>(TitleEvent::Contact)); }));
    // Once the game is starting, a transfer would pull the title away from under it.
    InheritanceBtn->SetOnClick(WhileAlive([this] {
        if (!TapStartBool) RaiseUnlessPlaying(static_cast<int>(TitleEvent::Transfer));
    }));
    NoticeBtn->SetOnClick(WhileAlive([this] { RaiseUnlessPlaying(static_cast<int>(TitleEvent::Notice)); }));
    LogoTex->SetActive(true);
    Movie->SetActive(false);
    InitData();
    CheckVersion();
}

void UserLogin::RaiseUnlessPlaying(int id) {
    if (!isVideo) Raise({.ID = id});
}

void UserLogin::InitData() {
    // A missing or malformed parameter stops the title here, before the version is requested.
    Super::GData.LiftMax = Parameter("LiftMax");
    Super::GData.LiftRecoveryTime = Parameter("LiftRecoveryTime");
    versionTxt->SetText(VersionText(Global::gameMode, Device::AppVersion()));
    // Until an account id is stored, "000001" is shown.
    idTxt->SetText(IdText(Global::appLanguages, Preferences::GetString("AccountUserID", "000001")));
}

void UserLogin::CheckVersion() {
    Http::Get(Global::HttpResourcesAddress + "Version.json", this,
              [this](const HttpResult& result) { RequestFinished(result); });
}

void UserLogin::RequestFinished(const HttpResult& result) {
    // A failed request is passed over in silence, and the title works as if there were no update.
    if (!result.IsSuccess()) return;
    const auto version = TryFromJson<VersionData>(result.Body());
    // An unreadable answer says nothing about a newer version.
    if (!version || version->ClientVer.empty()) return Log::Error("Version.json 无法读取");
    // Any difference counts, not just a higher number: the texts are compared whole, so "1.2" and
    // "1.2.0" differ.
    if (version->ClientVer != Device::AppVersion()) Global::CanUpdate = true;
}

void UserLogin::AllButtonShow() {
    NextBtn->SetActive(true);
    Obj->SetActive(true);
    LogoTex->SetActive(true);
}

void UserLogin::OnStartTap() {
    if (!Global::CanUseLogin || isVideo || TapStartBool) return;
    // Checked before TapStartBool is set, so that after giving consent the player can tap start
    // again.
    if (Preferences::GetInt(AgreeGameRule) != 1) return Raise({.ID = static_cast<int>(TitleEvent::Consent)});
    Super::SendAttributionEvents("af_login");
    TapStartBool = true;
    // The blinking is stopped so that it does not compete with the flashes on the same logo.
    if (const Ref<Animator> blink = startlogo->GetComponent<Animator>()) blink->Stop();
    const Color half(1, 1, 1, 0.5f);
    Tweens()
        .Sequence()
        .Append(Tweens().Tint(startlogo, half, FlashSeconds).SetEase(Ease::OutSine))
        .Append(Tweens().Tint(startlogo, White, FlashSeconds).SetEase(Ease::OutSine))
        .Append(Tweens().Tint(startlogo, half, FlashSeconds).SetEase(Ease::OutSine))
        .Append(Tweens().Tint(startlogo, White, FlashSeconds).SetEase(Ease::OutSine))
        .OnComplete([this] { AfterFlashes(); });
}

void UserLogin::AfterFlashes() {
    // An unreadable record has been put aside by the storage, and the player told: start as a new player.
    if (StorageManager::ToGetAccountData().empty() || !StorageManager::GetLoaclData()) {
        InitNewRoleData();
        return PlayStartMovie();
    }
    StorageManager::RefreshRoleData();
    StorageManager::SaveRoleData(true);
    Super::LoadMap();
}

void UserLogin::InitNewRoleData() {
    // A new player without an account begins with account "0" and user id 0.
    InitNewRoleData({.account = "0", .userId = 0});
}

// Builds the first record from the system parameters, makes it the current one, adds the starting
// goods and saves it.
void UserLogin::InitNewRoleData(const logResData& data) {
    for (const char* key : {"AccountData", "AccountID", "AccountUserID"}) Preferences::DeleteKey(key);
    const std::string now = Global::GetCurUTCTime().ToString();
    // InitCard names a goods row, whose Params hold the card's id; the card in turn names the
    // goods row of its head icon. Each link is checked before the record is made, so a gap in the
    // tables never leaves a half-filled record as the current one.
    const auto cardGoods = Global::GetGoodsDataVO(Parameter("InitCard"));
    Require(cardGoods, "The goods of InitCard is missing");
    const int cardId = ParseInt(cardGoods->Params);
    const auto card = Global::GetCardDataVO(cardId);
    Require(card, "The card {} of InitCard is missing", cardId);
    const auto head = Global::GetGoodsDataVO(card->GetCardIcon);
    Require(head, "The head icon {} of card {} is missing", card->GetCardIcon, cardId);

    auto record = std::make_shared<RoleData>();
    record->UserID = data.userId;
    record->accoundStr = data.account;
    record->CreationTime = record->LoginTime = now;
    record->RoleName = Global::GetSystemParamsData("InitName");
    record->RoleNewChangeName = 0;
    record->ChangeRoleCount = Parameter("InitChangeCount");
    record->RoleSignature = Global::GetSystemParamsData("InitRoleSignature");
    record->Gold = Parameter("InitGold");
    record->TiLi = Parameter("InitTiLi");
    record->TiLiMax = Parameter("LiftMax");
    record->AddTiLiMax = 0;
    record->SetLastReplyTime(Global::GetCurUTCTime());
    record->CurNumber = Parameter("InitLevel");
    record->SetGoodsList({});
    record->SetCardList({CardData{.Goodid = cardGoods->ID,
                                  .ID = cardId,
                                  .Using = 1,
                                  .isYuanZhenging = 0,
                                  .isAnimal = 1,
                                  .Favorable = 0,
                                  .number = 1,
                                  .gettime = now}});
    // The icon is marked as in use and its sprite name is set below; the head icon window reads
    // both, so they must agree.
    record->SetHeadGoodsList({GoodsData{.GoodsID = card->GetCardIcon, .number = 1, .Using = 1, .gettime = now}});
    record->CurPlayerHeadIcon = head->Icon;
    // Set before the starting goods are given out, since ToGetGoods is passed no record to add
    // them to.
    Global::Data->roleData = record;

    const std::string goods = Global::GetSystemParamsData("InitGoods");
    if (goods != "0") {
        const std::vector<std::string> parts = Split(goods, ',');
        // Ids and amounts alternate: "101,5,102,1" gives 5 of 101 and 1 of 102. A last id without
        // an amount is dropped, and a pair with an empty half is passed over.
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            if (parts[i].empty() || parts[i + 1].empty()) continue;
            StorageManager::ToGetGoods(ParseInt(parts[i]), ParseInt(parts[i + 1]), false);
        }
    }
    // Saved once, after the goods are in, as each ToGetGoods above was passed false.
    StorageManager::RefreshRoleData();
    StorageManager::SaveRoleData(true);
}

void UserLogin::PlayStartMovie() {
    Movie->SetActive(true);
    video->SetUrl(PathUtils::SteamingAssetsPath(StartMovieFile));
    // A file that cannot be played ends at once, so a broken movie never holds a new player back.
    video->loopPointReached = WhileAlive([this] { OnMovieEnd(); });
    Global::StopBgm();
    video->SetPlaybackSpeed(1);
    video->SetLooping(false);
    // The movie's own tune stands in for the music, at the player's music volume.
    if (Global::BgmAudioSource) video->SetVolume(Global::BgmAudioSource->GetVolume());
    // Set before Play, because OnMovieEnd ignores a call while this is false, and a movie that
    // fails at once would then never lead to the map.
    isVideo = true;
    video->Play();
}

void UserLogin::OnMovieEnd() {
    // Skip and the natural end can both arrive; the first clears the flag, so the map is loaded
    // once.
    if (!isVideo) return;
    isVideo = false;
    video->Stop();
    Preferences::SetInt("StartVideo", 1);
    Super::LoadMap();
}

}  // namespace Tolva
