/*
 * Works out the remaining time from the clock on each call and keeps no state.
 */
#include "game/shop/CountBackWardsTimer.h"

#include "engine/ui/Label.h"
#include "game/foundation/WexoUtil.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

int CountBackWardsTimer::CountBackWards(int minutes, Label& timeLabel, std::string_view beginDate) {
    constexpr int kHour = 60;
    constexpr int kDay = 24 * kHour;
    const TimeSpan elapsed = DateTime::Now() - WexoUtil::SafeDateParse(beginDate);
    // One minute is held back because the seconds are shown apart. With 1500 minutes and 30:20
    // elapsed, 1469 are left: 1 day, 0 hours, 29 minutes and 40 seconds, and the result is 29.
    const int64_t left = minutes - elapsed.Ticks() / TimeSpan::kTicksPerMinute - 1;
    if (left < 0) return -1;

    std::string text = LocalizationFish::Get("*GiftRemainTime", left / kDay, left % kDay / kHour,
                                             left % kHour, 60 - elapsed.Seconds());
    // Each leading unit that is zero costs the text its first word, so the translation must keep
    // the units space-separated, days first.
    for (const int unit : {kDay, kHour, 1}) {
        if (left < unit) text = GetArrayEndString(text);
    }
    timeLabel.SetText(text);
    return static_cast<int>(left % kHour);
}

std::string CountBackWardsTimer::GetArrayEndString(const std::string& text) {
    const std::size_t space = text.find(' ');
    return space == std::string::npos ? text : text.substr(space + 1);
}

}  // namespace nv
