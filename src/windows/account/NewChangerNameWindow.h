// The first naming: registers the device with the game server, which gives the player an account and a user id.
// It cannot be dismissed; the controller stores the name and closes it.
#pragma once

#include <string>

#include "core/ui/UserControl.h"
#include "engine/base/Json.h"

namespace Tolva {

struct HttpResult;

enum class NamingEvent { Registered = 0 };

class NewChangerNameWindow final : public UserControl {
public:
    // The answer of "/register".
    struct logResData {
        std::string account;
        int userId = 0;
        int state = 0;
        std::string errorStr;
        JSON_FIELDS(account, userId, state, errorStr)
    };

    // What the input holds: at most ten UTF-16 units, without spaces or characters that a name cannot show.
    static std::string FilterName(std::string_view text);
    // The same without the cut, for the signature.
    static std::string StripUnshowable(std::string_view text);
    // Not empty, and free of forbidden words.
    static bool CheckPlayerName(std::string_view name);

    std::string PlayerName() const;

private:
    void InitializeComponent() override;
    void CheckInputText();
    void CheckLogin();
    void onCheckAccountRequestFinished(const HttpResult& result);

    Control<TextInput> changeInputLabel{this, "changeInputLabel"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
