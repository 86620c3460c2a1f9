// The goods types that are neither resources nor things in the bag.
#include <algorithm>

#include "core/enums/goods.h"
#include "standin/actions.h"

using namespace standin;
using enum enums::goodsType;

namespace {

void addCount(Value& number, const Value& award) {
    add(number, award["Count"].asNumber());
}

void addInAlliance(Game& game, const char* record, const char* field, const Value& award) {
    // Without an alliance the award is dropped silently and the records stay untouched.
    if (!game.data.get("TbAllianceMember")["AllianceId"].asText().empty()) addCount(game.data[record][field], award);
}

}  // namespace

GRANT(EXP) {
    Value& exp = game.role("RoleCurrentExp");
    Value& level = game.role("RoleLevel");
    addCount(exp, reply);
    // One award can raise several levels. The experience must exceed NeedExp: with 100 needed, 100
    // stays put, while 101 gives a level and leaves 1. An absent row past the end of the table
    // stops the loop.
    while (true) {
        const Value& next = table("TcRoleUpgrade").at(level.asInt());
        if (next.isAbsent() || exp.asNumber() <= next["NeedExp"].asNumber()) break;
        add(exp, -next["NeedExp"].asNumber());
        add(level, 1);
    }
}

GRANT(VIP_EXP) {
    Value& points = game.role("VipExp");
    Value& level = game.role("VipLv");
    addCount(points, reply);
    while (true) {
        const Value* next = findRow(table("TcVip"), {{"VipLv", above(level.asInt())}});
        // Unlike with EXP, reaching NeedPoint exactly is enough here.
        if (!next || next->get("NeedPoint").asNumber() > points.asNumber()) break;
        add(points, -next->get("NeedPoint").asNumber());
        add(level, 1);
        // Time that ran out counts as 0, so it does not eat into the award. With an award of 3600,
        // 100 seconds left become 3700, and a VIP time that ended 500 seconds ago becomes 3600.
        const Seconds left = std::max<Seconds>(0, game.secondsUntil(game.role("VipEndTime")));
        game.role("VipEndTime") = game.timeIn(left + env("VipUpgradeAwardTime").asInt());
    }
}

GRANT(TIANDAO_EXP) {
    Value& exp = game.role("TianDaoExp");
    Value& level = game.role("TianDaoLevel");
    addCount(exp, reply);
    // This level cannot be raised past RoleLevel. Surplus experience stays in TianDaoExp and is
    // used when a later grant runs the loop with a higher role level.
    while (level.asInt() < game.role("RoleLevel").asInt()) {
        const Value* row = findRow(table("TcTianDaoUpgrade"), {{"Level", level}});
        if (!row || exp.asNumber() < row->get("NeedExp").asNumber()) break;
        add(exp, -row->get("NeedExp").asNumber());
        add(level, 1);
    }
}

GRANT(DISCIPLE) {
    // The first guards of a type create their row. RepairCount then starts at 0, while an existing
    // number of wounded is kept.
    Value& troop = ensureRow(game.data["TbDiscipleData"], {{"DiscipleType", reply["Id"]}});
    addCount(troop["Count"], reply);
    addCount(troop["Total"], reply);
    setDefault(troop["RepairCount"], 0);
}

GRANT(GAME_GOLD) {
    addCount(game.role("GameGold"), reply);
}

GRANT(ROLE_POWER) {
    addCount(game.role("CurrentPower"), reply);
}

GRANT(ROLE_TRIALS_ATK_NUM) {
    addCount(game.role("CurrentTrain"), reply);
}

GRANT(ESSENCE) {
    addCount(game.role("Essence"), reply);
}

GRANT(ROLE_BILL) {
    addInAlliance(game, "TbAllianceMember", "Bill", reply);
}

GRANT(DONATE) {
    addInAlliance(game, "TbAllianceMember", "TotalDonate", reply);
}

GRANT(ALLIANCE_EXP) {
    addInAlliance(game, "TbAlliance", "Exp", reply);
}

GRANT(ALLIANCE_BILL) {
    addInAlliance(game, "TbAlliance", "Bill", reply);
}
