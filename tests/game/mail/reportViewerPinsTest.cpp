/*
 * Pins the height, headings, figures and colours of the sections that a report viewer stacks from
 * top to bottom. A test calls the viewer's insert methods with small records, then reads either
 * how far the running height grew or which texts are on screen. Heights can be read at once, while
 * texts are looked up after a short wait that lets frames run. Because sections pile up in one
 * viewer, tests that look at several of them clear the group and build a fresh viewer, which keeps
 * the section inside the visible window.
 */
#include <gmock/gmock.h>

#include "game/mail/screens/reportDialog.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

using enum enums::reportType;
using namespace reportDialog;

class ReportViewerPins : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        viewer = display::make<ReportViewerObject>(globalGroup(), ViewerOptions{});
    }

    /// How far the running height grew while `build` added its section.
    double grewBy(const std::function<void()>& build) {
        // The height runs on over all sections, so only the difference belongs to this one,
        // however many were added earlier in the test.
        const double before = viewer->runningHeight();
        build();
        return viewer->runningHeight() - before;
    }

    // Takes the last match when several items share the text. The result is null both when nothing
    // is shown and when the match is not a text object, so callers have to check it.
    static const display::TextObject* textOf(std::string_view text) {
        const auto found = shown(text);
        return found.empty() ? nullptr : dynamic_cast<const display::TextObject*>(found.back().get());
    }

    // Finds the colour number by comparing the label's fill with colours 1 to 20 in turn; the
    // lowest match wins. A missing text gives -1 and a fill outside that range 0, so neither can
    // pass for a real colour.
    static int colourOf(std::string_view text) {
        const auto* label = textOf(text);
        EXPECT_TRUE(label) << text;
        // EXPECT_TRUE records the failure but lets the function go on, so this return keeps the
        // loop from reading through a null label.
        if (!label) return -1;
        for (int colour = 1; colour <= 20; ++colour) {
            if (label->fill == uiMod::getNewColorParams(colour)) return colour;
        }
        return 0;
    }

    ReportViewer viewer;
};

TEST_F(ReportViewerPins, EachSectionTakesItsHeightUnderItsHeading) {
    // The heading adds 50 to the content's own height, 40 + 50 = 90. Without content the heading
    // is left out as well, and the height must not move.
    EXPECT_EQ(grewBy([&] { viewer->insertItemReport("标题", viewer->newContent(), 40); }), 90);
    EXPECT_EQ(grewBy([&] { viewer->insertItemReport("标题", {}, 40); }), 0);
    EXPECT_EQ(grewBy([&] { viewer->insertDscipleInfo({{1, 10}}); }), 1100);
    EXPECT_EQ(grewBy([&] { viewer->insertPetArmiesInfo({}); }), 620);
    EXPECT_EQ(grewBy([&] { viewer->insertDefendNum(3); }), 110);
    EXPECT_EQ(grewBy([&] { viewer->insertCurseInfo({.curseName = "甲", .beCurseName = "乙"}); }), 70);
    EXPECT_EQ(grewBy([&] { viewer->insertCurseDiscipleLost({{1, 5}, {2, 0}, {3, 7}}); }), 190);
    EXPECT_EQ(grewBy([&] { viewer->insertTowerInfo({.x = 1, .y = 2, .durable = 5, .totalDurable = 10}); }), 70);
    // The sum is kept in parts so that the heading's 50 stays visible beside what the gold and the
    // single non-zero resource add.
    EXPECT_EQ(
        grewBy([&] {
            viewer->insertResInfo(
                {.reportType = COLLECT_REPORT, .resInfo = {0, 0, 0, 1200, 0, 0}, .battleResult = 1, .gameGold = 500});
        }),
        50 + 110 + 30);
    EXPECT_EQ(grewBy([&] { viewer->insertSpoilsInfo({.spoils = "101,0,300;7,1,2"}); }), 50 + 130);
    // With no goods listed, jgPoint still fills a block of 130, while badaoExp alone needs 70.
    // When there is nothing at all the heading remains with its 50, unlike insertItemReport, which
    // then adds nothing.
    EXPECT_EQ(grewBy([&] { viewer->insertSpoilsInfo({.spoils = "", .jgPoint = 1500}); }), 50 + 130);
    EXPECT_EQ(grewBy([&] { viewer->insertSpoilsInfo({.spoils = "", .badaoExp = 2000}); }), 50 + 70);
    EXPECT_EQ(grewBy([&] { viewer->insertSpoilsInfo({.spoils = ""}); }), 50);
}

