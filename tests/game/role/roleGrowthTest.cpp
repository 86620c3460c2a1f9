/*
 * Checks the rules by which the lord grows: level forecasts, stamina, martial tracks, tags and
 * skills. The tests share no fixture of their own: each sets the fields of the role record and the
 * tables it depends on, then calls the model. Several expectations also use settings or tables
 * that the test does not load itself, so a change to that data can move them.
 */
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/levelMod.h"
#include "game/role/model/martialTracks.h"
#include "game/role/model/playerTags.h"
#include "game/role/model/stamina.h"
#include "tests/support/modelTest.h"

namespace {

using RoleGrowth = ModelTest;

TEST_F(RoleGrowth, ALevelIsExpectedOnlyBeyondWhatItNeeds) {
    table("TcRoleUpgrade", R"([{"Level":1},{"Level":2,"NeedExp":100},{"Level":3,"NeedExp":200}])");
    role.RoleLevel = 1;
    role.RoleCurrentExp = 40;
    // With 40 in hand and 100 needed, 60 only reaches the need and the level stays 1, while 61
    // goes beyond it. 261 makes 301, more than the 100 + 200 of both rows, and past the last row
    // no level can be named.
    EXPECT_EQ(levelMod::judgeRoleGainExp(0), std::nullopt);
    EXPECT_EQ(levelMod::judgeRoleGainExp(60), 1);
    EXPECT_EQ(levelMod::judgeRoleGainExp(61), 2);
    EXPECT_EQ(levelMod::judgeRoleGainExp(261), std::nullopt);

    // Only the rows above the lord's own level are read: a table that lacks it still climbs.
    table("TcRoleUpgrade", R"([{"Level":2,"NeedExp":100},{"Level":3,"NeedExp":200},{"Level":4,"NeedExp":300}])");
    EXPECT_EQ(levelMod::judgeRoleGainExp(61), 2);
    EXPECT_EQ(levelMod::judgeRoleGainExp(60), 1);

    // A level at the top of its type has none after it to look up.
    role.RoleLevel = 2147483647;
    EXPECT_EQ(levelMod::judgeRoleGainExp(1), std::nullopt);
}

TEST_F(RoleGrowth, StaminaThatFillsUpLeavesYesterdaysPurchasesBehind) {
    role.CurrentPower = 19;
    role.LastUsePowerTime = in(-1798);
    // The purchases lie a full day back, so their count of 3 must not affect the next price.
    role.LastBuyPowerTime = in(-86400);
    role.BuyPowerCount = 3;
    stamina::Regeneration regeneration;
    // The ticks count down by themselves, as the test does not move the clock: 1, then 0, then the
    // point arrives. At 20 the stamina is full and there is no countdown left.
    EXPECT_EQ(regeneration.tick(), 1);
    EXPECT_EQ(regeneration.tick(), 0);
    EXPECT_EQ(regeneration.tick(), std::nullopt);
    EXPECT_EQ(role.CurrentPower, 20);
    EXPECT_EQ(stamina::nextPurchasePrice(), 5);

    // The same record dated today does count, and one purchase leaves no further price.
    role.LastBuyPowerTime = in(0);
    role.BuyPowerCount = 1;
    EXPECT_EQ(stamina::nextPurchasePrice(), std::nullopt);
}

TEST_F(RoleGrowth, AnAnchorWrittenWithSlashesIsTakenAfreshAtEachPoint) {
    const auto period = getSettingMod::getEnvCfg<std::int64_t>("PowerAddTime");
    const auto anchor = in(-period);
    auto slashed = anchor;
    // Both texts name the same second; only the separators differ.
    std::ranges::replace(slashed, '-', '/');
    // The cycle is a second longer than the period: the point comes at the next tick, and the next countdown starts
    // from what has run since the anchor.
    for (const auto& [written, countdown] : {std::pair{anchor, period}, std::pair{slashed, std::int64_t{0}}}) {
        // Stamina is put back to 10 for each form, so that both runs have room for exactly one
        // point.
        role.CurrentPower = 10;
        role.LastUsePowerTime = written;
        stamina::Regeneration regeneration;
        EXPECT_EQ(regeneration.tick(), countdown) << written;
        EXPECT_EQ(role.CurrentPower, 11);
    }
}

TEST_F(RoleGrowth, TheExperienceBonusIsRoundedDown) {
    load(runtime::tBuffCache, R"({"BadaoExp":{"AddValue":{"percent":10}}})");
    std::vector<std::int64_t> bonuses;
    for (const auto& line : martialTracks::expTable(martialTracks::Track::badao)) bonuses.push_back(line.bonus);
    // Ten percent of the experience amounts 2, 3, 5, 7, 10, 15, 23, 34, 50 and 76, with the
    // fraction cut off: 7.6 gives 7, and the first four stay below 1.
    EXPECT_EQ(bonuses, (std::vector<std::int64_t>{0, 0, 0, 0, 1, 1, 2, 3, 5, 7}));
}

// A tier that no guard type has is labelled as tier 1; its experience is still the tier's own column.
TEST_F(RoleGrowth, TheExperienceTableLabelsAMissingTierAsTheFirst) {
    // No row has AbilityLevel 3, so the third line is labelled 1 but keeps its own 5 experience.
    table("TcDisciple", R"([{"DiscipleType":1,"AbilityLevel":1},{"DiscipleType":2,"AbilityLevel":2},
                           {"DiscipleType":4,"AbilityLevel":4},{"DiscipleType":5,"AbilityLevel":5},
                           {"DiscipleType":6,"AbilityLevel":6},{"DiscipleType":7,"AbilityLevel":7},
                           {"DiscipleType":8,"AbilityLevel":8},{"DiscipleType":9,"AbilityLevel":9},
                           {"DiscipleType":10,"AbilityLevel":10}])");
    role.BadaoLevel = 0;
    std::vector<int> tiers;
    std::vector<std::int64_t> amounts;
    for (const auto& line : martialTracks::expTable(martialTracks::Track::badao)) {
        tiers.push_back(line.tier);
        amounts.push_back(line.exp);
    }
    EXPECT_EQ(tiers, (std::vector<int>{1, 2, 1, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(amounts, (std::vector<std::int64_t>{2, 3, 5, 7, 10, 15, 23, 34, 50, 76}));
}

// A track stops at the lord's level: its experience gives way to the cap message once it reaches the level.
TEST_F(RoleGrowth, ATrackIsCappedFromTheLordsLevelOn) {
    role.RoleLevel = 12;
    for (const auto& [level, isCapped] : {std::pair{11, false}, std::pair{12, true}, std::pair{13, true}}) {
        role.WudaoLevel = level;
        role.BadaoLevel = level;
        role.TianDaoLevel = level;
        for (const auto track :
             {martialTracks::Track::wudao, martialTracks::Track::badao, martialTracks::Track::tiandao}) {
            EXPECT_EQ(martialTracks::standingOf(track).isCapped, isCapped) << level;
        }
    }
}

TEST_F(RoleGrowth, AtLeastOneBookIsOffered) {
    table("TcTianDaoUpgrade", R"([{"Level":0,"NeedExp":250},{"Level":1,"NeedExp":500}])");
    role.RoleLevel = 1;
    // Of seven books only the 3 that are still useful are offered, and with two in hand the offer
    // is 2. Once the 300 experience covers the 250 needed up to the lord's level, the offer stays
    // at 1 instead of falling to 0.
    EXPECT_EQ(martialTracks::usefulBooks(50, 7), 3);
    EXPECT_EQ(martialTracks::usefulBooks(50, 2), 2);
    role.TianDaoExp = 300;
    EXPECT_EQ(martialTracks::usefulBooks(50, 7), 1);
}

TEST_F(RoleGrowth, TagsKeepTheirSlotsAndTheirLength) {
    roleLabelSetDialog::TagList tags;
    // A, B and C fill the three slots, so E finds no room. The second B clears the middle slot
    // without moving C, and D takes that slot.
    for (const char* tag : {"A", "B", "C", "E", "B", "D"}) tags.toggleSystemTag(tag);
    EXPECT_EQ(tags.System, (std::vector<std::string>{"A", "D", "C"}));
    // Five Chinese characters and ten Latin letters both fit. Eleven letters are refused and the
    // earlier tag stays.
    EXPECT_TRUE(tags.setCustomTag(0, "一二三四五"));
    EXPECT_TRUE(tags.setCustomTag(2, "abcdefghij"));
    EXPECT_FALSE(tags.setCustomTag(2, "abcdefghijk"));
    // A blank text is accepted and clears the tag, so the count is three system tags plus one
    // custom tag.
    EXPECT_TRUE(tags.setCustomTag(0, "  "));
    EXPECT_EQ(tags.Custom, (std::vector<std::string>{"", "", "abcdefghij"}));
    EXPECT_EQ(tags.count(), 4);
}

TEST_F(RoleGrowth, StandingSkillsListTheOwnedFirstAndEachOnce) {
    // Talent 1 is named by both stages but must be listed once.
    table("TcAllianceSkillStage", R"([{"Stage":1,"TalentIdList":[8,1]},{"Stage":2,"TalentIdList":[1]}])");
    activateSkillMod::updateSkillList(fromJson<SkillUpdate>(
        R"({"SkillList":[{"TalentType":3,"TalentId":1},{"TalentType":2,"TalentId":2},{"TalentType":1,"TalentId":8}]})"));
    std::string listed;
    for (const auto& skill : activateSkillMod::getStandingSkills()) {
        listed += std::to_string(static_cast<int>(skill.type)) + "/" + std::to_string(skill.row.Id) +
                  (skill.isOwned ? "+ " : " ");
    }
    // Entries read type/id, with a plus for an owned skill. The owned 1/8 and 2/2 come first
    // although the update names them in the other order; the owned skill of type 3 is not listed.
    EXPECT_EQ(listed, "1/8+ 2/2+ 2/1 2/3 1/1 ");
}

TEST_F(RoleGrowth, AnyRewriteButFalseReplacesTheSkillList) {
    // The second update brings another skill, so 2 left means merged and 1 means replaced. A
    // Rewrite of 0 replaces too: only false or an absent field merges.
    const struct {
        const char* rewrite;
        std::size_t left;
    } cases[] = {{"", 2},
                 {R"(,"Rewrite":false)", 2},
                 {R"(,"Rewrite":0)", 1},
                 {R"(,"Rewrite":true)", 1},
                 {R"(,"Rewrite":"yes")", 1}};
    for (const auto& [rewrite, left] : cases) {
        // The list outlives a round of the loop, so it is emptied to keep one case's skills out of
        // the next count.
        runtime::data::TbSkill.clear();
        activateSkillMod::updateSkillList(fromJson<SkillUpdate>(R"({"SkillList":[{"TalentType":2,"TalentId":1}]})"));
        activateSkillMod::updateSkillList(
            fromJson<SkillUpdate>(std::string(R"({"SkillList":[{"TalentType":2,"TalentId":2}])") + rewrite + "}"));
        EXPECT_EQ(activateSkillMod::getSkillList().size(), left) << rewrite;
    }
    // A merged record replaces every record of its kind and id, as a login may bring one twice.
    load(runtime::data::TbSkill, R"([{"TalentType":2,"TalentId":1},{"TalentType":2,"TalentId":1}])");
    activateSkillMod::updateSkillList(
        fromJson<SkillUpdate>(R"({"SkillList":[{"TalentType":2,"TalentId":1,"UseTime":4}]})"));
    for (const auto& skill : activateSkillMod::getSkillList()) EXPECT_EQ(skill->UseTime, 4);
}

}  // namespace
