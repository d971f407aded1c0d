/*
 * Splits a span into days, hours, minutes and seconds and joins some of them into a text, with or
 * without leading zeros.
 */
#include "core/time/TimeTexts.h"

#include <fmt/format.h>

namespace Tolva::Global {
namespace {

std::string Padded(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string GetTimeStr(TimeSpan t) {
    if (t.Days() >= 1) return Padded(t.Days()) + "D:" + Padded(t.Hours()) + "H";
    if (t.Hours() >= 1) return Padded(t.Hours()) + "H:" + Padded(t.Minutes()) + "M";
    return Padded(t.Minutes()) + "M:" + Padded(t.Seconds()) + "S";
}

TimeSpan SecondToTimeSpanTime(int num) {
    return TimeSpan::FromSeconds(num);
}

// 3725 seconds are 1 h 2 min 5 s and give "02:05".
std::string SecondToTimeSpan(int num) {
    const TimeSpan span = SecondToTimeSpanTime(num);
    return Padded(span.Minutes()) + ":" + Padded(span.Seconds());
}

std::string SecondToTimeSpanHMS(int num) {
    const TimeSpan span = SecondToTimeSpanTime(num);
    // Days are folded into the hours, so 90061 seconds, which are 1 day and 1:1:1, give 1 * 24 + 1
    // = 25 hours.
    return fmt::format("{}:{}:{}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

std::string GetBuildTimeSecondsStr(int time) {
    const TimeSpan span = SecondToTimeSpanTime(time);
    return fmt::format("{}:{}", span.Minutes(), span.Seconds());
}

std::string PrintTime(DateTime date) {
    constexpr int64_t TicksPerTenThousandth = TimeSpan::TicksPerSecond / 10'000;
    // The remainder drops the whole seconds: 0.0123 s past the second ends the text in ":0123".
    return fmt::format("{}:{:04}", date.ToString("yyyy/MM/dd HH:mm:ss"), date.Ticks() / TicksPerTenThousandth % 10'000);
}

}  // namespace Tolva::Global