// Each section is looked at alone, so that it stands in the viewer's window.
TEST_F(ReportViewerPins, SectionsWriteTheirHeadingsAndFigures) {
    const struct {
        std::function<void(ReportViewerObject&)> build;
        // The texts expected on screen. Where the section has a heading it comes first, because
        // the colour check below looks at the first text only.
        std::vector<const char*> texts;
    } cases[] = {
        {[](ReportViewerObject& v) {
             v.insertDscipleInfo({{1, 10}});
         },
         {"● 部队信息"}},
        {[](ReportViewerObject& v) { v.insertPetArmiesInfo({}); }, {"● 灵兽阵容信息", "灵兽战力 : "}},
        {[](ReportViewerObject& v) { v.insertDefendNum(3); }, {"● 驻防信息", "驻防部队 : ", "3队"}},
        {[](ReportViewerObject& v) {
             v.insertCurseDiscipleLost({{1, 5}, {3, 7}});
         },
         {"● 侍卫损失", "-5", "-7"}},
        {[](ReportViewerObject& v) { v.insertTowerInfo({.x = 1, .y = 2, .durable = 5, .totalDurable = 10}); },
         {"● 哨塔信息", "哨塔坐标:", "耐久:"}},
        {[](ReportViewerObject& v) {
             v.insertResInfo(
                 {.reportType = COLLECT_REPORT, .resInfo = {0, 0, 0, 1200, 0, 0}, .battleResult = 1, .gameGold = 500});
         },
         {"● 资源信息", "元宝:", "+500", "+1,200"}},
        {[](ReportViewerObject& v) { v.insertSpoilsInfo({.spoils = "101,0,300;7,1,2"}); },
         {"● 战斗奖励", "+300", "X2"}},
        {[](ReportViewerObject& v) { v.insertSpoilsInfo({.spoils = "", .jgPoint = 1500}); },
         {"● 战斗奖励", "霸道经验", "+1,500"}},
        {[](ReportViewerObject& v) { v.insertSpoilsInfo({.spoils = "", .badaoExp = 2000}); }, {"霸道+2,000"}},
        {[](ReportViewerObject& v) { v.insertCollectInfo({.targetName = "木材矿", .targetLv = 3}); }, {"木材矿LV.3"}},
    };
    for (const auto& [build, texts] : cases) {
        // This also takes the fixture's own viewer off the screen, so a text found afterwards can
        // only come from the section just built.
        globalGroup()->removeChildren();
        const auto alone = display::make<ReportViewerObject>(globalGroup(), ViewerOptions{});
        build(*alone);
        wait(20ms);
        for (const char* text : texts) EXPECT_TRUE(isShown(text)) << text;
        // Two rows, 霸道+2,000 and 木材矿LV.3, begin with a figure or a name instead of a heading, and
        // the heading colour does not apply to them.
        if (std::string_view(texts.front()).starts_with("●")) {
            EXPECT_EQ(colourOf(texts.front()), 1) << texts.front();
        }
        // The notice about the level cap belongs to overflowFlag, which no row here sets; the test
        // of the curses covers the case where it appears.
        EXPECT_FALSE(isShown("(霸道等级已达上限，请提升城主等级)"));
    }
}

TEST_F(ReportViewerPins, ATopPictureInTheScrollAreaTakes320) {
    EXPECT_EQ(grewBy([&] { viewer->insertTopImgBg({.inScrollView = true, .isWin = 0, .txtTime = "昨天"}); }), 320);
    // With inScrollView left unset the picture takes no room in the running height, so the
    // sections would start at the top.
    EXPECT_EQ(grewBy([&] { viewer->insertTopImgBg({}); }), 0);
    wait(20ms);
    EXPECT_TRUE(isShown("report_lose"));
    EXPECT_FALSE(isShown("report_win"));
    EXPECT_EQ(colourOf("昨天"), 10);
}

