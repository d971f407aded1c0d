/*
 * Measures timers against the game's UTC time and converts between DateTime and Unix stamps. The
 * build functions rest on GetTimeDifferenceToInt, which counts the whole seconds since a start.
 * Stamps count from the epoch in seconds, or in milliseconds where the name ends in 2. Only the
 * two conversions that use ToDeviceZone give the device's local time. GetNetTime takes its time
 * from the date header of an HTTP response, read by GMTStrParse.
 */
#include "core/time/Dates.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/Global.h"
#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "engine/base/Clock.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/http/Http.h"

namespace Tolva::Global {
namespace {

DateTime ToDeviceZone(DateTime universal) {
    // The two clock readings lie a moment apart; rounding to whole minutes removes that error and
    // still fits offsets such as 330 minutes.
    return universal.AddMinutes(std::round((Clock::LocalNow() - Clock::UtcNow()).TotalMinutes()));
}

}  // namespace

// Positive when dt is past. The limit of half the int range, about 34 years, lets
// GetBuildTimeSecondsInt subtract the result without overflow.
int GetTimeDifferenceToInt(DateTime dt) {
    constexpr int64_t Longest = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp((GetCurUTCTime() - dt).Ticks() / TimeSpan::TicksPerSecond, -Longest, Longest));
}

// 30 seconds into 120 gives 0.25. The value stops at 1, but is negative before the start.
float BuildTimeComplete(int DurationInSeconds, DateTime dt) {
    return std::min(1.0f, static_cast<float>(GetTimeDifferenceToInt(dt)) / static_cast<float>(DurationInSeconds));
}

// Negative once the time is over: 150 seconds into 120 gives -30.
int GetBuildTimeSecondsInt(int DurationInSeconds, DateTime dt) {
    return DurationInSeconds - GetTimeDifferenceToInt(dt);
}

std::string BuildTimeSeconds(int DurationInSeconds, DateTime dt) {
    return GetBuildTimeSecondsStr(GetBuildTimeSecondsInt(DurationInSeconds, dt));
}

// Keeps the present time of day; GetNextMonthFirstData cuts it off to get midnight.
DateTime GetMonthFirstDate() {
    const DateTime now = GetCurUTCTime();
    return now.AddDays(1 - now.Day());
}

DateTime GetNextMonthFirstData() {
    return GetMonthFirstDate().Date().AddMonths(1);
}

int64_t GetTimeStamp() {
    return GetTimeStamp(Clock::UtcNow());
}
int64_t GetTimeStamp2() {
    return GetTimeStamp2(Clock::UtcNow());
}
int64_t GetTimeStamp(DateTime dt) {
    return (dt - DateTime::Epoch()).Ticks() / TimeSpan::TicksPerSecond;
}
int64_t GetTimeStamp2(DateTime dt) {
    return (dt - DateTime::Epoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime ServerToClientTime(int64_t time) {
    return DateTime::Epoch().AddSeconds(static_cast<double>(time));
}
DateTime TimeStampToDataTime(int64_t Time) {
    return ToDeviceZone(ServerToClientTime(Time));
}

DateTime TimeStampToDataTime2(int64_t Time) {
    return ToDeviceZone(DateTime::Epoch() + TimeSpan::FromMilliseconds(static_cast<double>(Time)));
}

DateTime TimeStampToUTCDataTime(std::string_view timeStr) {
    return DateTime::Parse(timeStr);
}

// Goes back by Num seconds. The way through a stamp also drops the fraction of a second.
DateTime cutDateTime(DateTime dt, int Num) {
    const DateTime earlier = ServerToClientTime(GetTimeStamp(dt) - Num);
    Log::Info(fmt::format("a = {0} , b = {1}", dt.ToString(), earlier.ToString()));
    return earlier;
}

bool ComparisonDateTime(DateTime a, DateTime b) {
    return a.Date() == b.Date();
}

// Blocks the caller until the request ends, and throws when there is no response.
DateTime GetNetTime() {
    const HttpResult result = Http::BlockingHead(GateUrl + "/");
    Require(result.response, "the network time is out of reach: {}", result.error);
    DateTime date;
    GMTStrParse(result.Header("date"), date);
    return GetCurUTCTime(date);
}

// Leaves `date` untouched when it returns false.
bool GMTStrParse(std::string_view gmtStr, DateTime& date) {
    // Sunday comes first because the index is compared with DayOfWeek below.
    constexpr std::array<std::string_view, 7> Days{"Sun,", "Mon,", "Tue,", "Wed,", "Thu,", "Fri,", "Sat,"};
    constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::vector<std::string> words = SplitWords(gmtStr);
    if (words.size() != 6 || words[5] != "GMT") return false;
    const auto day = std::ranges::find(Days, words[0]);
    if (day == Days.end()) return false;
    // "Nov" gives 11. An unknown name gives 13, which is no month, so the parse below fails.
    const auto month = std::ranges::find(Months, words[2]) - Months.begin() + 1;
    const auto parsed = DateTime::TryParse(fmt::format("{}-{:02}-{} {}", words[3], month, words[1], words[4]));
    // The day's name must be that of the date.
    if (!parsed || parsed->DayOfWeek() != day - Days.begin()) return false;
    date = *parsed;
    return true;
}

}  // namespace Tolva::Global
