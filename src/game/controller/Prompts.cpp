/*
 * Puts up message boxes and reward popups for the other routers. Both message boxes go through
 * ShowBox, which takes over an open box or asks the slot for a new one and then sets its texts.
 * The OpenGetGood forms bring their input down to a reward text of alternating ids and counts and
 * hand it to OpenGetGoodsWindow; closing that popup, unless it was a preview, redraws the gold.
 */
#include "game/controller/Prompts.h"

#include "core/GameLog.h"
#include "core/text/Languages.h"
#include "data/tables/Goods.h"
#include "engine/base/CallCopy.h"
#include "engine/base/Strings.h"
#include "game/controller/PlayZone.h"
#include "game/controller/ShopRouter.h"
#include "game/controller/TitleBarSlot.h"
#include "game/titlebar/BaseTitleUI.h"
#include "windows/dialogs/BoxMessageWindow.h"
#include "windows/dialogs/GetGoodsWindow.h"
#include "windows/dialogs/ToGetCardWindow.h"
#include "windows/dialogs/ToGetTiLiWindow.h"

namespace Tolva {
namespace {

// An id is looked up, a string is passed on as text, and NoText leaves the label untouched.
void Fill(const Ref<Label>& label, const BoxMessage::Text& text, const TextCallback& callback = {}) {
    if (const int* id = std::get_if<int>(&text)) {
        if (*id != NoText) Global::GetLanguagesStr(label, *id, callback);
    } else {
        Global::GetLanguagesStr(label, std::get<std::string>(text), callback);
    }
}

}  // namespace

template <class Box>
void Prompts::ShowBox(WindowSlot<Box>& slot, BoxMessage message) {
    // The actions are copied because the message ends with this call while the handler stays with
    // the box. Ok without an okAction does nothing.
    auto handler = [&slot, close = message.CloseAction, ok = message.okAction](const DPSelectedItemEventArgs& args) {
        if (args.As<BoxEvent>() == BoxEvent::Cancel) {
            if (close) CallCopy(close);
            slot.Close();
        } else if (args.As<BoxEvent>() == BoxEvent::Ok && ok) {
            CallCopy(ok);
        }
    };
    // A box closed in this frame is on its way out: a new request gets a box of its own.
    if (slot.IsOpen()) {
        slot->ReportTo(*this, std::move(handler));
    } else {
        GameLog::Log("打开弹窗");
        slot.Replace(std::move(handler));
    }
    Box& box = *slot;
    Fill(box.ui_titleLabel, message.title);
    // desAct runs in the callback because a body given as an id has no text before the lookup:
    // "Costs XXX" may come in and "Costs 50" go to the label.
    const auto desAct = message.desAct;
    Fill(box.ui_mainLabel, message.des,
         desAct ? TextCallback([label = box.ui_mainLabel.Get(), desAct](const std::string& text) {
             if (label) label->SetText(desAct(text));
         })
                : TextCallback());
    Fill(box.okBtnLabel, message.okLabel);
    Fill(box.closeBtnLabel, message.closeLabel);
    box.InitBoxMessage(message.type);
}

void Prompts::OpenBoxMessageWindow(BoxMessage message) {
    ShowBox(boxMessageWindow, std::move(message));
}

void Prompts::CloseBoxMessageWindow() {
    boxMessageWindow.Close();
}

// Only the first box counts here; an open boxMessageWindow1 is not reported.
Ref<UserControl> Prompts::MessageBox() const {
    return boxMessageWindow.IsOpen() ? Ref<UserControl>(boxMessageWindow) : Ref<UserControl>();
}

void Prompts::OpenBoxMessageWindow1(BoxMessage message) {
    ShowBox(boxMessageWindow1, std::move(message));
}

void Prompts::CloseBoxMessageWindow1() {
    boxMessageWindow1.Close();
}

void Prompts::OpenGetGood(std::string_view Reward, bool isSave, bool isShow) {
    const std::vector<std::string> parts = Split(Reward, ',');
    std::vector<std::string> pieces;
    // With 5 plain goods and 9 a bundle holding "3,10,4,1", the reward "5,2,9,1" becomes
    // "5,2,3,10,4,1". Pairs with an empty half, an id that is no number or unknown goods are
    // skipped, and a last part without a partner is never reached.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty()) continue;
        const auto id = TryParseInt(parts[i]);
        const auto goods = id ? Global::GetGoodsDataVO(*id) : nullptr;
        if (!goods) continue;
        pieces.push_back(goods->Type == GoodsType::Bundle ? goods->Params : parts[i] + "," + parts[i + 1]);
    }
    OpenGetGoodsWindow(Join(pieces, ","), isSave, isShow);
}

void Prompts::OpenGetGood(int goodid, bool isSave) {
    // Unknown goods open no window at all.
    if (const auto goods = Global::GetGoodsDataVO(goodid)) OpenGetGoodsWindow(goods->Params, isSave, false);
}

void Prompts::OpenGetGood(int goodid, int count, bool isSave) {
    OpenGetGoodsWindow(fmt::format("{},{}", goodid, count), isSave, false);
}

void Prompts::OpenGetGoodsWindow(std::string_view Reward, bool isSave, bool isShow) {
    getGoodsWindow.Replace(
        [this, isShow](const DPSelectedItemEventArgs& args) {
            if (args.As<WindowEvent>() != WindowEvent::Close) return;
            getGoodsWindow.Close();
            if (!isShow) OnGoodsTaken(args.IDType);
        },
        [this, reward = std::string(Reward), isSave, isShow](GetGoodsWindow& window) {
            // Redrawn before InitGetGoodData is given the reward, so the figures are those from
            // before it; the gold catches up in OnGoodsTaken.
            Zone().RefreshPanel(false);
            window.InitGetGoodData(reward, isSave, isShow);
        });
}

void Prompts::OnGoodsTaken(int gold) {
    const Ref<BaseTitleUI> bar = Zone().titleBar.baseTitleUI;
    if (Zone().shop.IsShopOpen()) {
        // Set before RefreshGold, so that the amount is already on the bar when the gold is
        // redrawn.
        if (bar) bar->GetAwardGold = gold;
        Zone().titleBar.RefreshGold();
        Zone().shop.RefreshWindows();
    } else {
        Zone().titleBar.RefreshGold();
    }
}

void Prompts::OpenToGetCardWindow(std::string_view Reward, bool isSave) {
    toGetCardWindow.Replace(toGetCardWindow.Closer(), [reward = std::string(Reward), isSave](ToGetCardWindow& window) {
        window.InitGetGoodData(reward, isSave);
    });
}

void Prompts::OpenToGetTiLiWindow(int add) {
    toGetTiLiWindow.OpenUntilClosed([add](ToGetTiLiWindow& window) { window.InitWindow(add); });
}

}  // namespace Tolva
