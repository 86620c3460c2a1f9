/*
 * Fixes the exact results of the text, date and number helpers in common, mostly at the edges
 * where a simpler version would differ.
 */
#include <gmock/gmock.h>

#include "core/common/dates.h"
#include "core/common/numbers.h"
#include "core/common/text.h"

namespace {

using namespace common;
using Texts = std::vector<std::string>;

// A Chinese character is 1 for ulen but 2 for wlen, so the second text measures 2 + 2 + 3 = 7.
// ustring drops bytes that are not valid UTF-8, here a stray continuation byte and 0xc0.
TEST(CommonText, MeasuresInUnits) {
    EXPECT_EQ(ulen("江a湖"), 3);
    EXPECT_EQ(wlen("江湖abc"), 7);
    EXPECT_EQ(wlen("😀"), 3);
    EXPECT_DOUBLE_EQ(countLen("江湖"), 4);
    EXPECT_DOUBLE_EQ(countLen("Wi"), 2.3);
    EXPECT_EQ(ustring("\x80江\xc0z"), (Texts{"江", "z"}));
}

TEST(CommonText, CutsLines) {
    EXPECT_EQ(cut("江湖abc", 4), (Texts{"江湖", "abc"}));
    // A piece closes once its width reaches the limit, so it may exceed it: "a" is 1, below 2, and
    // the next character brings the piece to 3.
    EXPECT_EQ(cut("江a湖", 2), (Texts{"江", "a湖"}));
    EXPECT_EQ(cut("·a", 2), Texts{"·"});
    // A four-byte character costs the 3 units it counts, so the cut has nothing to make up with blanks.
    EXPECT_EQ(cut("😀", 4), Texts{"😀"});
    EXPECT_EQ(cut("江😀a", 2), (Texts{"江", "😀", "a"}));
    EXPECT_EQ(cut("ab", 0), (Texts{"a", "b"}));
    EXPECT_EQ(cutString("ab    ", 2), Texts{"ab"});
}

TEST(CommonText, SplitKeepsEmptyPieces) {
    // Separators side by side or at the end give empty pieces, but an empty text gives no piece at
    // all.
    EXPECT_EQ(split("1,2,,3,", ","), (Texts{"1", "2", "", "3", ""}));
    EXPECT_EQ(split("", ","), Texts{});
}

TEST(CommonText, FillsPlaceholdersInOnePass) {
    // Inserted text is not searched again; otherwise a replacement that contains its own
    // placeholder would never end.
    EXPECT_EQ(replaceAll("{role_name}少侠留步！", "{role_name}", "{role_name}"), "{role_name}少侠留步！");
    EXPECT_EQ(replaceAll("{a}{a}x{a", "{a}", "[{a}]"), "[{a}][{a}]x{a");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(fill("{value}点，{hour}小时", {{"{value}", "{hour}"}, {"{hour}", "2"}}), "{hour}点，2小时");
    EXPECT_EQ(fill("{name}{nickname}", {{"{nickname}", "甲"}, {"{name}", "乙"}}), "乙甲");
    EXPECT_EQ(fill("", {{"{a}", "b"}}), "");
}

TEST(CommonDates, ConvertsBothWays) {
    EXPECT_EQ(dateToSec("2015-6-1 00:00:00"), dateToSec("2015/06/01 00:00:00"));
    EXPECT_EQ(secToDate(dateToSec("2015-6-1 0:0:7")), "2015-06-01 00:00:07");
    // Anything but a full date and time with matching separators gives 0, as does a year too large
    // to hold.
    for (const char* noDate : {"", "None", "2015-6-1", "2015-6/1 0:0:0", "99999999999-1-1 0:0:0"}) {
        EXPECT_EQ(dateToSec(noDate), 0) << noDate;
    }
    EXPECT_EQ(dateToNumber("2015-06-01 13:05:09"), 20150601130509);
    EXPECT_EQ(dateToNumber("2015-06-01 13:05:09", DateUnit::day), 20150601);
}

TEST(CommonDates, Labels) {
    EXPECT_EQ(formatTime(3725), "01:02:05");
    EXPECT_EQ(formatTime(360000), "100:00:00");
    EXPECT_EQ(formatTime(-4), "00:00:00");

    const auto today = dateToSec("2015-06-02 12:00:00");
    EXPECT_EQ(simplifyShowTime("2015-06-02 00:35:00", today), "00:35");
    EXPECT_EQ(simplifyShowTime("2015-06-01 23:00:00", today), "昨天");
    EXPECT_EQ(simplifyShowTime("2015-06-03 01:00:00", today), "明天");
    // Now is 1 June here, and the day before, across the month's end, is shown as a date.
    EXPECT_EQ(simplifyShowTime("2015-05-31 09:00:00", today - 86400), "15-5-31");

    const std::pair<int, const char*> ages[] = {
        {59, "刚刚"},           {60, "1分钟前"},         {7200, "2小时前"},
        {29 * 86400, "29天前"}, {30 * 86400, "1个月前"}, {400 * 86400, "1年前"}};
    for (const auto& [age, label] : ages) EXPECT_EQ(showOnlineTime(today - age, today), label);
}

TEST(CommonNumbers, CutsTowardZero) {
    EXPECT_DOUBLE_EQ(getNumFormPrecision(2.57, 1), 2.5);
    EXPECT_DOUBLE_EQ(getNumFormPrecision(-2.57, 1), -2.5);
    // In binary, 0.29 * 100 falls just below 29, so plain truncation would give 0.28.
    EXPECT_DOUBLE_EQ(getNumFormPrecision(0.29), 0.29);
    EXPECT_TRUE(probability(100));
    EXPECT_FALSE(probability(0));
}

}  // namespace
