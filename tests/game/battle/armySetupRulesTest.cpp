// The army set-up's figures and refusals: the leadership before its bonus, the rows of the world map marches at
// their fixed heights, the amount a gathering army carries, the recommended line-up trimmed to a free mine, the
// confirm of an empty line-up and the stamina that a monster attack needs.
#include "game/battle/screens/guardChooser.h"
#include "game/battle/screens/setArmiesDialog.h"
#include "game/common/headCards.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/buffRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/preparation.h"
#include "game/trials/model/trialsTables.h"
#include "platform/shapes.h"
#include "tests/game/battle/armySetupTest.h"
#include "tests/support/displayTree.h"

namespace {

using enum enums::battleType;
using enums::worldPointType;

class ArmySetupRules : public LeadingArmySetupTest {
protected:
    void SetUp() override {
        LeadingArmySetupTest::SetUp();
        table("TcDisciple", R"([{"DiscipleType": 1, "Name": "一号", "Job": 1, "Load": 2, "FightPower": 3},
                                {"DiscipleType": 2, "Name": "二号", "Job": 2, "Load": 5, "FightPower": 1}])");
        table("TcResCollect", R"([{"ResType": 3, "UnitLoad": 4}])");
        load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 150}, {"DiscipleType": 2, "Count": 0}])");
    }

    void open(BattlePreparation battle) {
        globalGroup()->removeChildren();
        handed.reset();
        battle.atkFunc = [this](const FormationRecord& record) { handed = record; };
        setArmiesDialog::create(display::newGroup(globalGroup()), battle);
        wait(10ms);
    }

    /// The nearest text to the right of the label, on its line.
    static std::string valueAfter(std::string_view label) {
        const auto items = inspect::visibleItems();
        const auto found = std::ranges::find(items, std::string(label), &inspect::Item::name);
        if (found == items.end()) return "no " + std::string(label);
        const Bounds bounds = found->object->contentBounds();
        std::string nearest = "nothing after " + std::string(label);
        double gap = SCREEN_W;
        for (const auto& item : items) {
            const Bounds other = item.object->contentBounds();
            if (item.kind != inspect::Item::Kind::text || std::abs(other.center().y - bounds.center().y) >= 1) continue;
            if (other.xMin >= bounds.xMax - 1 && other.xMin - bounds.xMax < gap) {
                gap = other.xMin - bounds.xMax;
                nearest = item.name;
            }
        }
        return nearest;
    }

    /// Popups cut their lines, so a text is found by its beginning.
    static bool begins(std::string_view start) {
        return std::ranges::any_of(inspect::visibleItems(),
                                   [start](const inspect::Item& item) { return item.name.starts_with(start); });
    }

    static void tapText(std::string_view text) {
        const auto found = shown(text);
        ASSERT_FALSE(found.empty()) << text;
        tap(found.back()->contentBounds().center());
        wait(10ms);
    }

    std::optional<FormationRecord> handed;
};

using Rows = std::vector<std::pair<std::string, double>>;

TEST_F(ArmySetupRules, TheLeadershipLineLeavesOutTheBonus) {
    open({.battleType = SAVE_HEGEMONY_BATTLE});
    EXPECT_EQ(valueAfter("统率 : "), "80");
}

