/*
 * Turns contest notices into runs, which are pieces of text with a palette number for each, and
 * compares them with a table of cases by event type and style. The words and the colours are two
 * parallel lists, so a case holds one number for each piece. The contest kind is set before the
 * table is read.
 */
#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/noticeText.h"
#include "tests/support/requestTest.h"

namespace {

using pvpUi::NoticeStyle;
using testing::ElementsAre;

class ContestNoticeWords : public RequestTest {
protected:
    static pvpUi::NoticeRuns runs(ContestNotice notice, NoticeStyle style) {
        // The notice is a copy, so setting the manor here leaves the notices shared between cases
        // as they were. Manor 1 is the one that reads as 听雨庄LV.1 in the expected words.
        notice.ManorId = 1;
        return pvpUi::noticeRuns(notice, style);
    }
};

// Every event's words and their roles' colours: 11, 9 and 7 in the list; 3, 8 and 6 in the banner and the buff's tip,
// whose short forms drop the effect.
TEST_F(ContestNoticeWords, EachEventReadsInItsRolesColours) {
    pvpMod::setPvpType(ContestKind::hegemony);
    struct Case {
        ContestNotice notice;
        NoticeStyle style;
        std::vector<std::string> texts;
        std::vector<int> colors;
    };
    const ContestNotice taken{.EventType = 0, .AName = "萧不凡", .AAlliance = "青龙"};
    const ContestNotice won{.EventType = 1, .AName = "萧不凡", .DName = "燕南飞"};
    const ContestNotice driven{.EventType = 3, .DName = "燕南飞", .DAlliance = "天鹰"};
    // One notice under several styles shows what the style changes. For event 6 the list and the
    // banner have the same three pieces in other colours, while the buff's tip stops after the
    // second.
    const std::vector<Case> cases{
        {taken, NoticeStyle::list, {"(青龙)萧不凡", "占领了", "听雨庄LV.1"}, {9, 11, 7}},
        {taken, NoticeStyle::banner, {"(青龙)萧不凡", "占领了", "听雨庄LV.1"}, {8, 3, 6}},
        {taken, NoticeStyle::buffTip, {"(青龙)萧不凡", "占领了", "听雨庄LV.1"}, {8, 3, 6}},
        {won, NoticeStyle::banner, {"萧不凡", "战胜了", "燕南飞", "并占领了", "听雨庄LV.1"}, {8, 3, 8, 3, 6}},
        {driven, NoticeStyle::list, {"御林军将", "(天鹰)燕南飞", "驱逐出了", "听雨庄LV.1"}, {11, 7, 11, 7}},
        {driven, NoticeStyle::buffTip, {"御林军将", "(天鹰)燕南飞", "驱逐出了", "听雨庄LV.1"}, {3, 6, 3, 6}},
        {{.EventType = 4}, NoticeStyle::list, {"听雨庄LV.1", "获得富饶之城增益,占领", "收益翻倍"}, {7, 11, 7}},
        {{.EventType = 4}, NoticeStyle::buffTip, {"听雨庄LV.1", "获得富饶之城增益"}, {6, 3}},
        {{.EventType = 5}, NoticeStyle::list, {"听雨庄LV.1", "获得腐败之城减益,占领", "收益减少50%"}, {7, 11, 9}},
        {{.EventType = 5}, NoticeStyle::buffTip, {"听雨庄LV.1", "获得腐败之城减益"}, {6, 3}},
        {{.EventType = 6},
         NoticeStyle::list,
         {"听雨庄LV.1", "已获得神武之力增益,占领后联盟成员", "攻击力增加20%"},
         {7, 11, 7}},
        {{.EventType = 6},
         NoticeStyle::banner,
         {"听雨庄LV.1", "已获得神武之力增益,占领后联盟成员", "攻击力增加20%"},
         {6, 3, 6}},
        {{.EventType = 6}, NoticeStyle::buffTip, {"听雨庄LV.1", "已获得神武之力增益"}, {6, 3}},
    };
    for (const auto& c : cases) {
        const auto got = runs(c.notice, c.style);
        EXPECT_EQ(got.texts, c.texts) << c.notice.EventType << " " << int(c.style);
        EXPECT_EQ(got.colors, c.colors) << c.notice.EventType << " " << int(c.style);
    }
}

}  // namespace
