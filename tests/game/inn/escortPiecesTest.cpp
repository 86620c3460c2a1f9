/*
 * Builds the escort run's smaller display pieces one at a time and measures them: coloured
 * sentences, a robbery's outcomes, the rolling road, the arrived cart and the curtain. Sentences
 * are compared as Parts, text with palette colour; partsOf reads them from the objects of a group,
 * shownAbout from what is visible near a height, and both pass through colourOf and joined. The
 * moving pieces are checked by waiting a known span and comparing positions, angles or calls.
 */
#include <algorithm>

#include "game/inn/model/expressMod.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/maskLayer.h"

namespace {

using Parts = std::vector<std::pair<std::string, int>>;

class EscortPieces : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    /// The words of a sentence, in reading order, each with its palette colour.
    static Parts partsOf(const Group& sentence) {
        auto texts = objectsUnder<display::TextObject>(sentence);
        // Origins within one point in height count as one row and go by x: 100 and 100.6 are the
        // same row, 100 and 102 are not.
        std::ranges::stable_sort(texts, [](const Text& one, const Text& other) {
            const auto a = one->localToContent({0, 0});
            const auto b = other->localToContent({0, 0});
            return a.y + 1 < b.y || (std::abs(a.y - b.y) <= 1 && a.x < b.x);
        });
        Parts parts;
        for (const auto& text : texts) parts.emplace_back(text->text(), colourOf(text->fill));
        return joined(parts);
    }

    /// A part that wraps comes in pieces of one colour.
    static Parts joined(const Parts& pieces) {
        // Neighbours of one colour merge even when they were separate runs, so an expected list
        // never has the same colour twice in a row: {"绿", 6}, {"色", 6} gives {"绿色", 6}.
        Parts parts;
        for (const auto& [text, colour] : pieces) {
            if (!parts.empty() && parts.back().second == colour) {
                parts.back().first += text;
            } else {
                parts.emplace_back(text, colour);
            }
        }
        return parts;
    }

    // Goes backwards from a colour to its palette number by trying 1 to 30. The lowest match wins
    // when two numbers share a colour, and 0 means none matched.
    static int colourOf(Color fill) {
        for (int id = 1; id <= 30; ++id) {
            if (uiMod::getNewColorParams(id) == fill) return id;
        }
        return 0;
    }

    /// The shown texts of a sentence whose lines stand as a block centred on this height, in reading order.
    static Parts shownAbout(double y) {
        std::vector<inspect::Item> block;
        for (const auto& item : inspect::visibleItems()) {
            if (item.kind == inspect::Item::Kind::text && std::abs(item.bounds.center().y - y) < 40) {
                block.push_back(item);
            }
        }
        // With nothing near this height the check is skipped and the list comes back empty, which
        // fails the caller's comparison.
        if (!block.empty()) {
            double top = SCREEN_H;
            double foot = 0;
            for (const auto& item : block) {
                top = std::min(top, item.bounds.yMin);
                foot = std::max(foot, item.bounds.yMax);
            }
            EXPECT_NEAR((top + foot) / 2, y, 1.5) << "the block stands about " << y;
        }
        // The height rules and x only breaks ties: a text at top 640, left 300 has the key 6400300
        // and comes before one at 670, 100 with 6700100.
        std::ranges::sort(block, {},
                          [](const inspect::Item& item) { return item.bounds.yMin * 10000 + item.bounds.xMin; });
        Parts parts;
        for (const auto& item : block) parts.emplace_back(item.name, colourOf(item.object->fill));
        return joined(parts);
    }
};

