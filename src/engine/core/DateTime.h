// Wall-clock moments, the spans between them, and the device's calendar.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span.m_ticks = ticks;
        return span;
    }
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return m_ticks; }

    // The components, each truncated toward zero and of the span's sign.
    int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return InUnits(kTicksPerDay); }
    double TotalHours() const { return InUnits(kTicksPerHour); }
    double TotalMinutes() const { return InUnits(kTicksPerMinute); }
    double TotalSeconds() const { return InUnits(kTicksPerSecond); }
    double TotalMilliseconds() const { return InUnits(kTicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(m_ticks - other.m_ticks); }
    constexpr TimeSpan operator-() const { return FromTicks(-m_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
    double InUnits(int64_t ticksPerUnit) const;

    int64_t m_ticks = 0;
};

// A date and time without a zone, from 0001-01-01 (the default value) to the end of 9999.
// Arithmetic stops at those ends.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(int64_t ticks);
    static DateTime UnixEpoch();
    static int DaysInMonth(int year, int month);

    // The device's calendar. Any thread may read it.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    // Between the device's local time and seconds since 1970 in UTC.
    static DateTime FromUnixSeconds(int64_t seconds);
    int64_t ToUnixSeconds() const;

    // Reads year-month-day or month/day/year, with "-" or "/", then optionally hours and minutes,
    // seconds, a fraction and AM or PM. A time alone is taken to be of today.
    static std::optional<DateTime> Parse(std::string_view text);

    // The pattern's fields are yyyy, yy, MM, dd, HH, hh, mm, ss and fff; M, d, H, h, m and s drop the
    // leading zero. Every other character stands for itself.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    constexpr int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const;
    int DayOfWeek() const;  // Sunday is 0
    int DayOfYear() const;  // 1 January is 1
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    DateTime operator+(TimeSpan span) const { return FromTicks(m_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(m_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_ticks = 0;
};

// The host's handle on what DateTime::Now answers. It follows the system's clock until Simulate is called.
namespace Calendar {

// Stops the calendar at a local time, in a zone `utcOffset` ahead of UTC. Only Advance moves it from then on.
void Simulate(DateTime localNow, TimeSpan utcOffset = {});
// Moves a simulated calendar, in either direction. The system's clock is not affected.
void Advance(TimeSpan span);
void UseSystemClock();
// Sets the calendar to a local time from which it runs on with the system's clock.
void StartAt(DateTime localNow);
TimeSpan UtcOffset();

}  // namespace Calendar

}  // namespace nv
