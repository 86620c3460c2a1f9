#include <gmock/gmock.h>

#include <set>

#include "game/role/model/roleSkillMod.h"
#include "game/role/model/talents.h"
#include "game/role/screens/roleNewSkillDialog.h"
#include "game/role/screens/talentPopups.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using TalentTabPins = CommonScreenTest;

// A talent's value takes its unit from its buff: none, a plain number, or else a percentage (also for a buff that is
// not defined).
TEST_F(TalentTabPins, AValueTakesTheUnitOfItsBuff) {
    table("TcRoleBuff", R"([{"BuffType": 1, "AddValueType": 0}, {"BuffType": 2, "AddValueType": 1},
        {"BuffType": 3, "AddValueType": 2}, {"BuffType": 4, "AddValueType": 3}, {"BuffType": 5}])");
    const struct {
        int buff;
        double addValue;
        std::optional<std::string> text;
    } cases[] = {
        {1, 2, std::nullopt}, {2, 2, "6"}, {3, 2, "6%"}, {4, 2, "6%"}, {5, 2, "6%"}, {9, 2, "6%"}, {3, 1.5, "4.5%"},
    };
    for (const auto& [buff, addValue, text] : cases) {
        const RoleSkillRow talent{.AddValue = addValue, .BuffType = buff};
        EXPECT_EQ(talents::valueText(talent, 3), text) << "buff " << buff;
    }
}

struct Shown {
    std::string text;
    Color colour;
    bool operator==(const Shown&) const = default;
};

// The required talents stand in the sideways strip group after group, "且" within a group and "或" between groups,
// each plate reading the required level twice, in the colour of whether the lord has reached it.
TEST_F(TalentTabPins, ALockedTalentListsItsRequirementsInOrder) {
    table("TcRoleSkill", R"([{"SkillId": 1, "MainType": 1, "Name": "甲"}, {"SkillId": 2, "MainType": 1, "Name": "乙"},
        {"SkillId": 3, "MainType": 1, "Name": "丙"}])");
    runtime::tbRoleSkill = {{1, 2}, {3, 3}};
    const RoleSkillRow locked{.SkillId = 4,
                              .MainType = 2,
                              .Name = "丁",
                              .Desc = "提高守城",
                              .UnlockCondition = fromJson<TalentUnlockCondition>(
                                  R"({"SumPoint": 10, "PreSkillList": [[[1, 2], [2, 1]], [[3], [3]]]})")};
    roleNewSkillDialog::showLockedPopup(display::newGroup(), locked);
    wait(50ms);
    EXPECT_TRUE(isShown("防守类天赋点数达到10"));
    EXPECT_TRUE(isShown("以下天赋等级条件满足"));
    EXPECT_TRUE(isShown("每级提高守城0%"));

    const std::set<std::string> inStrip{"2/2", "1/1", "3/3", "甲", "乙", "丙", "且", "或"};
    std::vector<std::pair<double, Shown>> strip;
    for (const auto& item : inspect::visibleItems()) {
        if (inStrip.contains(item.name)) {
            strip.emplace_back(item.bounds.center().x * 1000 + item.bounds.center().y,
                               Shown{item.name, item.object->fill});
        }
    }
    std::ranges::sort(strip, {}, &std::pair<double, Shown>::first);
    std::vector<Shown> texts;
    for (const auto& [_, shown] : strip) texts.push_back(shown);
    const auto reached = uiMod::getNewColorParams(6);
    const auto missing = uiMod::getNewColorParams(13);
    const auto word = texts.size() > 2 ? texts[2].colour : Color{};
    EXPECT_EQ(texts, (std::vector<Shown>{{"2/2", reached},
                                         {"甲", reached},
                                         {"且", word},
                                         {"1/1", missing},
                                         {"乙", missing},
                                         {"或", word},
                                         {"3/3", reached},
                                         {"丙", reached}}));
}

// A light rises over the tab every second, for as long as it stands.
TEST_F(TalentTabPins, ALightRisesEverySecond) {
    roleNewSkillDialog::new_view(display::newGroup());
    const auto lights = [] {
        int count = 0;
        for (const auto& item : inspect::visibleItems()) count += item.name.find("tech_light") != std::string::npos;
        return count;
    };
    wait(900ms);
    EXPECT_EQ(lights(), 0);
    wait(200ms);
    EXPECT_EQ(lights(), 1);
    wait(2000ms);
    EXPECT_EQ(lights(), 3);
}

}  // namespace