TEST_F(EscortPieces, ARobberyNoticeNamesTheOwnerTheLevelAndEveryAward) {
    // One item has a level and the other none, which gives their names different colours below: 18
    // at level 3, 1 without a level.
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱", "ItemLv": 3}, {"ItemId": 32, "Name": "铜钱袋"}])");
    EscortNotice notice{.NoticeType = 1, .ChargeNickName = "燕归南", .ChargeAllanceName = "听雨", .CarType = 4};
    notice.AwardList = {{enums::goodsType::VALUE_ITEM, 31, 2}, {enums::goodsType::VALUE_ITEM, 32, 5}};
    EXPECT_EQ(partsOf(expressUi::ceateRobText(notice, {.parent = globalGroup()})), (Parts{{"指定", 8},
                                                                                          {"劫取", 14},
                                                                                          {"(听雨)燕归南", 13},
                                                                                          {"的", 14},
                                                                                          {"紫色", 23},
                                                                                          {"镖车,劫取对方", 14},
                                                                                          {"银两箱x2、", 18},
                                                                                          {"铜钱袋x5", 1}}));

    // Without an alliance the owner's name has no brackets, and without awards the sentence ends
    // at the words that would introduce them.
    const EscortNotice byChance{.NoticeType = 0, .ChargeNickName = "柳如烟", .CarType = 2};
    EXPECT_EQ(partsOf(expressUi::createNoticeText(byChance, {.parent = globalGroup()})),
              (Parts{{"不小心劫取", 14}, {"柳如烟", 13}, {"的", 14}, {"绿色", 6}, {"镖车,劫取对方", 14}}));

    const EscortNotice setsOut{.NoticeType = 2, .CarType = 5};
    EXPECT_EQ(partsOf(expressUi::createNoticeText(setsOut, {.parent = globalGroup()})),
              (Parts{{"领取了", 14}, {"黄金", 21}, {"镖车，开始押镖旅程。", 14}}));
    EXPECT_FALSE(expressUi::createNoticeText({.NoticeType = 3}, {.parent = globalGroup()}));
}

TEST_F(EscortPieces, AnAwardOfAnotherKindReadsInTheFourthColour) {
    EscortNotice notice{.NoticeType = 0, .ChargeNickName = "柳如烟", .CarType = 1};
    notice.AwardList = {{enums::goodsType::WOOD, 0, 100}};
    const auto parts = partsOf(expressUi::ceateRobText(notice, {.parent = globalGroup()}));
    // Five parts for the sentence and one for the award; the count must hold before parts[3], the
    // cart's colour word, is read.
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_TRUE(parts.back().first.ends_with("x100")) << parts.back().first;
    EXPECT_EQ(parts.back().second, 4);
    EXPECT_EQ(parts[3], (std::pair<std::string, int>{"白色", 1}));
}

TEST_F(EscortPieces, ALostRobberySaysWhyInItsOwnColours) {
    // The cases fix which lack speaks first: a missing name, then a missing level, and only with
    // both present does emptied choose the sentence. The third row is emptied yet says there is no
    // escort; the fourth has a level yet says the trail is gone.
    const struct {
        std::optional<std::string> name;
        std::optional<int> level;
        bool emptied;
        Parts sentence;
    } cases[] = {
        {"燕归南", 3, true, {{"很遗憾", 14}, {"燕归南", 8}, {"的镖车已被洗劫一空!", 14}}},
        {"燕归南", 3, false, {{"燕归南", 8}, {"速度真快,让他跑了!", 14}}},
        {"燕归南", {}, true, {{"很遗憾", 14}, {"燕归南", 8}, {"当前没有押镖!", 14}}},
        {{}, 2, true, {{"可疑镖车的踪迹已经消失。", 14}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.sentence.front().first);
        // The sentence of the case before stands at the same height and would be read along with
        // this one.
        globalGroup()->removeChildren();
        expressUi::showRobFaildEffect(row.name, row.level, row.emptied);
        wait(20ms);
        EXPECT_EQ(shownAbout(650), row.sentence);
        EXPECT_TRUE(isShown("text_express_rob_faild_1"));
        EXPECT_TRUE(isShown("text_express_rob_faild_2"));
    }
}

TEST_F(EscortPieces, AWonRobberyListsItsSpoilsTwoToARow) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱"}])");
    const Awards spoils(3, Award{enums::goodsType::VALUE_ITEM, 31, 2});
    expressUi::showRobSuccessEffect("(听雨)燕归南", spoils, 5);
    wait(20ms);
    EXPECT_EQ(shownAbout(572), (Parts{{"成功劫取", 14}, {"(听雨)燕归南", 8}, {"的", 14}, {"黄金", 21}, {"镖车", 14}}));
    const auto heading = shown("●  掠夺战利品");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0]->fill, uiMod::getNewColorParams(13));
    EXPECT_EQ(heading[0].as<display::TextObject>()->fontSize(), 30 + addTxtSize);
    for (const auto* title : {"text_express_rob_success_1", "text_express_rob_success_2"}) {
        const auto image = shown(title);
        ASSERT_EQ(image.size(), 1u) << title;
        EXPECT_EQ(image[0]->localToContent({0, 0}), (Point{320, 440})) << title;
    }
    std::vector<Point> names;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "银两箱x2" || item.name == "银两箱") names.push_back(item.bounds.center());
    }
    ASSERT_EQ(names.size(), 3u);
    // Rows lie 150 apart, which adds 150000 to the key, far more than the 192 between the columns,
    // so the names come row by row.
    std::ranges::sort(names, {}, [](Point point) { return point.y * 1000 + point.x; });
    // The columns stand 96 to either side of the middle, 320, and a spoil alone in its row keeps
    // the left one.
    EXPECT_DOUBLE_EQ(names[0].x, 224);
    EXPECT_DOUBLE_EQ(names[1].x, 416);
    EXPECT_DOUBLE_EQ(names[2].x, 224);
    EXPECT_DOUBLE_EQ(names[1].y, names[0].y);
    EXPECT_DOUBLE_EQ(names[2].y - names[0].y, 150);

    globalGroup()->removeChildren();
    expressUi::showRobSuccessEffect("燕归南", {}, 1);
    wait(20ms);
    const auto empty = shown("很遗憾,该镖车已被洗劫一空");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0]->localToContent({0, 0}), (Point{320, 759}));
}