// The wording depends on who reads: a shared report names both sides, the attacker's own report
// names only the victim, and with neither flag set the reader is the victim and sees only the
// attacker. Each voice has its own colour.
TEST_F(ReportViewerPins, CursesAreToldFromEachSide) {
    viewer->insertCurseInfo({.curseName = "甲", .beCurseName = "乙", .isShare = 1});
    viewer->insertCurseInfo({.curseName = "丙", .beCurseName = "丁", .isAttacker = 1});
    viewer->insertCurseInfo({.curseName = "戊", .beCurseName = "己"});
    // The report's kind turns the same resource section into losses: the heading changes and 900
    // is written as -900.
    viewer->insertResInfo({.reportType = CURSE_REPORT, .resInfo = {0, 0, 900, 0, 0, 0}});
    // Setting type1 to 0 changes the heading from 战斗奖励, which the other spoils cases show, to
    // 采集奖励.
    viewer->insertSpoilsInfo({.spoils = "", .jgPoint = 10, .type1 = 0, .overflowFlag = 1});
    wait(20ms);
    EXPECT_EQ(colourOf("甲对乙释放了诅咒"), 4);
    EXPECT_EQ(colourOf("成功对丁释放了诅咒"), 16);
    EXPECT_EQ(colourOf("主城受到了戊的诅咒"), 8);
    EXPECT_TRUE(isShown("● 资源损失"));
    EXPECT_TRUE(isShown("-900"));
    EXPECT_TRUE(isShown("● 采集奖励"));
    EXPECT_EQ(colourOf("(霸道等级已达上限，请提升城主等级)"), 8);
}

// A spy on a city reads the stores held and not yet collected, crystal aside; on a mine, its hourly yield.
TEST_F(ReportViewerPins, ASpyReadsACitysStoresOrAMinesYield) {
    // The first place of resInfo holds the crystal, 100, and the fourth the wood. The uncollected
    // amounts are all different from 100, so finding that figure on screen could only mean that
    // the crystal was listed.
    viewer->insertResInfo({.reportType = SPY_REPORT,
                           .pointType = enums::worldPointType::PLAYER,
                           .resInfo = {100, 4000, 2000, 3000, 5000},
                           .needGatherRes = {10, 40, 20, 30, 50}});
    wait(20ms);
    for (const char* text :
         {"● 资源信息", "已拥有", "未收取", "木材: ", "粮食: ", "铁矿: ", "秘银: ", "2,000", "4,000", "5,000"}) {
        EXPECT_TRUE(isShown(text)) << text;
    }
    EXPECT_FALSE(isShown("水晶: "));
    EXPECT_FALSE(isShown("100"));
    globalGroup()->removeChildren();

    const auto mine = display::make<ReportViewerObject>(globalGroup(), ViewerOptions{});
    mine->insertResInfo(
        {.reportType = SPY_REPORT, .pointType = enums::worldPointType::WOOD, .resInfo = {0, 0, 0, 1500}, .resLv = 2});
    wait(20ms);
    bool yield = false;
    bool collected = false;
    // The hourly yield is a number in the middle of its sentence that this test does not fix, so
    // only the beginning and end are compared. The collected wood comes from resInfo, 1500 written
    // as 1,500, and is matched whole.
    for (const auto& item : inspect::visibleItems()) {
        yield = yield || (item.name.starts_with("驻守该地区可以每小时获得") &&
                          item.name.ends_with(",但总采集量不超过队伍总载重量"));
        collected = collected || item.name == "驻守城主已收集木材 : 1,500";
    }
    EXPECT_TRUE(yield);
    EXPECT_TRUE(collected);
}

TEST_F(ReportViewerPins, BothSidesAreComparedUnderTheirHeadings) {
    EXPECT_EQ(grewBy([&] { viewer->insertArmiesInfo({}); }), 620);
    wait(20ms);
    EXPECT_TRUE(isShown("● 兵力信息"));
    EXPECT_TRUE(isShown("部队战力 : "));
    globalGroup()->removeChildren();

    const auto pets = display::make<ReportViewerObject>(globalGroup(), ViewerOptions{});
    pets->insertPetLostInfo({}, {});
    wait(20ms);
    EXPECT_TRUE(isShown("● 灵兽阵容对比"));
    EXPECT_TRUE(isShown("进攻方"));
    EXPECT_TRUE(isShown("防守方"));
    globalGroup()->removeChildren();

    const auto losses = display::make<ReportViewerObject>(globalGroup(), ViewerOptions{});
    // The two losses differ in type and amount, so figures that ended up on the wrong side or were
    // merged would not give both. They are written with a leading space, unlike the -5 of the
    // curse section.
    losses->insertLostInfo({.attackName = "甲", .defendName = "乙", .attackLost = {{1, 5}}, .defendLost = {{2, 7}}});
    wait(20ms);
    for (const char* text : {"● 双方对比", "进攻方", "防守方", "进攻方损失", "防守方损失", "甲", "乙", " -5", " -7"}) {
        EXPECT_TRUE(isShown(text)) << text;
    }
}

}  // namespace
