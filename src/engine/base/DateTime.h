// Calendar times and spans in ticks of 100 ns, with no time zone and no locale.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    // These throw for a span longer than the calendar.
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

    constexpr int64_t Ticks() const { return ticks_; }

    // The parts of the span, each cut towards zero.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static constexpr TimeSpan Of(double count, int64_t unit) {
        constexpr double Longest = 4e18;
        if (!(count * unit > -Longest && count * unit < Longest)) ThrowTooLong();
        // Whole units and the rest are scaled apart, so that long spans stay exact.
        const auto whole = static_cast<int64_t>(count);
        return TimeSpan(whole * unit + static_cast<int64_t>((count - whole) * unit + (count < 0 ? -0.5 : 0.5)));
    }
    [[noreturn]] static void ThrowTooLong();

    int64_t ticks_ = 0;
};

// From 0001-01-01 (the default) to the end of 9999; making one outside that range throws.
class DateTime {
public:
    static constexpr std::string_view GeneralForm = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view InvariantForm = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // 1970-01-01 00:00:00.
    static DateTime Epoch();
    static int DaysInMonth(int year, int month);

    // Reads "2030-01-07", "2030/1/7" or "01/07/2030", then after a space or "T" an optional "12:00[:00[.5]][Z]".
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    // Fills in yyyy, MM, M, dd, d, HH, H, mm, ss and fff; other characters stand for themselves.
    std::string ToString(std::string_view form = GeneralForm) const;

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfWeek() const;  // Sunday is 0.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

private:
    int64_t ticks_ = 0;
};

}  // namespace Tolva