TEST_F(EscortPieces, ARoadOfOnePictureAlternatesTwoCopiesOverlappingByAPoint) {
    const auto road = expressUi::createRollBg(globalGroup(), {"assets/unpack/bg/express_roll_bg_2.png"}, -2);
    const auto copies = objectsUnder<display::ImageObject>(road);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_DOUBLE_EQ(copies[0]->x, 320);
    EXPECT_DOUBLE_EQ(copies[0]->y, 568);
    const double width = copies[0]->width();
    // The second copy starts a point early: with a width of 640 it would stand at 959, not 960.
    EXPECT_DOUBLE_EQ(copies[1]->x, 320 + width - 1);
    wait(100ms);
    // Ten steps of 10 ms at -2 points each take it from 320 to 300.
    EXPECT_NEAR(copies[0]->x, 300, 0.01);
    road->clean();
    wait(100ms);
    EXPECT_NEAR(copies[0]->x, 300, 0.01) << "a cleaned road stands still";
}

TEST_F(EscortPieces, TheArrivedCartStandsBelowItsChestWhoseLightTurns) {
    const auto panel = expressParts::createAwardPanel(globalGroup());
    wait(10ms);
    const auto cars = objectsUnder<expressUi::DartCarObject>(panel);
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->localToContent({0, 0}), (Point{320, 900}));
    EXPECT_DOUBLE_EQ(cars[0]->xScale, 1.2);
    EXPECT_DOUBLE_EQ(cars[0]->yScale, 1.2);
    const auto light = shown("awardBox_light");
    ASSERT_EQ(light.size(), 1u);
    EXPECT_EQ(light[0]->localToContent({0, 0}), (Point{320, 830}));
    EXPECT_DOUBLE_EQ(light[0]->xScale, 1.1);
    const double from = light[0]->rotation;
    wait(1000ms);
    // Half a degree for every 10 ms; the tolerance of 0.6 lets one such step fall on either side.
    EXPECT_NEAR(light[0]->rotation - from, 50, 0.6);
    EXPECT_TRUE(isShown("btn_box"));
    panel->clean();
}

TEST_F(EscortPieces, ACurtainBlocksTouchesFromItsCallAndSweepsInTwoHalvesWithAPause) {
    int taps = 0;
    // Lies under the curtain and fills the screen, so taps counts just the touches that come
    // through.
    const auto below = display::newRect(globalGroup(), SCREEN_CENTER, {SCREEN_W, SCREEN_H}, Color::black());
    below->onTap([&] { ++taps; });
    int middle = 0;
    int end = 0;
    // The waits below bracket the times: still hidden at 900 ms, the middle between 1288 and 1308,
    // the end between 1688 and 1708. That fits 1000 of delay, 300 for the first half, 100 of pause
    // and 300 for the second.
    expressUi::dialogChangeEffect(
        {.delay = 1000ms, .insertGlobal = true, .midListener = [&] { ++middle; }, .listener = [&] { ++end; }});
    wait(10ms);
    tap({HALF_W, HALF_H});
    EXPECT_EQ(taps, 0) << "touches are blocked from the start";
    wait(890ms);
    EXPECT_FALSE(isShown("express_change_edge")) << "hidden until its delay";
    wait(388ms);
    EXPECT_EQ(middle, 0);
    wait(20ms);
    EXPECT_EQ(middle, 1) << "half the time in, the curtain covers the screen";
    wait(380ms);
    EXPECT_EQ(end, 0) << "a pause of 100 ms and the second half";
    wait(20ms);
    EXPECT_EQ(end, 1);
    tap({HALF_W, HALF_H});
    EXPECT_EQ(taps, 1) << "and let through once it has gone";
}

}  // namespace
