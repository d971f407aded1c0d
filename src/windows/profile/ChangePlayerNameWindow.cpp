/*
 * Lets the player enter a new name and raises it as Confirm once it passes. The input is filtered
 * on each change, and CheckName judges it again on OK. The free count and the price label are read
 * once at set-up, while the current name is read afresh on each click.
 */
#include "windows/profile/ChangePlayerNameWindow.h"

#include <algorithm>

#include "core/Super.h"
#include "core/text/Languages.h"
#include "data/player/RoleData.h"
#include "data/settings/WordFilter.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Strings.h"
#include "engine/widgets/TextInput.h"
#include "windows/account/NewChangerNameWindow.h"

namespace Tolva {
namespace {

constexpr int FreeRenamesText = 556;
constexpr int UnchangedTip = 6375, BadLengthTip = 6188, ForbiddenTip = 6187;
constexpr int NameUnits = 10;
// What a rename costs, made 100 gold by the storage rule; the button shows the table's price, which agrees.
constexpr int ChargeSent = 100;

}  // namespace

TOLVA_COMPONENT(ChangePlayerNameWindow);

// The order decides which tip is shown: unchanged, then length, then forbidden words. Length
// counts UTF-16 units and not bytes: ten kana take 30 bytes in UTF-8 but are ten units and fit,
// while one emoji outside the basic plane takes two units.
int ChangePlayerNameWindow::CheckName(std::string_view name, std::string_view current) {
    if (name == current) return UnchangedTip;
    const int units = Utf16Length(name);
    if (units < 1 || units > NameUnits) return BadLengthTip;
    if (!Global::FilterFiledsBool(name)) return ForbiddenTip;
    return 0;
}

void ChangePlayerNameWindow::InitializeComponent() {
    const RoleData& player = Player();
    changeInputLabel->SetValue(player.RoleName);
    changeInputLabel->SetOnChange(WhileAlive([this] { CheckInputText(); }));
    // A negative count is taken as 0, which hides the line; a count of 3 puts "3" in place of
    // "XXX".
    const int free = std::max(player.ChangeRoleCount, 0);
    ui_mainLabel2->SetText(Replace(Global::GetLanguagesStr(FreeRenamesText), "XXX", std::to_string(free)));
    ui_mainLabel2->SetActive(free > 0);
    OkBtnLabel->SetText(Global::GetSystemParamsData("ChangeNameGold"));
    RaiseOnClick(CloseBtn, ChangeNameEvent::Close);
    RaiseOnClick(CloseBtn1, ChangeNameEvent::Close);
    OkBtn->SetOnClick(WhileAlive([this] {
        if (const int tip = CheckName(PlayerName(), Player().RoleName)) return Super::ShowTips(tip);
        // GoodsID carries the price here and not a goods id. It is the same 100 whether or not
        // free renames remain.
        Raise(ChangeNameEvent::Confirm, {.GoodsID = ChargeSent, .Text = PlayerName()});
    }));
}

std::string ChangePlayerNameWindow::PlayerName() const {
    return changeInputLabel->GetValue();
}

void ChangePlayerNameWindow::CheckInputText() {
    // The first naming's filter: ten UTF-16 units, without spaces or what a name cannot show.
    const std::string filtered = NewChangerNameWindow::FilterName(changeInputLabel->GetValue());
    // The field is left alone when the filter changed nothing, so the handler does not keep
    // setting off further changes.
    if (filtered != changeInputLabel->GetValue()) changeInputLabel->SetValue(filtered);
}

}  // namespace Tolva
