/*
 * Works out what a fight costs and earns, and builds the armies that take part. Armies travel as
 * slots, each a troop type, a number and a position counted from 1, while losses and gains travel
 * as tallies from type to number. The guards' records in `TbDiscipleData` are the shared state:
 * `Count` is what can be sent out, `Total` what the lord still has fit, `RepairCount` who lies in
 * the hospital. Hospital beds and experience bonuses come from the buffs, and armies of outlaws
 * and neighbours are derived from a level alone.
 */
#include "standin/troops.h"

#include <algorithm>
#include <cmath>

#include "standin/actions.h"
#include "standin/worldMap.h"

namespace standin {
namespace {

constexpr int slotCount = 6;
constexpr int jobCount = 4;
// Outlaw types are numbered after this base, four classes to a tier: 1001 to 1004 are the first
// tier, 1013 to 1016 the last.
constexpr int outlawBase = 1000;
constexpr int outlawTiers = 4;

constexpr int hospitalType = 15;
constexpr int leadershipBuff = 19;
constexpr int bedsBuff = 35;
constexpr int wudaoExpBuff = 40;
constexpr int badaoExpBuff = 49;

const Value& troopRow(const Value& type) {
    return tableRow("TcDisciple", {{"DiscipleType", type}});
}

// The wounded of all types share the beds, so each record's `RepairCount` counts against the one
// capacity. An overfull hospital has none free rather than a negative number, which would turn
// wounded into a negative count in `takeLosses`.
std::int64_t freeBeds(Game& game) {
    const Value& hospital = buildingLevelRow(hospitalType, buildingLevel(game, hospitalType));
    double beds = buff(game, bedsBuff).raise(hospital["SpecialCfg"]["HurtDisciple"].asNumber());
    for (const Value& guards : game.data.get("TbDiscipleData").items()) beds -= guards["RepairCount"].asNumber();
    return static_cast<std::int64_t>(std::max(beds, 0.0));
}

/// Deals the men out over the first slots, one class after the other.
Value lineUp(int firstType, std::int64_t men, int slots) {
    Value dealt = Value::list();
    for (int index = 0; index < slots; ++index) {
        // Rounds up for the first slots, so that the numbers differ by one at most and add up to
        // `men`: 10 men over 4 slots give 3, 3, 2 and 2. With fewer men than slots the last ones
        // get 0 and are left out.
        const auto number = (men + slots - 1 - index) / slots;
        if (number > 0) dealt.push({{"type", firstType + index % jobCount}, {"num", number}, {"pos", index + 1}});
    }
    return dealt;
}

}  // namespace

std::int64_t headCount(const Value& slots) {
    std::int64_t count = 0;
    for (const Value& slot : slots.items()) count += slot["num"].asInt64();
    return count;
}

Value troopsOf(const Value& march) {
    return slotsOf(march["ArmyTypeList"], march["ArmyNumList"]);
}

// Both lists get six entries whatever the army's size, with 0 for type and number where no men
// stand. A position must lie between 1 and 6, as `at` throws beyond the list.
void setTroops(Value& march, const Value& slots) {
    Value::List types(slotCount, 0);
    Value::List numbers(slotCount, 0);
    for (const Value& slot : slots.items()) {
        if (slot["num"].asInt64() <= 0) continue;
        types.at(slot["pos"].asInt() - 1) = slot["type"];
        numbers.at(slot["pos"].asInt() - 1) = slot["num"];
    }
    merge(march, {{"ArmyTypeList", types}, {"ArmyNumList", numbers}});
}

double loadOf(const Value& slots) {
    double load = 0;
    for (const Value& slot : slots.items()) load += troopRow(slot["type"])["Load"].asNumber() * slot["num"].asNumber();
    return load;
}

Value homeGuard(Game& game) {
    const Value& level = table("TcRoleUpgrade").at(game.role("RoleLevel").asInt() - 1);
    const double perSlot = std::floor(buff(game, leadershipBuff).raise(level["Leadership"].asNumber()));
    // A list of its own, since the loop below takes the men it places off the counts.
    Value::List idle = game.data.get("TbDiscipleData").items();
    const auto numberOf = [perSlot](const Value& guards) { return std::min(guards["Count"].asNumber(), perSlot); };
    const auto powerOf = [&](const Value& guards) {
        return troopPower(Value::list({{{"type", guards["DiscipleType"]}, {"num", numberOf(guards)}}}));
    };

    Value slots = Value::list();
    for (int pos = 1; pos <= slotCount; ++pos) {
        // The strongest slot is chosen anew each time from what remains, so one type may fill
        // several: with 100 to a slot, 250 guards of a single type stand as 100, 100 and 50.
        const auto best = std::ranges::max_element(idle, {}, powerOf);
        if (best == idle.end() || numberOf(*best) <= 0) break;
        slots.push({{"type", best->get("DiscipleType")}, {"num", numberOf(*best)}, {"pos", pos}});
        add((*best)["Count"], -numberOf(*best));
    }
    return slots;
}

Toll takeLosses(Game& game, const Value& losses, int woundedPercent) {
    Toll toll;
    for (const auto& [type, lost] : losses.fields()) {
        // The beds are counted again for each type, because the wounded of the type before have
        // just taken some. The percentage rounds down: of 7 lost at 50 percent, 3 are wounded if
        // there are beds, and 4 die.
        const auto wounded = std::min(lost.asInt64() * woundedPercent / 100, freeBeds(game));
        Value& guards = ensureRow(game.data["TbDiscipleData"], {{"DiscipleType", Value(type).asInt()}});
        // The whole loss leaves the total, the wounded included; they are held in `RepairCount`
        // alone.
        guards["Total"] = std::max<std::int64_t>(guards["Total"].asInt64() - lost.asInt64(), 0);
        add(guards["RepairCount"], wounded);
        if (wounded > 0) toll.wounded[type] = wounded;
        if (wounded < lost.asInt64()) toll.dead[type] = lost.asInt64() - wounded;
    }
    return toll;
}

PathGain pathGainOf(Game& game, const std::string& path, const Value& tally) {
    const Value& level = game.role(path + "Level");
    const auto levels = "Tc" + path + "Upgrade";
    const Buff bonus = buff(game, path == "Wudao" ? wudaoExpBuff : badaoExpBuff);
    PathGain gain{.wasAtCap = !findRow(table(levels), {{"Level", above(level.asInt())}})};
    for (const auto& [type, number] : tally.fields()) {
        const auto column = "D" + troopRow(type)["AbilityLevel"].asText() + "Exp";
        // The bonus is rounded down for one man before it is multiplied: 2.6 each for 100 men
        // credits 200, not 260.
        gain.exp +=
            std::floor(bonus.raise(tableRow(levels, {{"Level", level}})[column].asNumber())) * number.asNumber();
    }
    return gain;
}

PathGain advancePath(Game& game, const std::string& path, const Value& tally, Value& reply) {
    Value& level = game.role(path + "Level");
    Value& exp = game.role(path + "Exp");
    const auto levels = "Tc" + path + "Upgrade";
    // Taken before the level moves, so the whole tally earns at the rate of the starting level.
    const PathGain gain = pathGainOf(game, path, tally);
    add(exp, gain.exp);
    // One gain may pass several levels: 150 experience against needs of 60 and then 80 rises two
    // levels and leaves 10. At the last level there is no higher row, so experience piles up
    // unspent.
    while (findRow(table(levels), {{"Level", above(level.asInt())}})) {
        const double need = tableRow(levels, {{"Level", level}})["NeedExp"].asNumber();
        if (exp.asNumber() < need) break;
        add(exp, -need);
        add(level, 1);
    }
    merge(reply, {{path + "Level", level}, {path + "Exp", exp}});
    return gain;
}

Fighter outlawsOf(Game& game, const Value& monster) {
    const int level = monster["Lv"].asInt();
    // The tier rises every 8 levels up to the fourth: level 10 is of tier 2 and fields types 1005
    // to 1008, and from level 24 on the tier stays.
    const int tier = std::min(1 + level / 8, outlawTiers);
    return {.armys = lineUp(outlawBase + jobCount * (tier - 1) + 1, monster["RestArmyNum"].asInt64(), jobCount),
            .name = nameOf(game, monster),
            .level = level};
}

// A hall of level 10 gives 2400 men of tier 2, 400 in each of six slots, with types 5, 6, 7, 8, 5
// and 6; at 50 percent the slots hold 200.
Fighter armyOf(const Value& lord, int percent) {
    const int hall = lord["HomeLevel"].asInt();
    const int tier = 1 + hall / 7;
    // As a fraction, as the square of a hall's level at the top of an int leaves every integer type.
    const double men = std::min(std::floor(24.0 * hall * hall * percent / 100), 9e15);
    return {.armys = lineUp(jobCount * (tier - 1) + 1, static_cast<std::int64_t>(men), slotCount),
            .name = lord["NickName"].asText(),
            .level = lord["RoleLevel"].asInt()};
}

Fighter attackerOf(Game& game, const Value& embattle) {
    Fighter lord = lordWith(game, embattle);
    // The loop below would let an army without slots through, so it is refused first.
    require(lord.armys.size() > 0, "请先部署侍卫");
    for (const Value& slot : lord.armys.items()) {
        const Value& guards = requireRow(game.data["TbDiscipleData"], {{"DiscipleType", slot["type"]}}, "侍卫不足");
        require(slot["num"].asInt64() > 0 && slot["num"].asInt64() <= guards["Count"].asInt64(), "侍卫不足");
    }
    return lord;
}

}  // namespace standin
