/*
 * Shows the player's mails and turns the window's events into requests and popups. The caller
 * passes in a finished list; claims go out through the zone's downloads, one mail directly and all
 * of them after a confirming box. The reward popup and the panel refresh follow only when the
 * window reports Claimed.
 */
#include "game/controller/MailRouter.h"

#include "game/controller/Downloads.h"
#include "game/controller/MenuRouter.h"
#include "game/controller/Prompts.h"
#include "windows/mail/MailUIWindow.h"

namespace Tolva {
namespace {

constexpr int ClaimAllTitle = 627, ClaimAllText = 1001, CancelLabel = 1002, ClaimAllLabel = 628;

}  // namespace

void MailRouter::OpenMailWindow(const std::vector<MailData>& list) {
    mailWindow.Open([this](const DPSelectedItemEventArgs& args) { OnMailEvent(args); },
                    [&list](MailUIWindow& window) {
                        window.CurDataList = list;
                        window.UpdateMailList();
                    });
}

void MailRouter::CloseMailWindow() {
    mailWindow.Close();
}

void MailRouter::OnMailEvent(const DPSelectedItemEventArgs& args) {
    PlayZone& zone = Zone();
    switch (args.As<MailEvent>()) {
    case MailEvent::Close:
        // The mail window was reached from the menu, so closing it leads back there.
        zone.menu.OpenMenuWindow();
        CloseMailWindow();
        break;
    case MailEvent::Claim: zone.downloads.SendGetMail(args.Text); break;
    case MailEvent::ClaimAll: {
        // Copied because the box is answered after this handler has returned, when args can no
        // longer be relied on.
        const std::string ids = args.Text;
        zone.prompts.OpenBoxMessageWindow({.title = ClaimAllTitle,
                                           .des = ClaimAllText,
                                           .type = BoxLayout::CancelAndOk,
                                           .closeLabel = CancelLabel,
                                           .okLabel = ClaimAllLabel,
                                           .okAction = WhileAlive([this, ids] {
                                               Zone().downloads.SendGetMail(ids);
                                               Zone().prompts.CloseBoxMessageWindow();
                                           })});
        break;
    }
    case MailEvent::Claimed:
        // Mails without a reward add nothing, and nothing at all opens no popup.
        if (!args.Text.empty()) zone.prompts.OpenGetGood(args.Text, true, false);
        zone.RefreshPanel(false);
        break;
    }
}

}  // namespace Tolva
