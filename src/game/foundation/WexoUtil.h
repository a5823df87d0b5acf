// The helpers that every feature shares: dates and count-downs, ids, money texts, floating messages,
// labels, layers and marks. The date forms are part of the save files and of what the servers read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace nv::WexoUtil {

// ---- Dates (WexoUtil_Dates.cpp)

// What a date that was never set, or does not parse, reads as.
inline constexpr std::string_view DefaultDateStr = "2003-01-01";
DateTime DefaultDate();

DateTime StringToDate(std::string_view strDate);
DateTime SafeDateParse(std::string_view str);
bool IsDateFormatError(std::string_view str);

std::string SafeDateFull(DateTime d);                        // 2018-02-16 20:05:09
std::string SafeDateStr(DateTime d);                         // the same
std::string DateToStr(DateTime d);                           // the same
std::string SafeDateFull2(DateTime d);                       // 20180216200509
std::string SafeDate8(DateTime d);                           // 20180216
std::string SafeDate8Seprate(DateTime d = DateTime::Now());  // 2018/02/16
std::string SafeTimeFull(DateTime d);                        // 02-16-20:05
std::string ConvertDateTimeToSpecil(DateTime time);          // 02月16日 20:05
std::string ConvertDateTimeToSpecilPlusYear(DateTime time);  // 2018年02月16日 20:05
std::string ConvertDateTimeToGame(DateTime date);            // 02月16日
std::string ConvertIntToDateTimeAsString(DateTime time);     // 2018-02-16  20:05
std::string RareActiveEndTime(DateTime d);                   // 2018-02-16 21:00:00
std::string GoldActiveEndTime(DateTime d);                   // 2018-02-16 14:00:00
std::string ConvertDateTimeToSpecil(int64_t unixSeconds);
std::string ConvertIntToDateTimeAsString(int64_t unixSeconds);
int GetH(DateTime d);

// The device's clock, as SafeDateFull and SafeTimeFull write it.
std::string GetDate8Now();
std::string GetTime8Now();
std::string GetLeftTimeDateStr(double secondsAgo);
// The device's clock in Unix seconds.
std::string GetTimeStamp();

DateTime ConvertIntToDateTime(int64_t unixSeconds);
DateTime ConvertUtcTime(int64_t unixMilliseconds);
int64_t CovertToUtcTime(DateTime dt);  // Unix milliseconds, in whole seconds
DateTime RevertTodayTime(DateTime date);
// The day of `now` at a clock time such as "20:30".
DateTime GameTimeToDate(DateTime now, std::string_view hour);
// Whether both are of the same day.
bool bModifyTime(DateTime NetTime, DateTime LocalTime);

// The moment of the server's last answer. The clock does not advance it.
void UpdateServerTime(std::string_view str);
DateTime ServerDateTime();
std::string strServerDateTime();

}  // namespace nv::WexoUtil