// The marches of the world map keep their power row at 60 and their target at 90, whatever stands at 30.
TEST_F(ArmySetupRules, TheWorldMapRowsKeepTheirHeights) {
    const struct {
        enums::battleType kind;
        worldPointType target;
        Rows rows;
    } cases[] = {
        {WM_BASE_BATTLE, worldPointType::PLAYER, {{"消耗 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}}},
        {WM_MONSTER_BATTLE, worldPointType::MONSTER, {{"消耗 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}}},
        {WM_RESOURCE_BATTLE, worldPointType::DYN_MONSTER, {{"消耗 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}}},
        {WM_RESOURCE_BATTLE, worldPointType::GOLD, {{"可采集 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}}},
        {WM_BASE_BATTLE, worldPointType::BUILDING, {{"部队战力 : ", 60}, {"出战目标 : ", 90}}},
    };
    for (const auto& [kind, target, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(kind) * 100 + static_cast<int>(target));
        open({.battleType = kind, .positionData = {.x = 3, .y = 4, .type = target, .name = "某地"}});
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(valueAfter("出战目标 : "), "某地(X:3 Y:4)");
    }
}

// The carry row: the line-up's load, raised by the buff and rounded down, in units of the resource, rounded down;
// the load itself for a kind that the gathering table lacks.
TEST_F(ArmySetupRules, TheCarryRowCountsInTheResourcesUnits) {
    for (const auto& [resource, carried] : {std::pair{worldPointType::WOOD, "9"}, {worldPointType::GOLD, "38"}}) {
        SCOPED_TRACE(carried);
        // 15 guards of load 2 and 1 of load 5: 35 × 1.1 = 38.5, so 38; wood takes 4 a unit.
        open({.battleType = WM_RESOURCE_BATTLE,
              .positionData = {.x = 3, .y = 4, .type = resource, .name = "矿"},
              .formationTable = {{1, 15, 1}, {2, 1, 2}}});
        EXPECT_TRUE(isShown("small_res_" + std::to_string(static_cast<int>(resource))));
        EXPECT_EQ(valueAfter("可采集 : "), carried);
    }
}

// The recommendation fills a slot with as many as the leadership lets and, at a free mine with an amount left,
// keeps only the guards needed to carry it; a mine that another holds is not trimmed.
TEST_F(ArmySetupRules, TheRecommendationIsTrimmedToAFreeMine) {
    const struct {
        bool isEnemy;
        std::int64_t resNum;
        std::int64_t guards;
    } cases[] = {
        {false, 0, 100},
        // 30 units of load 4 take 120: 55 guards carry 55 × 2 × 1.1 = 121, 54 only 118.
        {false, 30, 55},
        {true, 30, 100},
    };
    for (const auto& [isEnemy, resNum, guards] : cases) {
        SCOPED_TRACE(guards * 10 + isEnemy);
        open({.battleType = WM_RESOURCE_BATTLE,
              .positionData = {
                  .x = 3, .y = 4, .type = worldPointType::WOOD, .name = "矿", .resNum = resNum, .isEnemy = isEnemy}});
        tapText("推荐阵容");
        EXPECT_TRUE(isShown(std::to_string(guards)));
        tapText(isEnemy ? "进   攻" : "采    集");
        ASSERT_TRUE(handed);
        EXPECT_EQ(handed->embattle, (Formation{{1, guards, 1}}));
    }
}

TEST_F(ArmySetupRules, ARecommendationWithNobodyIdleSaysSo) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 0}])");
    open({.battleType = SAVE_HEGEMONY_BATTLE, .formationTable = {{1, 10, 2}}});
    tapText("推荐阵容");
    wait(100ms);
    EXPECT_TRUE(isShown("当前没有可供派遣侍卫。"));
    tapText("保   存");
    EXPECT_FALSE(handed);
}

// An empty line-up is answered with a lone OK; a monster attack without stamina offers stamina and keeps the
// line-up, while a city attack goes to its caller.
TEST_F(ArmySetupRules, TheConfirmStopsAnEmptyLineUpAndAMonsterWithoutStamina) {
    open({.battleType = WM_BASE_BATTLE, .positionData = {.type = worldPointType::PLAYER}});
    tapText("进   攻");
    wait(100ms);
    EXPECT_TRUE(begins("点击“推荐阵容”部署"));
    EXPECT_FALSE(isShown("取   消"));
    EXPECT_FALSE(handed);

    role.CurrentPower = 0;
    for (const auto& [kind, target, stops] : {std::tuple{WM_MONSTER_BATTLE, worldPointType::MONSTER, true},
                                              {WM_RESOURCE_BATTLE, worldPointType::DYN_MONSTER, true},
                                              {WM_BASE_BATTLE, worldPointType::PLAYER, false}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        open({.battleType = kind, .positionData = {.type = target}, .formationTable = {{1, 10, 2}}});
        tapText("进   攻");
        wait(100ms);
        EXPECT_EQ(handed.has_value(), !stops);
        EXPECT_EQ(begins("体力不足,不能进行战斗"), stops);
        EXPECT_TRUE(isShown("10"));
    }
}

// Each slot takes its touches in a circle of radius 80 that can hardly be seen.
TEST_F(ArmySetupRules, EachSlotTakesTouchesInAFaintCircle) {
    open({.battleType = SAVE_HEGEMONY_BATTLE});
    std::vector<Point> centres;
    for (const auto& shape : objectsUnder<display::ShapeObject>(globalGroup())) {
        if (shape->fill != Color::black(0.01)) continue;
        const Bounds bounds = shape->contentBounds();
        EXPECT_DOUBLE_EQ(bounds.width(), 160);
        EXPECT_DOUBLE_EQ(bounds.height(), 160);
        centres.push_back(bounds.center());
    }
    std::ranges::sort(centres, {}, [](Point at) { return std::pair{at.y, at.x}; });
    EXPECT_EQ(centres, (std::vector<Point>{{HALF_W - 180, 531},
                                           {HALF_W, 531},
                                           {HALF_W + 180, 531},
                                           {HALF_W - 180, 795},
                                           {HALF_W, 795},
                                           {HALF_W + 180, 795}}));
}

// A guard's card stands 25 points above its slot's centre at 208 by 200; the chooser shows it at nine tenths.
TEST_F(ArmySetupRules, TheCardStandsAboveTheSlotAndTheChooserShowsItSmaller) {
    open({.battleType = SAVE_HEGEMONY_BATTLE, .formationTable = {{1, 10, 1}}});
    const auto cards = objectsUnder<headMod::BattleCardObject>(globalGroup());
    ASSERT_EQ(cards.size(), 1U);
    const Bounds full = cards.front()->tImage.at(0)->contentBounds();
    EXPECT_EQ(full.center(), (Point{HALF_W - 180, 531 - 25}));
    EXPECT_DOUBLE_EQ(full.width(), 208);
    EXPECT_DOUBLE_EQ(full.height(), 200);

    globalGroup()->removeChildren();
    setArmiesDialog::showGuardChooser({.onChosen = [](const FormationSlot&) {}});
    wait(10ms);
    const auto small = objectsUnder<headMod::BattleCardObject>(globalGroup());
    ASSERT_FALSE(small.empty());
    const Bounds cell = small.front()->tImage.at(0)->contentBounds();
    EXPECT_NEAR(cell.width(), 208 * 0.9, 1e-9);
    EXPECT_NEAR(cell.height(), 200 * 0.9, 1e-9);
}

// The trials' information button shows the enemy's line-up: slot i takes the i-th type and count.
TEST_F(ArmySetupRules, TheTrialsInformationShowsTheEnemysLineUp) {
    const TrainSectionRow section{.TrainName = "山道", .DiscipleType = {2, 1}, .DiscipleNum = {40, 70}, .Rank = {1, 2}};
    open({.battleType = TRIALS_ATK, .trialInfo = &section});
    const auto info = shown("btn_army_info");
    ASSERT_FALSE(info.empty());
    tap(info.front()->contentBounds().center());
    wait(500ms);
    EXPECT_TRUE(isShown("部队信息"));
    const auto items = inspect::visibleItems();
    const auto at = [&items](const std::string& text) {
        const auto found = std::ranges::find(items, text, &inspect::Item::name);
        return found == items.end() ? Point{-1, -1} : found->bounds.center();
    };
    const Point first = at("40"), second = at("70");
    ASSERT_NE(first, (Point{-1, -1}));
    ASSERT_NE(second, (Point{-1, -1}));
    // Slot 2 stands right of slot 1 on the same row, at nine tenths of the set-up's 180 points.
    EXPECT_NEAR(second.y, first.y, 0.5);
    EXPECT_NEAR(second.x - first.x, 180 * 0.9, 0.5);
}

}  // namespace
