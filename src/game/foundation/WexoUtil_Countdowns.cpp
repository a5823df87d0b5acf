/*
 * Measures the time left until a moment and turns it into text. Targets given as text are measured
 * by TimeUntil against GameEntryTime; the other countdowns take both target and clock from the
 * caller. A span that has run out gives an empty text in some functions and zeros in others, so
 * they are not interchangeable. TimerUtil and FrameUtil keep their state in the caller's variable.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "game/activities/GameEntryTime.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv::WexoUtil {
namespace {

constexpr double kComingDueHours = 24;

// Text that does not parse becomes DefaultDate, in 2003, so an unreadable expiry counts as long
// past.
TimeSpan TimeUntil(std::string_view strTime) {
    return StringToDate(strTime) - StringToDate(GameEntryTime::GetTimeNow());
}

std::string ClockText(TimeSpan left) {
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

// A fraction of a second too late still shows as zero.
bool IsPast(TimeSpan left) {
    return left.TotalSeconds() <= -1;
}

}  // namespace

bool IsTimeOverDue(std::string_view strTime) {
    return TimeUntil(strTime) <= TimeSpan();
}

// There is no lower bound, so a time already past counts too; 24.0 hours is in, 24.5 is out.
bool IsTimeComingDue(std::string_view strTime) {
    const double hours = TimeUntil(strTime).TotalHours();
    if (DebugSwitch::CouponLog) Log::Info("将要过期了: {}", hours);
    return hours <= kComingDueHours;
}

std::string ConvertCouponTimer(std::string_view timeReward) {
    const TimeSpan left = TimeUntil(timeReward);
    if (left <= TimeSpan()) return {};
    if (left.TotalDays() <= 1) return ClockText(left);
    return LocalizationFish::Get("_Day_Hour_Minutes", left.Days(), left.Hours(), left.Minutes());
}

std::string TimeLock(DateTime target, DateTime clock, bool bIngame) {
    const TimeSpan left = std::max(target - clock, TimeSpan());
    if (bIngame) return ClockText(left);
    // The minutes run on past 60: 90 minutes and 5 seconds show as 90:05.
    return Format("{0:00}:{1:00}", left.Ticks() / TimeSpan::kTicksPerMinute, left.Seconds());
}

std::string TimeLockPayATY(DateTime target, DateTime clock) {
    const TimeSpan left = target - clock;
    return IsPast(left) ? "" : ClockText(left);
}

std::string OfferTimeLeft(DateTime target, DateTime clock, bool daysApart) {
    const TimeSpan left = target - clock;
    if (IsPast(left)) return {};
    if (left.Days() < 1) return ClockText(left);
    return LocalizationFish::Get(daysApart ? "_Day_Hour_Minutes_Lines" : "_Day_Hour_Minutes", left.Days(),
                                 left.Hours(), left.Minutes());
}

std::array<std::string, 4> TimeLockInChose(DateTime target, DateTime clock) {
    const TimeSpan left = std::max(target - clock, TimeSpan());
    const int minutes = left.Minutes() + (left.Hours() > 0 ? 60 : 0);
    const int seconds = left.Seconds();
    // A side effect of asking for the digits: the flag turns false when all four are zero.
    bCanGoFish = minutes > 0 || seconds > 0;
    return {ToText(minutes / 10), ToText(minutes % 10), ToText(seconds / 10), ToText(seconds % 10)};
}

void TimerUtil(float& timer, float origianlTimer, const Action& SustainAct, const Action& OnceTimerAct) {
    if (timer >= 0) {
        timer -= Time::Delta();
        SustainAct();
    } else {
        OnceTimerAct();
        // The reset follows the action, so a value that the action itself writes to the timer is
        // lost.
        timer = origianlTimer;
    }
}

void FrameUtil(int& frame, int origianlframe, const Action& SustainAct, const Action& OnceframeAct) {
    if (frame >= 0) {
        // Zero still counts as a running frame: from 2, three calls sustain and the fourth fires.
        --frame;
        SustainAct();
    } else {
        OnceframeAct();
        frame = origianlframe;
    }
}

void getFishingTime(float time, int& minutes, int& second) {
    // The fraction is dropped first: 125.9 gives 2 minutes and 5 seconds.
    const int wholeSeconds = TruncToInt(time);
    minutes = wholeSeconds / 60;
    second = wholeSeconds % 60;
}

}  // namespace nv::WexoUtil
