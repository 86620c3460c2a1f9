#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The server's date texts ("2016-07-24 10:48:30", also with slashes), read and written in the device's time zone.
namespace common {

struct DateTable {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;
};

/// Seconds since the epoch; 0 for a text that is no date, such as the empty one or "None".
std::int64_t dateToSec(std::string_view date);

/// The fields of a date text; all 0 for a text that is no date.
DateTable dateToTable(std::string_view date);

DateTable secToTable(std::int64_t seconds);
std::string secToDate(std::int64_t seconds, std::string_view separator = "-");

enum class DateUnit { year, month, day, hour, min, sec };

/// The date's digits run together down to the unit: 20150601 for a day.
std::int64_t dateToNumber(std::string_view date, DateUnit unit = DateUnit::sec);

/// A duration as "01:02:05"; hours are not capped and anything below 0 is 0.
std::string formatTime(std::int64_t seconds);

/// The reference of these three is the device's clock unless given.
bool isTheSameDay(const DateTable& date, const std::optional<DateTable>& reference = {});

/// "09:30" on the reference day, "昨天" and "明天" within its month, otherwise "15-6-1".
std::string simplifyShowTime(std::int64_t time, std::optional<std::int64_t> reference = {});
std::string simplifyShowTime(std::string_view date, std::optional<std::int64_t> reference = {});

/// How long ago: "刚刚", "5分钟前" and so on.
std::string showOnlineTime(std::int64_t time, std::optional<std::int64_t> reference = {});

}  // namespace common
