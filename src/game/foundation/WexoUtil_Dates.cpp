/*
 * Converts between text, Unix times and DateTime. Parsing goes through StringToDate, which never
 * reports failure but falls back to DefaultDate; the formatters differ only in their pattern. The
 * server's time sits in one variable that UpdateServerTime overwrites and the two getters read; it
 * does not advance between updates.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "game/foundation/WexoUtil.h"

namespace nv::WexoUtil {
namespace {

DateTime _serverDateTime;

}  // namespace

// Stands for unreadable text. A caller cannot tell it from a real 1 January 2003, so check the
// text with IsDateFormatError where that matters.
DateTime DefaultDate() {
    return {2003, 1, 1};
}

DateTime StringToDate(std::string_view strDate) {
    return DateTime::Parse(strDate).value_or(DefaultDate());
}

DateTime SafeDateParse(std::string_view str) {
    return StringToDate(str);
}

bool IsDateFormatError(std::string_view str) {
    if (DateTime::Parse(str)) return false;
    Log::Warning("IsDateFormat error Format ");
    return true;
}

std::string SafeDateFull(DateTime d) {
    return d.ToString("yyyy-MM-dd HH:mm:ss");
}

std::string SafeDateStr(DateTime d) {
    return SafeDateFull(d);
}

std::string DateToStr(DateTime d) {
    return SafeDateFull(d);
}

// With no separators and the largest unit first, these texts sort in order of time.
std::string SafeDateFull2(DateTime d) {
    return d.ToString("yyyyMMddHHmmss");
}

std::string SafeDate8(DateTime d) {
    return d.ToString("yyyyMMdd");
}

std::string SafeDate8Seprate(DateTime d) {
    return d.ToString("yyyy/MM/dd");
}

std::string SafeTimeFull(DateTime d) {
    return d.ToString("MM-dd-HH:mm");
}

std::string ConvertDateTimeToSpecil(DateTime time) {
    return time.ToString("MM月dd日 HH:mm");
}

std::string ConvertDateTimeToSpecilPlusYear(DateTime time) {
    return time.ToString("yyyy年MM月dd日 HH:mm");
}

std::string ConvertDateTimeToGame(DateTime date) {
    return date.ToString("MM月dd日");
}

std::string ConvertIntToDateTimeAsString(DateTime time) {
    return time.ToString("yyyy-MM-dd  HH:mm");
}

// The hour in the pattern is fixed text, so the time of day in d is ignored: 08:15 and 23:40 on
// one day both give 21:00:00 of that day.
std::string RareActiveEndTime(DateTime d) {
    return d.ToString("yyyy-MM-dd 21:00:00");
}

std::string GoldActiveEndTime(DateTime d) {
    return d.ToString("yyyy-MM-dd 14:00:00");
}

std::string ConvertDateTimeToSpecil(int64_t unixSeconds) {
    return ConvertDateTimeToSpecil(ConvertIntToDateTime(unixSeconds));
}

std::string ConvertIntToDateTimeAsString(int64_t unixSeconds) {
    return ConvertIntToDateTimeAsString(ConvertIntToDateTime(unixSeconds));
}

int GetH(DateTime d) {
    return d.Hour();
}

std::string GetDate8Now() {
    return SafeDateFull(DateTime::Now());
}

std::string GetTime8Now() {
    return SafeTimeFull(DateTime::Now());
}

std::string GetLeftTimeDateStr(double secondsAgo) {
    return SafeDateFull(DateTime::Now().AddSeconds(-secondsAgo));
}

std::string GetTimeStamp() {
    // llrint sends a half to the even neighbour.
    return std::to_string(std::llrint((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()));
}

DateTime ConvertIntToDateTime(int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds);
}

// The division drops the milliseconds: 1999 becomes second 1. A round trip with CovertToUtcTime
// therefore keeps whole seconds only.
DateTime ConvertUtcTime(int64_t unixMilliseconds) {
    return DateTime::FromUnixSeconds(unixMilliseconds / 1000);
}

int64_t CovertToUtcTime(DateTime dt) {
    return dt.ToUnixSeconds() * 1000;
}

DateTime RevertTodayTime(DateTime date) {
    return date.Date();
}

// An hour of "14:30" completes the day of now to "2024-05-03 14:30:00". If the joined text does
// not parse, the result is DefaultDate and not a time today.
DateTime GameTimeToDate(DateTime now, std::string_view hour) {
    return StringToDate(fmt::format("{} {}:00", now.ToString("yyyy-MM-dd"), hour));
}

// True when both fall on the same calendar day, whatever the hour.
bool bModifyTime(DateTime NetTime, DateTime LocalTime) {
    return NetTime.Date() == LocalTime.Date();
}

void UpdateServerTime(std::string_view str) {
    // Unreadable text replaces the stored time with DefaultDate; the earlier value is not kept.
    _serverDateTime = StringToDate(str);
}

DateTime ServerDateTime() {
    return _serverDateTime;
}

std::string strServerDateTime() {
    return SafeDate8Seprate(_serverDateTime);
}

}  // namespace nv::WexoUtil
