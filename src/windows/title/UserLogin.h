// The title screen: the logo, the version and the player's id, and the tap that starts the game. The first start asks
// for consent, makes a new player record and plays the start movie.
#pragma once

#include <string>

#include "core/Edition.h"
#include "core/ui/UserControl.h"
#include "engine/widgets/MoviePlayer.h"

namespace Tolva {

struct CloudRead;
struct HttpResult;
struct RoleData;

class UserLogin final : public UserControl {
public:
    // For a record made after an account transfer.
    struct logResData {
        std::string account;
        int userId = 0;
    };

    // A record from the system parameters, with user id 0 and account "0", made current and saved.
    static void InitNewRoleData();
    static void InitNewRoleData(const logResData& data);

    // What the two labels say.
    static std::string VersionText(GameMode mode, std::string_view version);
    static std::string IdText(AppLanguages edition, std::string_view userId);

    // Account transfer: the local record is replaced by the old account's cloud copy, or else by a new record, once the
    // cloud read has answered. A failed read changes nothing and offers to read again.
    void SetLocalAccountId(const std::string& oldAccount, const std::string& newAccount, int newUserid,
                           const std::string& url);

    void AllButtonShow();
    void ProcessBak() {}

private:
    void InitializeComponent() override;
    void InitData();
    void CheckVersion();
    void RequestFinished(const HttpResult& result);
    void OnStartTap();
    void AfterFlashes();
    void PlayStartMovie();
    void OnMovieEnd();
    void RaiseUnlessPlaying(int id);
    void OnCloudRead(const CloudRead& read, const std::string& oldAccount, const logResData& data);

    Control<Button> NextBtn{this, "NextBtn"};
    Control<Button> contactBtn{this, "contactBtn"};
    Control<Button> InheritanceBtn{this, "InheritanceBtn"};
    Control<Button> NoticeBtn{this, "NoticeBtn"};
    Control<Label> versionTxt{this, "versionTxt"};
    Control<Label> idTxt{this, "idTxt"};
    Control<Picture> logoTexture{this, "logoTexture"};
    Control<Node> LogoTex{this, "LogoTex"};
    Control<Node> Obj{this, "Obj"};
    Control<Sprite> startlogo{this, "startlogo"};
    // The movie object: a black backdrop, the player and the skip button.
    Control<Node> Movie{this, "Movie"};
    Control<MoviePlayer> video{this, "video"};
    Control<Button> SkipVideoBtn{this, "SkipVideoBtn"};

    bool TapStartBool = false;
    bool isVideo = false;
};

}  // namespace Tolva
