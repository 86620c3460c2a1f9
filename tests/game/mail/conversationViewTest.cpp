#include <fmt/format.h>

#include "core/globals.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/screens/mailDialog.h"
#include "platform/scrollView.h"
#include "tests/support/requestTest.h"

namespace {

using ConversationView = RequestTest;

constexpr double listHeight = 850;

void wait(Millis span) {
    for (Millis passed{}; passed < span; passed += 10ms) engine::step(10ms);
}

widget::ScrollView findList(const Group& group) {
    for (int index = 0; index < group->numChildren(); ++index) {
        const auto child = group->child(index);
        if (const auto list = child.as<widget::ScrollViewObject>()) return list;
        if (const auto inner = child.as<display::GroupObject>()) {
            if (const auto list = findList(inner)) return list;
        }
    }
    return {};
}

std::string page(int count) {
    std::string list;
    for (int id = 1; id <= count; ++id) {
        list += fmt::format(R"({}{{"Owner": {}, "MsgType": 1, "Content": "第{}句", "Time": "2024-03-10 11:{:02}:00"}})",
                            id > 1 ? "," : "", id % 2, id, id);
    }
    return R"({"Stat": 0, "OtherId": "r2", "OtherImage": 3, "OtherName": "乙", "DetailList": [)" + list + "]}";
}

}  // namespace

// A letter's rows stand 30 apart, and the list ends with the last one: no gap or padding follows it, whether the
// first page filled the list or not.
TEST_F(ConversationView, TheListEndsWithItsLastRow) {
    for (const int count : {2, 12}) {
        mailDialog::openConversation(makeRow(MailAbstract{.Id = "m1", .Type = enums::mailType::PLAYER}), {});
        wait(300ms);
        answer(R"({"actionId": 20013, "AbstractId": "m1"})", page(count));
        wait(50ms);
        const auto list = findList(globalGroup());
        ASSERT_TRUE(list);
        const auto content = list->content();
        const auto last = content->child(content->numChildren() - 1);
        const double lastBottom = last->y + last->height();
        EXPECT_NEAR(content->child(0)->boundsInParent().yMin, 10, 0.5) << "the first row, 10 down";
        // Past the day's header, whose picture falls a little short of the room it takes.
        for (int index = 2; index < content->numChildren(); ++index) {
            const double gap =
                content->child(index)->boundsInParent().yMin - content->child(index - 1)->boundsInParent().yMax;
            EXPECT_NEAR(gap, 30, 0.5) << count << ": row " << index;
        }
        ASSERT_EQ(count >= 12, lastBottom >= listHeight) << count;
        // A full first page has jumped to the bottom by itself; a short one is scrolled there by hand.
        if (count < 12) list->scrollTo(widget::Edge::bottom, 0ms);
        wait(50ms);
        EXPECT_DOUBLE_EQ(-list->contentPosition().y + listHeight, std::max(lastBottom, listHeight)) << count;
        globalGroup()->removeChildren();
        wait(50ms);
    }
}

// A letter tells a shared fight by its summary, and a shared report of any other kind as an empty line.
TEST_F(ConversationView, ALetterTellsOnlySharedFights) {
    mailDialog::openConversation(makeRow(MailAbstract{.Id = "m1", .Type = enums::mailType::PLAYER}), {});
    wait(300ms);
    answer(R"({"actionId": 20013, "AbstractId": "m1"})",
           R"({"Stat": 0, "OtherId": "r2", "OtherName": "乙", "DetailList": [
                 {"Owner": 1, "MsgType": 2, "Content": {"ReportType": 1, "RivalName": "甲", "Attack": 1},
                  "Time": "2024-03-10 11:00:00"},
                 {"Owner": 1, "MsgType": 2, "Content": {"ReportType": 7, "CurseRoleName": "丙", "IsCurser": 0},
                  "Time": "2024-03-10 11:01:00"}]})");
    wait(50ms);
    std::vector<std::string> texts;
    for (const auto& item : inspect::visibleItems()) texts.push_back(item.name);
    EXPECT_THAT(texts, testing::Contains("战斗报告 : 攻击“甲”"));
    EXPECT_THAT(texts, testing::Not(testing::Contains(testing::HasSubstr("诅咒"))));
    globalGroup()->removeChildren();
}
