/*
 * Checks what happens when a skill is used, when its end is asked for and when a curse is cast,
 * from the first refusal to the record left behind by the reply. The fixture loads the skill
 * tables and captures messages; a test then loads the owned skills, makes the call and either
 * checks that nothing was sent or plays the reply with answer. Skills are found by talent type and
 * id together, and their end times are compared with the test clock, so the loaded times matter.
 */
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/curse.h"
#include "game/role/model/skillUse.h"
#include "game/rules/marchRecords.h"
#include "tests/support/requestTest.h"

namespace {

using namespace activateSkillMod;
using enums::activeSkillType;
using runtime::data::TbSkill;
using testing::ElementsAre;
using testing::Pair;

class SkillUseRules : public RequestTest {
protected:
    // The base is set up first, then the message hook and tables are put on top. Types 2 and 3
    // share one table, so a personal and a temporary skill with the same id have the same effect.
    void SetUp() override {
        RequestTest::SetUp();
        show::message = [this](const std::string& text) { messages.push_back(text); };
        table("TcTalentType", R"([{"TalentType": 2, "CfgTable": "TcPersonalSkill", "KeyName": "Id"},
                                  {"TalentType": 3, "CfgTable": "TcPersonalSkill", "KeyName": "Id"},
                                  {"TalentType": 1, "CfgTable": "TcAllianceSkill", "KeyName": "Id"}])");
        // The effect decides which check a use must pass first: 1 is refused while a march is out,
        // 2 when none is out, 3 when no guard needs healing. Skill 4 meets no such check here and
        // so reaches the checks of its own state.
        table("TcPersonalSkill", R"([{"Id": 1, "EffectProp": "MoveToOffice"}, {"Id": 2, "EffectProp": "UrgentReturn"},
                                     {"Id": 3, "EffectProp": "InstantCure"}, {"Id": 4, "EffectProp": "Attack"}])");
        table("TcAllianceSkill", R"([{"Id": 3, "EffectProp": "Curse"}, {"Id": 4, "EffectProp": "Attack"}])");
    }

    void TearDown() override {
        // The hooks hold lambdas that capture the fixture or locals of a test body, so they must
        // not be called once the test is over. They are wired again before the base is torn down.
        hookWiring::wireAll();
        RequestTest::TearDown();
    }

    // Filled in call order and kept until cleared, so a test that does not clear it must expect
    // the earlier texts too.
    std::vector<std::string> messages;
};

// Each refusal is a message and sends nothing; the effect's own checks come before the skill's state.
TEST_F(SkillUseRules, ARefusedUseSaysWhyAndSendsNothing) {
    // Both fragments start with a comma because they are appended to the fields of a skill record.
    const auto cooling = R"(, "CoolingEndTime": "2024-03-10 13:00:00")";
    const auto running = R"(, "BuffEndTime": "2024-03-10 12:30:00")";
    // The order of the checks shows where two reasons apply. Skill 2 is cooling but is refused for
    // having no march; skill 4 with a running buff and a cooldown counts as active; and with
    // Available at 0 a cooldown is named before the missing skill. Skill 9 is in the list but has
    // no table row, so it counts as not owned.
    const struct {
        std::string skill;
        int talentId;
        bool hasMarch;
        const char* message;
    } cases[] = {
        {"", 4, false, "尚未拥有该技能"},
        {R"("TalentId": 9, "Available": 1)", 9, false, "尚未拥有该技能"},
        {R"("TalentId": 1, "Available": 1)", 1, true, "当前有队列出战,无法搬迁。"},
        {std::string(R"("TalentId": 2, "Available": 1)") + cooling, 2, false, "当前没有出战队列。"},
        {R"("TalentId": 3, "Available": 1)", 3, false, "当前没有需要治疗的侍卫。"},
        {std::string(R"("TalentId": 4, "Available": 1)") + running + cooling, 4, false, "该技能已激活"},
        {std::string(R"("TalentId": 4, "Available": 0)") + cooling, 4, false, "该技能正在冷却中"},
        {R"("TalentId": 4, "Available": 0)", 4, false, "尚未拥有该技能"},
    };
    for (const auto& [skill, talentId, hasMarch, message] : cases) {
        // The inner brackets make a std::string first; without them two character pointers would
        // be added, which does not compile.
        SCOPED_TRACE(message + (" " + skill));
        // An empty skill stands for an empty list, not for a record without fields.
        load(TbSkill, skill.empty() ? "[]" : R"([{"TalentType": 2, )" + skill + "}]");
        load(runtime::data::TbFightRecord, hasMarch ? R"([{"Id": "m"}])" : "[]");
        messages.clear();
        bool done = false;
        useActivateSkill(activeSkillType::PERSONAL_SKILL, talentId, [&] { done = true; });
        EXPECT_THAT(messages, testing::ElementsAre(message));
        EXPECT_FALSE(hasSent());
        EXPECT_FALSE(done);
    }
}

