// Super's floating tips and top-level message box.
#include "core/GameLog.h"
#include "core/Super.h"
#include "core/system/FlyTipsWindow.h"
#include "core/system/SuperBoxMessageWindow.h"
#include "core/system/SystemWindow.h"
#include "core/text/Languages.h"

namespace Tolva::Super {
namespace {

constexpr std::string_view ConfigurationError = "策划表配置错误";

// The open box or null. ShowBox fills the slot and CloseSuperBoxMessageWindow empties it.
Ref<SuperBoxMessageWindow> superBoxMessageWindow;

// `Text` is a text id or the text itself.
template <class Text>
void ShowTip(Text text) {
    // A tip raises only Close, at the end of its rise, so the handler removes it without looking
    // at the event.
    const auto tip =
        MakeSystemWindow<FlyTipsWindow>([](Ref<FlyTipsWindow> sender, const auto&) { sender->DestroyNode(); });
    // The type of `text` picks the overload: an id also brings its style, a string just gets its
    // line breaks converted.
    Global::GetLanguagesStr(tip->tipsLabel, text);
    Log::Error("漂浮Tips:" + tip->tipsLabel->GetText());
}

// A button that the layout hides may be given no text.
void SetBoxText(Ref<Label> label, int id) {
    if (id != NoText) Global::GetLanguagesStr(label, id);
}
void SetBoxText(Ref<Label> label, std::string_view text) {
    Global::GetLanguagesStr(label, text);
}

// A box that is still open is filled anew, so there is at most one at a time.
template <class Text>
void ShowBox(Text title, Text body, BoxLayout layout, Text cancelLabel, Action onCancel, Text okLabel, Action onOk) {
    // Made without a handler, because ReportTo below binds the callbacks for a new and a reused
    // box alike.
    if (!superBoxMessageWindow) superBoxMessageWindow = MakeSystemWindow<SuperBoxMessageWindow>({});
    SuperBoxMessageWindow& box = *superBoxMessageWindow;
    SetBoxText(box.ui_titleLabel, title);
    SetBoxText(box.ui_mainLabel, body);
    SetBoxText(box.closeOneBtnLabel, cancelLabel);
    SetBoxText(box.closeTwoBtnLabel, okLabel);
    box.InitBoxMessage(layout);
    box.ReportTo(box, [onCancel, onOk](const DPSelectedItemEventArgs& args) {
        if (args.As<SuperBoxEvent>() == SuperBoxEvent::Ok) {
            // Ok leaves the box open; closing it is up to onOk.
            if (onOk) onOk();
        } else if (onCancel) {
            // Closing comes first so that onCancel may open the next box: it finds the slot empty
            // and makes a new window, which a later close would remove again.
            CloseSuperBoxMessageWindow();
            onCancel();
        }
    });
}

}  // namespace

void ShowTips(int id) {
    ShowTip(id);
}
void ShowTips(std::string_view desc) {
    // Logged as asked for, then as shown.
    Log::Error(fmt::format("漂浮Tips:{}", desc));
    ShowTip(desc);
}

void OpenSuperBoxMessageWindow(int title, int mainLabel, BoxLayout boxType, int closeLabel, Action EndCallBack,
                               int okLabel, Action OkCallBack) {
    ShowBox(title, mainLabel, boxType, closeLabel, std::move(EndCallBack), okLabel, std::move(OkCallBack));
}

void OpenSuperBoxMessageWindow(std::string_view title, std::string_view mainLabel, BoxLayout boxType,
                               std::string_view closeLabel, Action EndCallBack, std::string_view okLabel,
                               Action OkCallBack) {
    ShowBox(title, mainLabel, boxType, closeLabel, std::move(EndCallBack), okLabel, std::move(OkCallBack));
}

void OpenSuperBoxMessageWindow(std::string_view str) {
    // A box that is already open keeps its message, and this one is dropped before it is logged.
    if (superBoxMessageWindow) return;
    GameLog::LogError(str);
    ShowBox(ConfigurationError, str, BoxLayout::Cancel, ConfigurationError, {}, ConfigurationError, {});
}

void CloseSuperBoxMessageWindow() {
    CloseSystemWindow(superBoxMessageWindow);
}

}  // namespace Tolva::Super
