/*
 * Holds moments as ticks counted from the first day of year 1, reads and writes them as text, and
 * supplies the present time. The present comes either from the system's clock plus a shift or from
 * a simulated clock that moves only when told; Calendar switches between them through the atomics
 * below. Now and the conversions from and to Unix seconds add the offset from UtcOffset, so these
 * work in local time.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace nv {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr int kLastYear = 9999;
constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / 1 / 1;
constexpr std::chrono::sys_days kEndDay = std::chrono::year{kLastYear + 1} / 1 / 1;
// The last tick before the year 10000 begins.
constexpr int64_t kMaxTicks = Ticks(kEndDay - kFirstDay).count() - 1;

// While this is set, the two simulated values are used and the shift is ignored; otherwise the
// other way round.
std::atomic<bool> g_simulated = false;
std::atomic<int64_t> g_simulatedUtcTicks = 0;
std::atomic<int64_t> g_simulatedOffsetTicks = 0;
std::atomic<int64_t> g_shiftTicks = 0;  // added to the system's clock

std::chrono::sys_days DayOf(DateTime moment) {
    return kFirstDay + std::chrono::days(moment.Ticks() / TimeSpan::kTicksPerDay);
}

std::optional<DateTime> MakeDate(int year, int month, int day) {
    // The month is tested before DaysInMonth is asked, so that one never gets a month out of range
    // from here. 2023-02-29 gives nothing, as that month has 28 days.
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        return std::nullopt;
    }
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    return DateTime::FromTicks(Ticks(date - kFirstDay).count());
}

std::optional<TimeSpan> MakeTimeOfDay(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return TimeSpan(hour, minute, second);
}

// Reads a date text from left to right.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_rest(text) {}

    std::optional<DateTime> Read() {
        SkipBlanks();
        // The first mark tells what the text starts with: "12:30" is a time of today, while
        // "2024-03-14 12:30" meets a hyphen first and starts with a date. A date alone means its
        // midnight.
        const size_t firstMark = m_rest.find_first_of(":-/");
        const bool timeAlone = firstMark != std::string_view::npos && m_rest[firstMark] == ':';
        const std::optional<DateTime> date = timeAlone ? DateTime::Today() : ReadDate();
        SkipBlanks();
        if (!date || m_rest.empty()) {
            return date;
        }
        Accept("T");
        const std::optional<TimeSpan> time = ReadTime();
        SkipBlanks();
        // Anything left after the time makes the whole text invalid.
        if (!time || !m_rest.empty()) {
            return std::nullopt;
        }
        return *date + *time;
    }

private:
    static constexpr int kNoNumber = -1;

    std::optional<DateTime> ReadDate() {
        const size_t lengthBefore = m_rest.size();
        const int first = ReadNumber(4);
        // More than two digits in front mean year, month, day; otherwise the order is month, day,
        // year, so 3/14/2024 is 14 March.
        const bool yearFirst = lengthBefore - m_rest.size() > 2;
        const int second = Accept("-") || Accept("/") ? ReadNumber(2) : kNoNumber;
        const int third = Accept("-") || Accept("/") ? ReadNumber(yearFirst ? 2 : 4) : kNoNumber;
        // A number longer than its field is refused here. Otherwise "3/14/202412:30" would pass as
        // the year 2024 followed by a time.
        if (AtDigit()) {
            return std::nullopt;
        }
        return yearFirst ? MakeDate(first, second, third) : MakeDate(third, first, second);
    }

    std::optional<TimeSpan> ReadTime() {
        int hour = ReadNumber(2);
        // Minutes are required: a missing number is -1, which MakeTimeOfDay refuses. Seconds may
        // be left out with their colon, but "12:30:" fails.
        const int minute = Accept(":") ? ReadNumber(2) : kNoNumber;
        const int second = Accept(":") ? ReadNumber(2) : 0;
        const TimeSpan fraction = Accept(".") ? ReadFraction() : TimeSpan();
        SkipBlanks();
        // 12 AM is hour 0 and 12 PM stays 12. The test for hour >= 0 keeps a missing hour from
        // turning from -1 into a valid 11.
        if (Accept("AM") && hour == 12) {
            hour = 0;
        } else if (Accept("PM") && hour >= 0 && hour < 12) {
            hour += 12;
        }
        const std::optional<TimeSpan> time = MakeTimeOfDay(hour, minute, second);
        return time ? std::optional(*time + fraction) : std::nullopt;
    }

    TimeSpan ReadFraction() {
        int64_t ticks = 0;
        // Each digit is worth a tenth of the one before: .25 adds 2 tenths and 5 hundredths of a
        // second. Digits finer than a tick are still consumed but add nothing.
        for (int64_t place = TimeSpan::kTicksPerSecond / 10; AtDigit(); place /= 10) {
            ticks += ReadNumber(1) * place;
        }
        return TimeSpan::FromTicks(ticks);
    }

    // Takes at most maxDigits and leaves the rest of the digits unread, for the caller to notice.
    // Without a digit it consumes nothing.
    int ReadNumber(int maxDigits) {
        if (!AtDigit()) {
            return kNoNumber;
        }
        int number = 0;
        for (; maxDigits > 0 && AtDigit(); --maxDigits) {
            number = number * 10 + (m_rest.front() - '0');
            m_rest.remove_prefix(1);
        }
        return number;
    }

    bool Accept(std::string_view word) {
        const bool found = m_rest.starts_with(word);
        m_rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    // In a text of blanks alone the search finds nothing and returns npos; the minimum turns that
    // into the whole length, as remove_prefix must not go past the end.
    void SkipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r\n"), m_rest.size())); }
    bool AtDigit() const { return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    std::string_view m_rest;
};

// The number that a run of `width` times one pattern letter stands for.
std::optional<int> FieldOf(DateTime moment, char letter, size_t width) {
    switch (letter) {
        case 'y': return width <= 2 ? moment.Year() % 100 : moment.Year();
        case 'M': return moment.Month();
        case 'd': return moment.Day();
        case 'H': return moment.Hour();
        // Hours 0 and 12 both show as 12, and 13 as 1: (13 + 11) % 12 + 1.
        case 'h': return (moment.Hour() + 11) % 12 + 1;
        case 'm': return moment.Minute();
        case 's': return moment.Second();
        case 'f': return width == 3 ? std::optional(moment.Millisecond()) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    // Counts come from save files and servers; no span needs to be longer than the whole calendar.
    constexpr auto kLimit = static_cast<double>(kMaxTicks);
    const double ticks = std::clamp(count * static_cast<double>(ticksPerUnit), -kLimit, kLimit);
    // The clamp lets NaN through, since comparisons with it are false, and llround has no defined
    // result for it.
    return FromTicks(std::isnan(ticks) ? 0 : std::llround(ticks));
}

double TimeSpan::InUnits(int64_t ticksPerUnit) const {
    return static_cast<double>(m_ticks) / static_cast<double>(ticksPerUnit);
}

// Throws for a moment that does not exist, where Parse returns nothing for the same.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> date = MakeDate(year, month, day);
    const std::optional<TimeSpan> time = MakeTimeOfDay(hour, minute, second);
    if (!date || !time) {
        throw std::out_of_range(
            fmt::format("no such moment: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *date + *time;
}

// A count outside the calendar becomes its first or last tick, so a DateTime made here is always
// within range.
DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime moment;
    moment.m_ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return moment;
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1};
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(
        static_cast<unsigned>((std::chrono::year{year} / month / std::chrono::last).day()));
}

DateTime DateTime::Now() {
    return UtcNow() + Calendar::UtcOffset();
}

DateTime DateTime::UtcNow() {
    if (g_simulated) {
        return FromTicks(g_simulatedUtcTicks);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch() +
           TimeSpan::FromTicks(std::chrono::duration_cast<nv::Ticks>(sinceEpoch).count() + g_shiftTicks);
}

// Uses the offset in force now, not the one at that moment. ToUnixSeconds takes off the same
// offset, so the two agree as long as it does not change between the calls.
DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return (UnixEpoch() + Calendar::UtcOffset()).AddSeconds(static_cast<double>(seconds));
}

int64_t DateTime::ToUnixSeconds() const {
    return (*this - (UnixEpoch() + Calendar::UtcOffset())).Ticks() / TimeSpan::kTicksPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return DateReader(text).Read();
}

// Works through the pattern in runs of one repeated character. A run that FieldOf knows becomes
// its number, padded with zeros to the run's width, so May is 05 for MM and 5 for M; any other run
// is copied as it stands. There is no way to quote a pattern letter.
std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        if (const std::optional<int> field = FieldOf(*this, pattern.front(), width)) {
            text += fmt::format("{:0{}}", *field, width);
        } else {
            text += pattern.substr(0, width);
        }
        pattern.remove_prefix(width);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::Millisecond() const {
    return static_cast<int>(m_ticks % TimeSpan::kTicksPerSecond / TimeSpan::kTicksPerMillisecond);
}

// From 0 for Sunday to 6 for Saturday.
int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    // 1 January is day 1, and 1 March of a leap year is 31 + 29 + 1 = 61.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

void Calendar::Simulate(DateTime localNow, TimeSpan utcOffset) {
    g_simulatedUtcTicks = (localNow - utcOffset).Ticks();
    g_simulatedOffsetTicks = utcOffset.Ticks();
    // Set last, so that a thread that sees the simulation switched on finds its time and offset
    // already there.
    g_simulated = true;
}

// Moves the simulated clock only; the system's clock and its shift are untouched.
void Calendar::Advance(TimeSpan span) {
    g_simulatedUtcTicks += span.Ticks();
}

void Calendar::UseSystemClock() {
    g_simulated = false;
    g_shiftTicks = 0;
}

void Calendar::StartAt(DateTime localNow) {
    // Comes first so that Now below is the plain system time, free of a simulation or an earlier
    // shift. If that is 10:00 and 12:00 is asked for, the shift is two hours, and five minutes
    // later the game reads 12:05.
    UseSystemClock();
    g_shiftTicks = (localNow - DateTime::Now()).Ticks();
}

TimeSpan Calendar::UtcOffset() {
    if (g_simulated) {
        return TimeSpan::FromTicks(g_simulatedOffsetTicks);
    }
    // Takes the system's own time without the shift, so StartAt does not alter the offset it was
    // reckoned with. tm_gmtoff is in seconds east of UTC, with summer time included.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace nv
