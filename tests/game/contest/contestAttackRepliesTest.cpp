#include <fmt/format.h>

#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestAttack.h"
#include "game/contest/screens/contestMap.h"
#include "game/contest/screens/contestTasks.h"
#include "game/contest/screens/manorItem.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "tests/support/requestTest.h"

namespace {

class ContestAttackReplies : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        pvpMod::setPvpType(ContestKind::hegemony);
        pvpMod::setActivityId("77");
        pvpMod::setIfQuickAct(true);
        pvpMod::setDisciple({{.type = 2, .num = 30, .pos = 1}});
        view_ = display::newGroup(globalGroup());
        map_ = pvpMapDialog::newMap(view_, std::make_shared<ContestTasks>());
    }
    void TearDown() override {
        display::remove(view_);
        pvpMod::cleanSave();
        RequestTest::TearDown();
    }

    /// Holding `held`, attacks manor 6 and gets `reply`.
    void attackFrom(int held, const std::string& reply, pvpUi::AttackType type = pvpUi::AttackType::attack) {
        pvpMod::setPvpRoleData({.Occupy = held,
                                .ManorDisciple = ContestTroops{TroopMap{{1, 80}}},
                                .HomeDisciple = ContestTroops{TroopMap{{1, 20}}},
                                .NextAttackTime = "2024-05-15 09:00:00",
                                .NextRaidTime = "2024-05-15 09:00:00",
                                .RaidTimes = 2});
        pvpUi::launchContestAttack({.attackType = type, .id = 6, .mapGroup = map_});
        answer(held > 0 ? R"({"actionId": 12216, "AttackId": 6})" : R"({"actionId": 12205, "ManorId": 6})", reply);
    }

    Group view_;
    ContestMap map_;
};

std::map<int, std::int64_t> troops(const std::optional<ContestTroops>& held) {
    return held ? std::map<int, std::int64_t>(held->begin(), held->end()) : std::map<int, std::int64_t>{};
}

// A reply that says nothing has changed leaves the holding, the cooldowns and the raids as they were.
TEST_F(ContestAttackReplies, ANothingChangedReplyLeavesTheHoldingAlone) {
    attackFrom(
        5,
        R"({"Stat": 0, "Status": 2, "NextAttackTime": "2024-05-15 10:05:00", "NextRaidTime": "2024-05-15 10:09:00"})",
        pvpUi::AttackType::raid);
    const auto role = pvpMod::getPvpRoleData();
    EXPECT_EQ(role.Occupy, 5);
    EXPECT_EQ(troops(role.ManorDisciple), (std::map<int, std::int64_t>{{1, 80}}));
    EXPECT_EQ(role.NextAttackTime, "2024-05-15 09:00:00");
    EXPECT_EQ(role.NextRaidTime, "2024-05-15 09:00:00");
    EXPECT_EQ(role.RaidTimes, 2);
}

// A lost attack from a held manor still leaves it: its item turns free and the saved troops are at home.
TEST_F(ContestAttackReplies, ALostAttackLeavesTheHeldManorWithTheSavedTroopsAtHome) {
    map_->item(5)->updateState(
        {.ManorId = 5, .Status = ManorStatus::held, .Extra = {.Owner = "r9", .NickName = "铁无双"}});
    const std::string heldPlate = map_->item(5)->holderText();
    attackFrom(5, R"({"Stat": 0, "Status": 3, "NextRaidTime": "2024-05-15 10:09:00"})");
    const auto role = pvpMod::getPvpRoleData();
    EXPECT_EQ(role.Occupy, 0);
    EXPECT_TRUE(troops(role.ManorDisciple).empty());
    EXPECT_EQ(troops(role.HomeDisciple), (std::map<int, std::int64_t>{{2, 30}}));
    EXPECT_EQ(role.NextRaidTime, "2024-05-15 10:09:00");
    EXPECT_EQ(role.RaidTimes, 2);
    EXPECT_NE(map_->item(5)->holderText(), heldPlate);
    EXPECT_EQ(map_->item(5)->holderText(), map_->item(7)->holderText());
}

// A won fight sends the attacker's fallen home and leaves the survivors in the manor taken, whose item keeps the
// result for its line.
TEST_F(ContestAttackReplies, AWonFightGarrisonsTheSurvivorsAndSendsTheFallenHome) {
    map_->item(6)->lockVila();  // its attack line is on the way: the result waits for it
    attackFrom(0, R"({"Stat": 0, "Status": 1, "Result": {"result": {"winner": "B"},
        "dead_stat": {"A": {"1": 50}, "B": {"2": 7}}, "live_stat": {"A": {}, "B": {"2": 23}}}})");
    const auto role = pvpMod::getPvpRoleData();
    EXPECT_EQ(role.Occupy, 6);
    EXPECT_EQ(troops(role.HomeDisciple), (std::map<int, std::int64_t>{{2, 7}}));
    EXPECT_EQ(troops(role.ManorDisciple), (std::map<int, std::int64_t>{{2, 23}}));
    EXPECT_TRUE(map_->item(6)->hasBattleResult());
}

// The raid tokens left are the bag's count of special item 11, and the ingots left the lord's.
TEST_F(ContestAttackReplies, TheTokensAndIngotsLeftAreTakenAsTheyCome) {
    attackFrom(0, R"({"Stat": 0, "Status": 1, "RemainRaidItem": 4, "RemainGold": 1234})", pvpUi::AttackType::raid);
    const auto tokens = goodsMod::getItemTypeList(enums::goodsType::SPECIAL_ITEM);
    const auto token = std::ranges::find_if(tokens, [](const auto& entry) { return entry->ItemId == 11; });
    ASSERT_NE(token, tokens.end());
    EXPECT_EQ((*token)->Count, 4);
    EXPECT_EQ(rtUtils::role::getRoleAtt("GameGold").asInt(), 1234);
    EXPECT_EQ(pvpMod::getPvpRoleData().RaidTimes, 3);
}

// With the quick attack turned off, an attack waits for the battle preparation and sends nothing yet.
TEST_F(ContestAttackReplies, WithoutTheQuickAttackThePreparationComesFirst) {
    pvpMod::setIfQuickAct(false);
    pvpMod::setPvpRoleData({.Occupy = 0});
    pvpUi::launchContestAttack(
        {.attackType = pvpUi::AttackType::attack, .id = 6, .targetName = "落霞庄", .mapGroup = map_});
    EXPECT_FALSE(hasSent());
    pvpMod::setIfQuickAct(true);
}

}  // namespace