// A use takes the reply's end times, a missing one clearing its time, and says so; a temporary skill loses a use, but
// never goes below none.
TEST_F(SkillUseRules, AUseTakesTheRepliesTimesAndATemporarySkillLosesAUse) {
    load(TbSkill, R"([{"TalentType": 2, "TalentId": 4, "Available": 1},
                      {"TalentType": 3, "TalentId": 4, "Available": 1, "UseTime": 2},
                      {"TalentType": 3, "TalentId": 1, "Available": 1, "UseTime": 0}])");
    useActivateSkill(activeSkillType::PERSONAL_SKILL, 4);
    answer(R"({"TalentType": 2, "TalentId": 4})", R"({"Stat": 0, "BuffEndTime": "2024-03-10 12:01:00"})");
    EXPECT_THAT(messages, testing::ElementsAre("使用成功"));
    const auto used = getSkillInfo(activeSkillType::PERSONAL_SKILL, 4);
    EXPECT_EQ(used->BuffEndTime, "2024-03-10 12:01:00");
    EXPECT_TRUE(used->CoolingEndTime.empty());

    useActivateSkill(activeSkillType::TEMP_SKILL, 4);
    answer(R"({"TalentType": 3, "TalentId": 4})", R"({"Stat": 0})");
    EXPECT_EQ(getSkillInfo(activeSkillType::TEMP_SKILL, 4)->UseTime, 1);
    // The skill has no uses left but is still Available, so the request goes out and the count
    // stays at 0 instead of falling to -1.
    useActivateSkill(activeSkillType::TEMP_SKILL, 1);
    answer(R"({"TalentType": 3, "TalentId": 1})", R"({"Stat": 0})");
    EXPECT_EQ(getSkillInfo(activeSkillType::TEMP_SKILL, 1)->UseTime, 0);

    messages.clear();
    bool done = false;
    useActivateSkill(activeSkillType::PERSONAL_SKILL, 4, [&] { done = true; });
    EXPECT_THAT(messages, testing::ElementsAre("该技能已激活"));
    // The first reply left a buff that is still running, which refused the use just above.
    // Clearing its end time by hand lets the next request go out, so that a failing Stat can be
    // tested.
    getSkillInfo(activeSkillType::PERSONAL_SKILL, 4)->BuffEndTime.clear();
    useActivateSkill(activeSkillType::PERSONAL_SKILL, 4, [&] { done = true; });
    answer(R"({"TalentType": 2, "TalentId": 4})", R"({"Stat": 3, "Info": "不可使用"})");
    EXPECT_FALSE(done);
}

// An end is asked for only of a skill in the list; a "not yet" keeps the record, and a removal takes it away.
TEST_F(SkillUseRules, TheEndOfASkillIsAskedForAndMayRemoveIt) {
    handleAfterActivateSkillEnd(
        activeSkillType::PERSONAL_SKILL, 4, [] {}, [] {});
    EXPECT_THAT(messages, testing::ElementsAre("该技能不存在"));
    EXPECT_FALSE(hasSent());

    load(TbSkill, R"([{"TalentType": 2, "TalentId": 4, "Available": 1, "BuffEndTime": "2024-03-10 11:00:00"}])");
    std::vector<std::string> calls;
    // The first callback runs when the end is accepted, the second when the server answers that it
    // is too early; the log keeps their order.
    const auto ask = [&] {
        handleAfterActivateSkillEnd(
            activeSkillType::PERSONAL_SKILL, 4, [&] { calls.push_back("done"); }, [&] { calls.push_back("not yet"); });
    };
    ask();
    answer(R"({"TalentType": 2, "TalentId": 4})", R"({"Stat": -1, "CoolingEndTime": "2024-03-10 14:00:00"})");
    // Stat -1 leaves the old buff end in place, so the same skill can be asked about again.
    EXPECT_EQ(getSkillInfo(activeSkillType::PERSONAL_SKILL, 4)->BuffEndTime, "2024-03-10 11:00:00");
    ask();
    answer("{}", R"({"Stat": 0, "CoolingEndTime": "2024-03-10 14:00:00", "Available": 1})");
    // The reply names no buff end, so the stored one is cleared, while the cooldown is taken over.
    EXPECT_TRUE(getSkillInfo(activeSkillType::PERSONAL_SKILL, 4)->BuffEndTime.empty());
    EXPECT_EQ(getSkillInfo(activeSkillType::PERSONAL_SKILL, 4)->CoolingEndTime, "2024-03-10 14:00:00");
    // The buff end is already empty, yet the question is still sent. A removal also counts as
    // done, hence the second "done" in the log.
    ask();
    answer("{}", R"({"Stat": 0, "SkillRemoved": 1})");
    EXPECT_FALSE(getSkillInfo(activeSkillType::PERSONAL_SKILL, 4));
    EXPECT_THAT(calls, testing::ElementsAre("not yet", "done", "done"));
}

