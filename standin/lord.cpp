/*
 * Works out the lord's figures from the save's records and the config tables. Buffs are kept in
 * NumericBuffCache under the effect name that a TcRoleBuff row gives: addBuff raises the permanent
 * part, and buff sums it with the timed parts still running and the VIP privilege. Stamina takes
 * its period from such a buff, while fight power is summed afresh from the records at each call.
 */
#include "standin/lord.h"

#include <algorithm>
#include <cmath>

#include "standin/handlers.h"
#include "standin/rows.h"
#include "standin/tables.h"

namespace standin {
namespace {

constexpr int mainHallType = 1;
constexpr int staminaSpeedBuff = 39;
constexpr auto buildingLists = {"TbHomeBuilding", "TbResourceBuilding"};

bool isFixedAmount(const Value& buffRow) {
    // Any type other than 1 counts as a percentage, both when a buff is read and when it is
    // changed.
    return buffRow["AddValueType"].asInt() == 1;
}

double privilege(int vipLevel, const std::string& effect) {
    const Value* row = findRow(table("TcVip"), {{"VipLv", vipLevel}});
    return row ? row->get(effect).asNumber() : 0;
}

}  // namespace

// The result points into the save, so changes made through it are changes to the game. The lists
// are searched in the order of buildingLists, and the first match wins.
Value* findBuilding(Game& game, int position) {
    for (const char* list : buildingLists)
        if (Value* building = findRow(game.data[list], {{"Position", position}})) return building;
    return nullptr;
}

int buildingLevel(Game& game, int type) {
    int level = 0;
    for (const char* list : buildingLists)
        for (const Value& building : game.data[list].items())
            if (building["BuildingType"].asInt() == type) level = std::max(level, building["Level"].asInt());
    return level;
}

int homeLevel(Game& game) {
    return buildingLevel(game, mainHallType);
}

const Value& buildingLevelRow(int type, int level) {
    // Level 1 is row 0. Level 0 wraps round to the largest size_t, which lies beyond any row.
    return table("TcBuildingLevel")[std::to_string(type)].at(static_cast<std::size_t>(level - 1));
}

Seconds Buff::shorten(double span) const {
    // A bonus divides the span and does not subtract from it: 600 seconds at 25 percent become 600
    // * 100 / 125 = 480, and 100 percent halves them. The percentage must stay above -100 for the
    // divisor to be positive.
    return static_cast<Seconds>(std::ceil(span * 100 / (100 + percent)));
}

bool isVipActive(Game& game) {
    return game.secondsUntil(game.role("VipEndTime")) > 0;
}

Buff buff(Game& game, int type) {
    const Value* row = findRow(table("TcRoleBuff"), {{"BuffType", type}});
    if (!row) return {};
    const auto effect = row->get("EffectProp").asText();
    const Value& entry = game.data.get("NumericBuffCache")[effect];

    Buff sum;
    const auto count = [&](const Value& part) {
        sum.fixed += part["fixed"].asNumber();
        sum.percent += part["percent"].asNumber();
    };
    count(entry["AddValue"]);
    for (const Value& part : entry["Extra"].items())
        if (game.secondsUntil(part["endtime"]) > 0) count(part);
    if (isVipActive(game)) {
        // The permanent part is taken to hold the share of VIP 0 already, so only the excess
        // counts: with 10 at the lord's level and 2 at VIP 0, 8 is added.
        const double above = privilege(game.role("VipLv").asInt(), effect) - privilege(0, effect);
        (isFixedAmount(*row) ? sum.fixed : sum.percent) += above;
    }
    // Rounded down once, after the sum, so that fractions of several parts still add up: 1.5 and
    // 1.5 make 3.
    sum.fixed = std::floor(sum.fixed);
    return sum;
}

void addBuff(Game& game, int type, double amount) {
    const Value& row = tableRow("TcRoleBuff", {{"BuffType", type}});
    Value& permanent = game.data["NumericBuffCache"][row["EffectProp"].asText()]["AddValue"];
    add(permanent["fixed"], isFixedAmount(row) ? amount : 0);
    add(permanent["percent"], isFixedAmount(row) ? 0 : amount);
}

// The client takes the privileges of VIP 0 off the buffs before it adds those of the lord's level.
ON_LOAD {
    for (const Value& row : table("TcRoleBuff").items()) {
        const auto effect = row["EffectProp"].asText();
        if (privilege(0, effect) > 0 && !game.data["NumericBuffCache"].has(effect))
            addBuff(game, row["BuffType"].asInt(), privilege(0, effect));
    }
}

void regenerateStamina(Game& game) {
    const Seconds missing = env("MaxPower").asInt() - game.role("CurrentPower").asInt();
    if (missing <= 0) return;
    // At least one second, since the elapsed time is divided by this period.
    const Seconds period = std::max<Seconds>(1, buff(game, staminaSpeedBuff).shorten(env("PowerAddTime").asNumber()));
    const Seconds since = dateSeconds(game.role("LastUsePowerTime"));
    const Seconds points = std::clamp<Seconds>((game.now() - since) / period, 0, missing);
    add(game.role("CurrentPower"), points);
    // The clock advances by the whole periods credited, not to the present, so the remainder
    // counts next time: 100 seconds at a period of 30 give 3 points and leave 10 seconds.
    game.role("LastUsePowerTime") = dateText(since + points * period);
}

std::int64_t fightPower(Game& game) {
    const auto powerOf = [](const Value* row) { return row ? row->get("FightPower").asInt64() : 0; };
    const auto levelPower = [&](const char* name, const char* level) {
        return powerOf(findRow(table(name), {{"Level", game.role(level)}}));
    };
    std::int64_t power = levelPower("TcRoleUpgrade", "RoleLevel") + levelPower("TcWudaoUpgrade", "WudaoLevel") +
                         levelPower("TcBadaoUpgrade", "BadaoLevel") + levelPower("TcTianDaoUpgrade", "TianDaoLevel");
    for (const char* list : buildingLists) {
        for (const Value& building : game.data.get(list).items()) {
            power +=
                buildingLevelRow(building["BuildingType"].asInt(), building["Level"].asInt())["FightPower"].asInt64();
        }
    }
    for (const Value& guards : game.data.get("TbDiscipleData").items()) {
        double count = guards["Count"].asNumber();
        for (const Value& march : game.data.get("TbFightRecord").items()) {
            for (std::size_t slot = 0; slot < march["ArmyTypeList"].size(); ++slot) {
                // The two march lists run in parallel: a slot's number belongs to the type in the
                // same slot.
                if (march["ArmyTypeList"].at(slot) == guards["DiscipleType"])
                    count += march["ArmyNumList"].at(slot).asNumber();
            }
        }
        const Value* troop = findRow(table("TcDisciple"), {{"DiscipleType", guards["DiscipleType"]}});
        // Power grows more slowly than numbers: 10000 guards weigh as 10000^0.75 = 1000. A
        // negative count is raised to 0 because its fractional power would not be a number. Each
        // type is rounded up by itself before it is added.
        power += static_cast<std::int64_t>(
            std::ceil(std::pow(std::max(count, 0.0), 0.75) * (troop ? troop->get("FightPower").asNumber() : 0)));
    }
    for (const Value& talent : game.data.get("TbRoleSkill").items()) {
        if (const Value* row = findRow(table("TcRoleSkill"), {{"SkillId", talent["SkillId"]}}))
            power += row->get("FightPowerList").at(static_cast<std::size_t>(talent["Level"].asInt() - 1)).asInt64();
    }
    for (const Value& study : game.data.get("TbTech").items()) {
        const auto level = study["TechLevel"].asInt();
        // Ids and levels count from 1 and the rows from 0. Level 0 has no row and must be skipped.
        if (level > 0)
            power += table("TcTechLevel").at(study["TechId"].asInt() - 1).at(level - 1)["FightPower"].asInt64();
    }
    for (const Value& skills : game.data.get("TbLostSkill").items()) power += skills["Power"].asInt64();
    for (const Value& pet : game.data.get("TbSpiritBeast").items()) {
        if (pet["Seat"].asInt() > 0) power += pet["Power"].asInt64();
    }
    return power;
}

}  // namespace standin
