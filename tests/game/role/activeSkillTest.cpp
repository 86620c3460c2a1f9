#include "game/role/model/activateSkillMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace activateSkillMod;
using enums::activeSkillType;

class ActiveSkills : public ModelTest {
protected:
    static std::pair<activeSkillType, int> idOf(const Row<ActiveSkill>& skill) {
        if (!skill) return {};
        return {skill->TalentType, skill->TalentId};
    }
};

TEST_F(ActiveSkills, TheSkillThatEndsFirstIsTheEarliestInSortedOrder) {
    const auto soon = in(60);
    const auto later = in(120);
    // Appended out of order: the list is sorted by kind, then id, before it is read.
    const struct {
        std::string list;
        std::pair<activeSkillType, int> running, cooling, first;
    } cases[] = {
        // Two effects end together: the lower kind wins.
        {R"([{"TalentType":2,"TalentId":1,"BuffEndTime":")" + soon + R"("},
             {"TalentType":1,"TalentId":8,"BuffEndTime":")" +
             soon + R"("}])",
         {activeSkillType::ALLIANCE_SKILL, 8},
         {},
         {activeSkillType::ALLIANCE_SKILL, 8}},
        // An effect that ends with the earliest cooldown goes first.
        {R"([{"TalentType":1,"TalentId":4,"CoolingEndTime":")" + soon + R"("},
             {"TalentType":2,"TalentId":1,"BuffEndTime":")" +
             soon + R"("}])",
         {activeSkillType::PERSONAL_SKILL, 1},
         {activeSkillType::ALLIANCE_SKILL, 4},
         {activeSkillType::PERSONAL_SKILL, 1}},
        // A cooldown that ends before every effect goes first.
        {R"([{"TalentType":2,"TalentId":1,"BuffEndTime":")" + later + R"("},
             {"TalentType":3,"TalentId":2,"CoolingEndTime":")" +
             soon + R"("}])",
         {activeSkillType::PERSONAL_SKILL, 1},
         {activeSkillType::TEMP_SKILL, 2},
         {activeSkillType::TEMP_SKILL, 2}},
        // An idle list has none.
        {R"([{"TalentType":2,"TalentId":1}])", {}, {}, {}},
    };
    for (const auto& [list, running, cooling, first] : cases) {
        load(runtime::data::TbSkill, list);
        EXPECT_EQ(idOf(getRecentActivateSkill()), running) << list;
        EXPECT_EQ(idOf(getRecentCDSkill()), cooling) << list;
        EXPECT_EQ(idOf(getRecentMixSkill()), first) << list;
    }
}

TEST_F(ActiveSkills, AMergedNewSkillTakesItsSortedPlaceAndAnUpdateWithoutListChangesNothing) {
    load(runtime::data::TbSkill, R"([{"TalentType":2,"TalentId":5}])");
    updateSkillList(fromJson<SkillUpdate>(R"({"SkillList":[{"TalentType":1,"TalentId":3}]})"));
    ASSERT_EQ(getSkillList().size(), 2U);
    EXPECT_EQ(idOf(getSkillList().front()), std::pair(activeSkillType::ALLIANCE_SKILL, 3));

    updateSkillList(fromJson<SkillUpdate>(R"({"Rewrite":1})"));
    EXPECT_EQ(getSkillList().size(), 2U);
}

TEST_F(ActiveSkills, TheCurseSkillIsTheFirstWhoseRowCursesAndAllianceNeedReadsTheCondition) {
    table("TcAllianceSkill", R"([{"Id":3,"EffectProp":"Curse"},{"Id":6,"EffectProp":"CurseImprove"}])");
    table("TcPersonalSkill", R"([{"Id":1,"EffectProp":"Curse","UnlockCondition":"{\"NeedAlliance\":1}"},
                                 {"Id":2,"EffectProp":"UrgentReturn"}])");
    // Skill 9 has no design row and is passed over.
    load(runtime::data::TbSkill, R"([{"TalentType":2,"TalentId":1},{"TalentType":1,"TalentId":9},
                                     {"TalentType":1,"TalentId":6},{"TalentType":1,"TalentId":3}])");
    EXPECT_EQ(idOf(getCurseSkillInfo()), std::pair(activeSkillType::ALLIANCE_SKILL, 3));

    const struct {
        activeSkillType type;
        int id;
        bool needsAlliance;
    } cases[] = {
        {activeSkillType::ALLIANCE_SKILL, 9, true},   // every alliance skill, even without a row
        {activeSkillType::PERSONAL_SKILL, 1, true},   // a condition written as text
        {activeSkillType::PERSONAL_SKILL, 2, false},  // no condition
        {activeSkillType::PERSONAL_SKILL, 7, false},  // no row
    };
    for (const auto& [type, id, needsAlliance] : cases) {
        EXPECT_EQ(checkSkillNeedAlliance({.TalentType = type, .TalentId = id}), needsAlliance) << id;
    }
}

}  // namespace
