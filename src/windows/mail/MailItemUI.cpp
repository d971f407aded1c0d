#include "windows/mail/MailItemUI.h"

#include <charconv>

#include "core/text/Languages.h"
#include "core/time/GameClock.h"
#include "core/ui/Pictures.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

constexpr int SentText = 624, ExpiresText = 625;

// Whole days between the two, or nothing when the mail's time cannot be read.
std::optional<int> DaysBetween(std::string_view from, std::string_view to) {
    const auto start = DateTime::TryParse(from);
    const auto end = DateTime::TryParse(to);
    if (!start || !end) return std::nullopt;
    return (*end - *start).Days();
}

std::string WithDays(int text, std::optional<int> days) {
    if (!days) return "";
    return Replace(Global::GetLanguagesStr(text), "XXX", std::to_string(*days));
}

}  // namespace

TOLVA_COMPONENT(MailItemUI);

void MailItemUI::InitializeComponent() {
    GetBtn->SetOnClick(WhileAlive([this] { Raise(MailItemEvent::Claim, {.Text = std::to_string(Data.id)}); }));
}

void MailItemUI::InitData(const MailData& mail) {
    Data = mail;
    TitleLabel->SetText(mail.title);
    ContextLabel->SetText(mail.context);
    const std::string now = Global::GetCurUTCTime().ToString(DateTime::GeneralForm);
    SendTimeLabel->SetText(WithDays(SentText, DaysBetween(mail.emailTime, now)));
    EndDaysLabel->SetText(WithDays(ExpiresText, DaysBetween(now, mail.eTime)));
    EndTimeLabel->SetText(mail.eTime);

    // Only the first reward is shown; a row without one shows none, whatever it showed before.
    Gd = nullptr;
    RewardIcon->SetActive(false);
    RewardCount->SetActive(false);
    const auto parts = Split(mail.goodstr, ',');
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
    const auto id = TryParseInt(parts[0]);
    const auto count = TryParseInt(parts[1]);
    if (!id || !count) return;
    // The id came from the server: an unknown one is logged, not put to the player as a broken table.
    Gd = Global::GetAllGoodsDataVO().Find(*id);
    if (!Gd) {
        Log::Error("未知道具id：" + parts[0]);
        return;
    }
    Global::SetAtlas(RewardIcon, Gd->PreviewAtlas, Gd->Icon);
    RewardIcon->SetActive(true);
    RewardCount->SetNumber(*count);
    RewardCount->SetActive(*count > 1);
}

}  // namespace Tolva
