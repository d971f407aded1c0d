/*
 * Converts between ticks counted from 0001-01-01 and calendar fields, leaving the calendar's rules
 * to std::chrono, which counts days from 1970. Parsing and the constructor from fields share one
 * validity check, so TryParse can refuse a date before the constructor would throw. Sums and
 * differences that yield a date pass through the tick constructor, which enforces the range.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Faults.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01. Tick 0 thus becomes day -719162 for std::chrono.
constexpr int64_t DaysBeforeEpoch = 719'162;
// One more than the last valid day number: 9999-12-31 is day 3652058.
constexpr int64_t DaysInCalendar = 3'652'059;
constexpr int LastYear = 9999;

chrono::year_month_day CalendarDay(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeEpoch));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth is called, because that throws for a month outside 1
    // to 12.
    return year >= 1 && year <= LastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

// -1 for anything but a number.
int NumberAt(const std::vector<std::string>& pieces, size_t index) {
    // A missing piece counts as 0, which gives "12:00" its seconds. The -1 fails the range checks
    // in Exists.
    return index < pieces.size() ? TryParseInt(pieces[index]).value_or(-1) : 0;
}

}  // namespace

void TimeSpan::ThrowTooLong() {
    Fail("A time span is out of range");
}

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
    Require(ticks >= 0 && ticks < DaysInCalendar * TimeSpan::TicksPerDay, "A date is outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    Require(Exists(year, month, day, hour, minute, second), "There is no date {}-{}-{} {}:{}:{}", year, month, day,
            hour, minute, second);
    // Days are negative before 1970, and adding DaysBeforeEpoch brings them to 0 or more. For
    // 1970-01-02 this is 1, which makes day 719163.
    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    ticks_ = ((days + DaysBeforeEpoch) * 86'400 + seconds) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Epoch() {
    return DateTime(DaysBeforeEpoch * TimeSpan::TicksPerDay);
}

int DateTime::DaysInMonth(int year, int month) {
    Require(month >= 1 && month <= 12, "There is no month {}", month);
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    const auto words = SplitWords(Replace(text, "T", " "));
    if (words.empty() || words.size() > 2) return std::nullopt;

    auto date = Split(Replace(words[0], "/", "-"), '-');
    if (date.size() != 3) return std::nullopt;
    // Four characters in the last piece mean that the year stands there. "01/07/2030" is turned
    // from 01, 07, 2030 into 2030, 01, 07.
    if (date[2].size() == 4) std::rotate(date.begin(), date.begin() + 2, date.end());

    // An ISO 8601 offset such as "+09:00" is taken off, so that the result is in UTC as with "Z".
    std::string clock = words.size() == 2 ? words[1] : "0:0";
    TimeSpan offset;
    if (const size_t sign = clock.find_first_of("+-"); sign != std::string::npos) {
        const std::string digits = Replace(clock.substr(sign + 1), ":", "");
        // Without its colon "+09:00" is "0900", read as 9 hours and 0 minutes. Anything but four
        // digits yields -1 and is refused, so "+9:00" does not pass.
        const int hours = digits.size() == 4 ? TryParseInt(digits.substr(0, 2)).value_or(-1) : -1;
        const int minutes = digits.size() == 4 ? TryParseInt(digits.substr(2)).value_or(-1) : -1;
        if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return std::nullopt;
        offset = TimeSpan::FromMinutes(hours * 60 + minutes);
        if (clock[sign] == '-') offset = -offset;
        // Cuts the offset off, so that only the time itself is split below.
        clock.resize(sign);
    }
    const auto timeAndFraction = Split(clock, '.');
    const auto time = Split(timeAndFraction[0], ':');
    if (time.size() < 2 || time.size() > 3 || timeAndFraction.size() > 2) return std::nullopt;
    constexpr size_t TickDigits = 7;
    std::string fraction = timeAndFraction.size() == 2 ? timeAndFraction[1] : "";
    // Pads or cuts to seven digits, which makes the fraction a count of ticks: "5" becomes
    // 5000000, half a second, and digits beyond the seventh are dropped.
    fraction.resize(TickDigits, '0');

    const int year = NumberAt(date, 0), month = NumberAt(date, 1), day = NumberAt(date, 2);
    const int hour = NumberAt(time, 0), minute = NumberAt(time, 1), second = NumberAt(time, 2);
    const int ticks = TryParseInt(fraction).value_or(-1);
    if (ticks < 0 || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
    const DateTime local = DateTime(year, month, day, hour, minute, second) + TimeSpan(ticks);
    // A zone ahead of UTC has the later clock, so its offset is subtracted: 2030-01-07 08:00+09:00
    // is 2030-01-06 23:00. This is done on plain ticks because a DateTime past either end of the
    // calendar would throw, where a text should just be refused.
    const int64_t utc = local.Ticks() - offset.Ticks();
    if (utc < 0 || utc >= DaysInCalendar * TimeSpan::TicksPerDay) return std::nullopt;
    return DateTime(utc);
}

DateTime DateTime::Parse(std::string_view text) {
    const auto time = TryParse(text);
    if (!time) Fail("\"{}\" is not a date", text);
    return *time;
}

std::string DateTime::ToString(std::string_view form) const {
    const std::pair<char, int> fields[] = {{'y', Year()},
                                           {'M', Month()},
                                           {'d', Day()},
                                           {'H', Hour()},
                                           {'m', Minute()},
                                           {'s', Second()},
                                           {'f', TimeOfDay().Milliseconds()}};
    std::string text;
    while (!form.empty()) {
        // Takes one run of equal characters at a time; the min covers the last run, where nothing
        // different follows.
        const size_t run = std::min(form.find_first_not_of(form[0]), form.size());
        const auto field = std::ranges::find(fields, form[0], &std::pair<char, int>::first);
        // The length of the run is the least width, filled with zeros: for January "MM" gives 01
        // and "M" gives 1, while December gives 12 for both.
        text += field == std::end(fields) ? std::string(run, form[0]) : fmt::format("{:0{}}", field->second, run);
        form.remove_prefix(run);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(ticks_).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(ticks_).day());
}

int DateTime::DayOfWeek() const {
    return chrono::weekday(CalendarDay(ticks_)).c_encoding();
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0 with January as 0, so that division carries the year. One month
    // before January 2030 is 24360 - 1 = 24359, which gives year 2029 and remainder 11, December.
    const int64_t months = Year() * int64_t{12} + Month() - 1 + count;
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    // 2030-01-31 plus one month becomes 2030-02-28. The constructor starts at midnight, so the
    // time of day is added back, down to its ticks.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

}  // namespace Tolva
