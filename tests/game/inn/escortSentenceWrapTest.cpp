#include <algorithm>
#include <map>

#include "core/common/text.h"
#include "game/inn/screens/expressUi.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using Rows = std::vector<std::string>;

class EscortSentenceWrap : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

public:
    /// The rows of a sentence as shown, top first.
    static Rows rowsOf(const Group& sentence) {
        std::map<long, std::vector<Text>> rows;
        for (const auto& text : objectsUnder<display::TextObject>(sentence)) {
            rows[std::lround(text->contentBounds().center().y)].push_back(text);
        }
        Rows shown;
        for (auto& [y, row] : rows) {
            std::ranges::sort(row, {}, [](const Text& text) { return text->contentBounds().xMin; });
            std::string line;
            for (const auto& text : row) line += text->text();
            shown.push_back(line);
        }
        return shown;
    }

protected:
    /// The rows that a multi-coloured text of this size makes of these runs at this width: a character that takes
    /// its row past the width stays at the row's end and the next one starts a new row, unless it ends its run.
    static Rows laidOut(const std::vector<std::string>& runs, double width, double size = 22) {
        Rows rows{""};
        double pen = 0;
        for (const auto& run : runs) {
            std::string piece;
            const auto characters = common::ustring(run);
            for (std::size_t index = 0; index < characters.size(); ++index) {
                piece += characters[index];
                rows.back() += characters[index];
                if (pen + display::textWidth(piece, size) <= width || index + 1 == characters.size()) continue;
                rows.emplace_back();
                pen = 0;
                piece.clear();
            }
            pen += display::textWidth(piece, size);
        }
        return rows;
    }

    /// A robbery of this owner's green cart that took 1,234 and 56 silver chests.
    static EscortNotice robbedFrom(const std::string& owner) {
        EscortNotice notice{.NoticeType = 0, .ChargeNickName = owner, .CarType = 2};
        notice.AwardList = {{enums::goodsType::VALUE_ITEM, 31, 1234}, {enums::goodsType::VALUE_ITEM, 31, 56}};
        return notice;
    }

    /// Owners' names of many lengths, of Chinese characters and digits.
    static std::vector<std::string> owners() {
        std::vector<std::string> names;
        for (std::string owner = "燕"; owner.size() < 60; owner += owner.size() % 2 == 0 ? "归" : "1") {
            names.push_back(owner);
        }
        return names;
    }

    /// Its sentence's coloured runs.
    static std::vector<std::string> robberyRuns(const std::string& owner) {
        return {"不小心劫取", owner, "的", "绿色", "镖车,劫取对方", "银两箱x1234、", "银两箱x56"};
    }
};

// A robbery's sentence in the notice list wraps at 440 points. Owners' names of different lengths bring the limit at
// different places of the row, among them places where 440 and a few points more would wrap otherwise.
TEST_F(EscortSentenceWrap, ARobberysSentenceWrapsAtFourHundredAndFortyPoints) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱"}])");
    int telling = 0;
    for (const auto& owner : owners()) {
        const auto runs = robberyRuns(owner);
        const auto sentence = expressUi::ceateRobText(robbedFrom(owner), {.parent = globalGroup()});
        EXPECT_EQ(rowsOf(sentence), laidOut(runs, 440)) << owner;
        if (laidOut(runs, 440) != laidOut(runs, 445)) ++telling;
        sentence->removeSelf();
    }
    EXPECT_GT(telling, 0) << "some owner's name must bring a row's end between 440 and 445";
}

// In one line, as the notice strip shows it, the sentence wraps at 500 points and ends its only row with "...".
TEST_F(EscortSentenceWrap, InOneLineTheSentenceStopsAtFiveHundredPoints) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱"}])");
    int telling = 0;
    for (const auto& owner : owners()) {
        const auto runs = robberyRuns(owner);
        const auto sentence = expressUi::ceateRobText(robbedFrom(owner), {.parent = globalGroup(), .oneLine = true});
        const Rows rows = laidOut(runs, 500);
        EXPECT_EQ(rowsOf(sentence), Rows{rows.size() > 1 ? rows.front() + "..." : rows.front()}) << owner;
        if (laidOut(runs, 500).front() != laidOut(runs, 510).front()) ++telling;
        sentence->removeSelf();
    }
    EXPECT_GT(telling, 0);
}

/// The rows of the multi-coloured text that holds a text beginning with these words.
Rows rowsStartingWith(const std::string& words) {
    for (const auto& text : objectsUnder<display::TextObject>(globalGroup())) {
        if (text->text().starts_with(words)) return EscortSentenceWrap::rowsOf(Group(text->parent()));
    }
    return {};
}

// The rob box asks its question in size 28, wrapping at 385 points.
TEST_F(EscortSentenceWrap, TheRobBoxsQuestionWrapsAtThreeHundredAndEightyFivePoints) {
    int telling = 0;
    for (std::string target = "燕"; target.size() < 40; target += target.size() % 2 == 0 ? "归" : "1") {
        expressUi::showRobOtherBox({.targetName = target, .carType = 2, .carId = 3});
        wait(20ms);
        const std::vector<std::string> runs{target + "正在运送绿色镖车。是否对他发起", "指定劫镖", "?"};
        EXPECT_EQ(rowsStartingWith("燕"), laidOut(runs, 385, 28)) << target;
        if (laidOut(runs, 385, 28) != laidOut(runs, 390, 28)) ++telling;
        globalGroup()->removeChildren();
    }
    EXPECT_GT(telling, 0);
}

// A lost robbery tells why in size 28, wrapping at 385 points.
TEST_F(EscortSentenceWrap, ALostRobberysSentenceWrapsAtThreeHundredAndEightyFivePoints) {
    int telling = 0;
    for (std::string target = "燕"; target.size() < 40; target += target.size() % 2 == 0 ? "归" : "1") {
        expressUi::showRobFaildEffect(target, 2, true);
        wait(20ms);
        const std::vector<std::string> runs{"很遗憾", target, "的镖车已被洗劫一空!"};
        EXPECT_EQ(rowsStartingWith("很遗憾"), laidOut(runs, 385, 28)) << target;
        if (laidOut(runs, 385, 28) != laidOut(runs, 390, 28)) ++telling;
        globalGroup()->removeChildren();
    }
    EXPECT_GT(telling, 0);
}

}  // namespace
