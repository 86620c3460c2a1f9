/*
 * Converts between date texts, epoch seconds and calendar fields, and words times for display.
 * Texts go through parse, which gives six fields or nothing. The steps to and from seconds use
 * mktime and localtime_r and so depend on the device's time zone. Functions that compare with the
 * present take a reference, or else ask deviceClock::now().
 */
#include "core/common/dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>

#include "platform/clock.h"

namespace common {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

// Needs all six fields, so a date without a time is refused, while text after the seconds is
// ignored. Fields are checked only for 0 to 9999, not against the calendar.
std::optional<DateTable> parse(std::string_view text) {
    constexpr int largestField = 9999;
    const char dash = text.find('-') == std::string_view::npos ? '/' : '-';
    DateTable date;
    const std::pair<int*, char> fields[] = {{&date.year, dash}, {&date.month, dash}, {&date.day, ' '},
                                            {&date.hour, ':'},  {&date.min, ':'},    {&date.sec, '\0'}};
    for (const auto& [field, separator] : fields) {
        const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), *field);
        if (error != std::errc{} || *field < 0 || *field > largestField) return std::nullopt;
        text.remove_prefix(next - text.data());
        if (separator == '\0') break;
        if (!text.starts_with(separator)) return std::nullopt;
        text.remove_prefix(1);
    }
    return date;
}

}  // namespace

std::int64_t dateToSec(std::string_view date) {
    const auto fields = parse(date);
    if (!fields) return 0;
    // std::tm counts months from 0 and years from 1900; -1 lets mktime find out whether daylight
    // saving applies.
    std::tm local{.tm_sec = fields->sec,
                  .tm_min = fields->min,
                  .tm_hour = fields->hour,
                  .tm_mday = fields->day,
                  .tm_mon = fields->month - 1,
                  .tm_year = fields->year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

DateTable dateToTable(std::string_view date) {
    return parse(date).value_or(DateTable{});
}

DateTable secToTable(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string secToDate(std::int64_t seconds, std::string_view separator) {
    const auto date = secToTable(seconds);
    return fmt::format("{:04}{}{:02}{}{:02} {:02}:{:02}:{:02}", date.year, separator, date.month, separator, date.day,
                       date.hour, date.min, date.sec);
}

std::int64_t dateToNumber(std::string_view date, DateUnit unit) {
    const auto table = dateToTable(date);
    const int fields[] = {table.year, table.month, table.day, table.hour, table.min, table.sec};
    std::int64_t number = 0;
    // Each step makes room for two digits: for a day, 2015, then 201506, then 20150601.
    for (int i = 0; i <= static_cast<int>(unit); ++i) number = number * 100 + fields[i];
    return number;
}

std::string formatTime(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / hour, seconds % hour / minute, seconds % minute);
}

bool isTheSameDay(const DateTable& date, const std::optional<DateTable>& reference) {
    const auto other = reference ? *reference : secToTable(deviceClock::now());
    // Year 0 marks a text that was no date; without this check two of them would count as the same
    // day.
    return date.year != 0 && date.year == other.year && date.month == other.month && date.day == other.day;
}

std::string simplifyShowTime(std::int64_t time, std::optional<std::int64_t> reference) {
    const auto date = secToTable(time);
    const auto today = secToTable(reference.value_or(deviceClock::now()));
    // Neighbouring days are told by day number alone, hence the same month: seen from 1 June 2015,
    // 31 May reads "15-5-31".
    if (date.year == today.year && date.month == today.month) {
        if (date.day == today.day) return fmt::format("{:02}:{:02}", date.hour, date.min);
        if (date.day == today.day - 1) return "昨天";
        if (date.day == today.day + 1) return "明天";
    }
    return fmt::format("{}-{}-{}", date.year % 100, date.month, date.day);
}

std::string simplifyShowTime(std::string_view date, std::optional<std::int64_t> reference) {
    // Parsed beforehand because dateToSec gives 0 for a bad text, which would be shown as a real
    // date.
    return parse(date) ? simplifyShowTime(dateToSec(date), reference) : "";
}

std::string showOnlineTime(std::int64_t time, std::optional<std::int64_t> reference) {
    // The longest unit that fits wins, so the order matters: an age of 7200 seconds passes over
    // years, months and days and gives 7200 / 3600 = 2 hours. Months count as 30 days and years as
    // 365.
    constexpr std::pair<std::int64_t, const char*> units[] = {
        {365 * day, "年前"}, {30 * day, "个月前"}, {day, "天前"}, {hour, "小时前"}, {minute, "分钟前"}};
    const auto age = std::abs(reference.value_or(deviceClock::now()) - time);
    for (const auto& [length, label] : units) {
        if (age >= length) return fmt::format("{}{}", age / length, label);
    }
    return "刚刚";
}

}  // namespace common