// Granted resources are shown in the display order, crystal, wood, food, iron and mithril, without the empty ones and
// without the closing message; the flying resources follow 600 ms later, or the harvest of all at once.
TEST_F(SkillUseRules, GrantedResourcesAreShownInTheirDisplayOrder) {
    table("TcPersonalSkill", R"([{"Id": 5, "EffectProp": "GiveResource"}, {"Id": 6, "EffectProp": "GetOutputNow"}])");
    load(TbSkill,
         R"([{"TalentType": 2, "TalentId": 5, "Available": 1}, {"TalentType": 2, "TalentId": 6, "Available": 1}])");
    std::vector<std::pair<int, std::int64_t>> shown;
    std::vector<std::string> effects;
    show::gains = [&](const Awards& awards) {
        for (const auto& award : awards) shown.emplace_back(static_cast<int>(award.Type), award.Count);
    };
    celebrate::resources = [&](std::array<std::int64_t, 5>) { effects.push_back("flying"); };
    celebrate::harvestAll = [&] { effects.push_back("harvest"); };
    useActivateSkill(activeSkillType::PERSONAL_SKILL, 5);
    answer("{}", R"({"Stat": 0, "AddResource": [1, 2, 0, 4, 5]})");
    // The reply's slots 1, 2, 4 and 5 come out as types 201, 202, 204 and 205, with the fourth
    // ahead of the second. The zero in the third slot is dropped.
    EXPECT_THAT(shown, ElementsAre(Pair(201, 1), Pair(204, 4), Pair(202, 2), Pair(205, 5)));
    EXPECT_TRUE(messages.empty());
    // Stepping 599 ms and then 1 ms pins the delay from both sides.
    engine::step(599ms);
    EXPECT_TRUE(effects.empty());
    engine::step(1ms);
    EXPECT_THAT(effects, ElementsAre("flying"));
    useActivateSkill(activeSkillType::PERSONAL_SKILL, 6);
    answer("{}", R"({"Stat": 0, "AddResource": [0, 0, 9, 0, 0]})");
    EXPECT_THAT(effects, ElementsAre("flying", "harvest"));
    // A second is longer than the 600 ms delay, so this shows that no flying resources follow the
    // harvest.
    engine::step(1s);
    EXPECT_EQ(effects.size(), 2U);
}

TEST_F(SkillUseRules, ACurseNeedsTheCurseSkillOutOfItsCooldown) {
    useCurseSkill("raider");
    EXPECT_THAT(messages, testing::ElementsAre("尚未拥有诅咒技能。"));
    // The curse is looked up among the alliance skills, type 1, where id 3 is the row with the
    // Curse effect.
    load(TbSkill, R"([{"TalentType": 1, "TalentId": 3, "Available": 1, "CoolingEndTime": "2024-03-10 14:00:00"}])");
    useCurseSkill("raider");
    EXPECT_THAT(messages, testing::ElementsAre("尚未拥有诅咒技能。", "诅咒技能正在冷却中。"));
    EXPECT_FALSE(hasSent());
    getSkillInfo(activeSkillType::ALLIANCE_SKILL, 3)->CoolingEndTime.clear();
    // With the skill ready, an empty target is the only thing left to stop the request.
    useCurseSkill("");
    EXPECT_FALSE(hasSent());
    useCurseSkill("raider");
    answer(R"({"TargetRid": "raider"})", R"({"Stat": 0, "CoolingEndTime": "2024-03-10 20:00:00"})");
    EXPECT_EQ(getSkillInfo(activeSkillType::ALLIANCE_SKILL, 3)->CoolingEndTime, "2024-03-10 20:00:00");
}

}  // namespace
