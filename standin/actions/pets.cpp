// The pets: summons, growth, pellets and pieces, and the seats.
#include <algorithm>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/lord.h"
#include "standin/pets.h"

using namespace standin;
using enum enums::goodsType;

namespace {

constexpr int callToken = 15;
constexpr int kinds = 13;
constexpr int qualities = 6;
constexpr Seconds tokenCoolDown = 600;
constexpr Seconds ingotCoolDown = 172800;
constexpr int tenTimes = 10;
/// The smallest experience pill, which every summon gives besides what it draws.
constexpr int smallPill = 1;
/// The quality that a ten-summon of ingots always brings.
constexpr int purple = 4;

// Ids run through all thirteen kinds of one quality before the next begins: kind 10 of quality 4
// is 3 * 13 + 10 = 49. Both arguments count from 1.
int kindId(int kind, int quality) {
    return (quality - 1) * kinds + kind;
}

// Power is stored in the pet, so it has to be reckoned again after each change of level, rank or
// class. The choice of the weakest pets in 12704 relies on the stored number.
void reckonPower(Value& pet) {
    pet["Power"] = petPower(pet);
}

// The result refers to a row inside TbSpiritBeast. Look the pet up again after rows have been
// removed, as 12704 and 12705 do after swallow.
Value& petOf(Game& game, const Value& beastId) {
    return requireRow(game.data["TbSpiritBeast"], {{"BeastId", beastId}}, "灵兽不存在");
}

void noteKind(Game& game, int id) {
    Value& gained = game.data["RoleBeastData"]["GainBeastTypeList"];
    for (const Value& known : gained.items()) {
        if (known.asInt() == id) return;
    }
    gained.push(id);
}

/// A draw of one summon: pets, their pieces, pills and pellets in turn, better for ingots.
Value draw(Game& game, int type, bool mustBePet) {
    // The count runs on across summons of both types, so the draws follow a fixed sequence and not
    // chance.
    Value& draws = game.hidden["PetDraws"];
    const int n = draws.asInt();
    draws = n + 1;
    // As 7 and 13 share no factor, thirteen draws in a row bring thirteen different kinds. For n =
    // 5 and type 2 the kind is 35 % 13 + 1 = 10 and the quality 3 + 1 = 4, and since 5 % 4 is 1
    // the draw gives three pieces with id 49.
    const int kind = n * 7 % kinds + 1;
    const int quality = std::min(qualities, (type == 2 ? 3 : 1) + n % 2);
    if (mustBePet || n % 4 == 0) {
        const int id = kindId(kind, mustBePet && type == 2 ? purple : quality);
        noteKind(game, id);
        return grant(game, static_cast<int>(PET), id, 1);
    }
    // Pieces carry the id of the pet they make, which 12707 relies on when it grants the pet by
    // the piece's ItemId.
    if (n % 4 == 1) return grant(game, static_cast<int>(PET_PIECES), kindId(kind, quality), 3);
    if (n % 4 == 2) return grant(game, static_cast<int>(PET_EXP_ITEM), type, 2);
    // The ids drawn here are 1, 6, 11, 16 and 21: n = 3 gives 3 * 5 + 1 = 16, and n = 7 gives 2 *
    // 5 + 1 = 11.
    return grant(game, static_cast<int>(PET_PELLET), (n % 5) * 5 + 1, 1);
}

bool isDue(Game& game, const Value& coolDownEnd) {
    return game.secondsUntil(coolDownEnd) <= 0;
}

/// Swallowed pets give back their experience as small pills.
Value swallow(Game& game, const Value& beastIds) {
    std::int64_t experience = 0;
    for (const Value& id : beastIds.items()) {
        // Each pet is removed before the next is looked up, so an id that is listed twice fails
        // here the second time.
        const Value& pet = petOf(game, id);
        require(pet["Seat"].asInt() == 0, "上阵中的灵兽不可吞噬");
        experience += pet["Exp"].asInt64();
        // The table has a row for each level from 1, and none beyond.
        const int top = std::min(pet["Level"].asInt(), static_cast<int>(table("TcSpiritBeastLevel").size()));
        // Exp holds only the progress since the last level, as 12703 deducts the price of each
        // level gained. The prices are therefore added back: a pet of level 3 returns its Exp and
        // the NeedExp of levels 2 and 3.
        for (int level = 2; level <= top; ++level) {
            experience += tableRow("TcSpiritBeastLevel", {{"Level", level}})["NeedExp"].asInt64();
        }
        removeRows(game.data["TbSpiritBeast"], {{"BeastId", id}});
    }
    // Whole pills only; the remainder of the division is lost. If a pill were worth 100, 250
    // experience would return two.
    const std::int64_t pills = experience / tableRow("TcItemSpiritBeastExp", {{"ItemId", smallPill}})["Exp"].asInt64();
    if (pills <= 0) return Value::list();
    return Value::list({grant(game, static_cast<int>(PET_EXP_ITEM), smallPill, pills)});
}

}  // namespace

// Defaults fill in what a save lacks. Both cool-downs end at the present time, so neither delays
// the first free summon.
ON_LOAD {
    setDefault(game.data["TbSpiritBeast"], Value::list());
    setDefault(game.data["RoleBeastData"], {{"ComCallFreeTimes", 1},
                                            {"ComCallCDEndTime", game.timeIn()},
                                            {"AdvCallFreeTimes", env("BeastAdvanceCallFreeTimes")},
                                            {"AdvCallCDEndTime", game.timeIn()},
                                            {"GainBeastTypeList", Value::list()}});
}

GRANT(enums::goodsType::PET) {
    const Value& kind = tableRow("TcSpiritBeast", {{"Id", reply["Id"]}});
    Value pet{{"BeastType", kind["BeastType"]},
              {"BeastQuality", kind["QualityLevel"]},
              {"Level", kind["InitialLevel"]},
              {"Rank", kind["InitialRank"]},
              {"Class", kind["InitialClass"]},
              {"Exp", 0},
              {"ClassExp", 0},
              {"Seat", 0}};
    reckonPower(pet);
    reply["BeastAttribute"] = pet;
    // The pets of one grant differ only in their BeastId. The new ids are listed in BeastIdList,
    // where 12707 finds the pet it has just made.
    for (int made = 0; made < reply["Count"].asInt(); ++made) {
        pet["BeastId"] = game.newId("pet");
        game.data["TbSpiritBeast"].push(pet);
        reply["BeastIdList"].push(pet["BeastId"]);
    }
}

// A summon. The single one is free when its cool-down has passed.
ACTION(12701) {
    const int type = request["Type"].asInt();
    // Any number other than ten counts as a single summon.
    const int times = request["Times"].asInt(1) == tenTimes ? tenTimes : 1;
    require(type == 1 || type == 2, "召唤类型有误");
    Value& counters = game.data["RoleBeastData"];
    const char* freeField = type == 1 ? "ComCallFreeTimes" : "AdvCallFreeTimes";
    const char* coolField = type == 1 ? "ComCallCDEndTime" : "AdvCallCDEndTime";
    // Ten at once are never free. A free summon for tokens needs both a finished cool-down and a
    // free turn left in the counter, one for ingots only the finished cool-down.
    const bool isFree =
        times == 1 && isDue(game, counters[coolField]) && (type == 2 || counters[freeField].asInt() > 0);
    if (isFree) {
        if (type == 1) add(counters[freeField], -1);
        counters[coolField] = game.timeIn(type == 1 ? tokenCoolDown : ingotCoolDown);
        reply["FreeTimes"] = counters[freeField];
        reply["CoolEndTime"] = counters[coolField];
    } else if (type == 1) {
        chargeItem(game, static_cast<int>(SPECIAL_ITEM), callToken, times);
    } else {
        // Ten summons for ingots cost 2880, against 3000 for ten single ones.
        reply["GameGold"] = chargeIngots(game, times == tenTimes ? 2880 : 300);
    }
    Value awards = Value::list();
    // Only the first draw of ten is bound to be a pet; the others follow the usual sequence.
    for (int drawn = 0; drawn < times; ++drawn) awards.push(draw(game, type, times == tenTimes && drawn == 0));
    awards.push(grant(game, static_cast<int>(PET_EXP_ITEM), smallPill, times));
    reply["Award"] = awards;
    // Read after the draws, because draw adds newly gained kinds to this list through noteKind.
    reply["GainBeastTypeList"] = counters["GainBeastTypeList"];
}

ACTION(12703) {
    Value& pet = petOf(game, request["BeastId"]);
    const int number = request["ItemNum"].asInt();
    require(number > 0, "请选择要使用的经验丹数量");
    chargeItem(game, request["ItemType"].asInt(), request["ItemId"].asInt(), number);
    const Value& pill = tableRow("TcItemSpiritBeastExp", {{"ItemId", request["ItemId"]}});
    add(pet["Exp"], pill["Exp"].asNumber() * number);
    // A pet cannot outgrow its lord, nor the last row of the level table.
    const int top = std::min(game.role("RoleLevel").asInt(), static_cast<int>(table("TcSpiritBeastLevel").size()));
    // One feeding can raise several levels. If the next two cost 100 and 150, a pet with 270 Exp
    // pays both and keeps 20. At the top level the loop does not run and the experience stays in
    // Exp.
    while (pet["Level"].asInt() < top) {
        const Value& next = tableRow("TcSpiritBeastLevel", {{"Level", pet["Level"].asInt() + 1}});
        if (pet["Exp"].asNumber() < next["NeedExp"].asNumber()) break;
        add(pet["Exp"], -next["NeedExp"].asNumber());
        add(pet["Level"], 1);
    }
    reckonPower(pet);
    merge(reply, pick(pet, {"Level", "Exp", "Power"}));
}

// One star more. The swallowed pets are the weakest idle ones of the same kind.
ACTION(12704) {
    Value& pet = petOf(game, request["BeastId"]);
    const Value* next = findRow(table("TcSpiritBeastRank"), {{"Id", above(pet["Rank"].asInt())}});
    require(next != nullptr, "已达最高星级");
    // Each need is a triple of goods type, id and count.
    for (const Value& need : next->get("NeedItem").items())
        chargeItem(game, need.at(0).asInt(), need.at(1).asInt(), need.at(2).asInt64());
    chargeResources(game, next->get("NeedResItem"));
    std::vector<Value> kin;
    for (const Value& other : game.data["TbSpiritBeast"].items()) {
        // Leaves out the pet itself and the seated ones, which swallow would refuse.
        if (other["BeastId"] != pet["BeastId"] && other["Seat"].asInt() == 0 &&
            other["BeastType"] == pet["BeastType"] && other["BeastQuality"] == pet["BeastQuality"]) {
            kin.push_back(other);
        }
    }
    const auto needed = static_cast<std::size_t>(next->get("ConsumeSameType").asInt());
    require(kin.size() >= needed, "同类灵兽不足");
    // The weakest come first. kin holds copies, so sorting it leaves the order of the player's own
    // list alone.
    std::ranges::sort(kin, {}, [](const Value& other) { return other["Power"].asInt64(); });
    Value consumed = Value::list();
    for (std::size_t index = 0; index < needed; ++index) consumed.push(kin[index]["BeastId"]);
    // The id is kept because swallow removes rows from the list that pet refers into; the pet is
    // then looked up afresh.
    const Value beastId = pet["BeastId"];
    const Value returned = swallow(game, consumed);
    Value& ranked = petOf(game, beastId);
    ranked["Rank"] = next->get("Id");
    reckonPower(ranked);
    merge(reply, {{"RankCfgId", ranked["Rank"]}, {"ClassCfgId", ranked["Class"]}, {"Power", ranked["Power"]}});
    if (consumed.size() > 0) reply["ConsumeBeastId"] = consumed;
    reply["Award"] = returned;
}

ACTION(12705) {
    const Value swallowed = decoded(request["BeastList"]);
    require(swallowed.size() > 0, "请选择要吞噬的灵兽");
    std::int64_t gained = 0;
    for (const Value& id : swallowed.items()) {
        // Otherwise swallow would remove the very pet that is to gain, and the lookup after it
        // would fail.
        require(id != request["BeastId"], "不可吞噬自身");
        const Value& other = petOf(game, id);
        const Value& kind =
            tableRow("TcSpiritBeast", {{"BeastType", other["BeastType"]}, {"QualityLevel", other["BeastQuality"]}});
        const Value& level = tableRow("TcSpiritBeastClass", {{"Id", other["Class"]}});
        // Summed before swallow, while the rows still exist. Each pet brings its unspent class
        // experience, the offer of its kind and quality, and the award of the class it has
        // reached.
        gained += other["ClassExp"].asInt64() + kind["OfferClassExp"].asInt64() + level["AwardClassExp"].asInt64();
    }
    const Value returned = swallow(game, swallowed);
    Value& pet = petOf(game, request["BeastId"]);
    add(pet["ClassExp"], static_cast<double>(gained));
    // Climbs as many classes as the experience pays for, deducting the price of each, and stops at
    // the last row of the table.
    while (const Value* next = findRow(table("TcSpiritBeastClass"), {{"Id", above(pet["Class"].asInt())}})) {
        if (pet["ClassExp"].asNumber() < next->get("NeedClassExp").asNumber()) break;
        add(pet["ClassExp"], -next->get("NeedClassExp").asNumber());
        add(pet["Class"], 1);
    }
    reckonPower(pet);
    merge(reply, {{"ClassCfgId", pet["Class"]}, {"ClassExp", pet["ClassExp"]}, {"Power", pet["Power"]}});
    reply["Award"] = returned;
}

// Pellets: five of a grade make one of the next, and one splits back into five.
ACTION(12706) {
    const Value& pellet = tableRow("TcItemSpiritBeastPellet", {{"ItemId", request["ItemId"]}});
    const bool composes = request["Type"].asInt() == 1;
    const Value& output = pellet[composes ? "ComposeAward" : "ResolveAward"];
    require(output.size() > 0, composes ? "无法合成" : "无法分解");
    const std::int64_t held = itemCount(game, static_cast<int>(PET_PELLET), request["ItemId"].asInt());
    const std::int64_t each = composes ? pellet["ComposeNeedNum"].asInt64() : 1;
    // TimesType 2 converts as much as possible: with 13 held and 5 to a batch that is 13 / 5 = 2
    // batches, and 3 stay behind. With 3 held it is 0, which the next check refuses.
    const std::int64_t batches = request["TimesType"].asInt() == 2 ? held / each : 1;
    require(batches > 0 && held >= each * batches, "灵气丹不足");
    chargeItem(game, static_cast<int>(PET_PELLET), request["ItemId"].asInt(), each * batches);
    chargeResources(game, pellet[composes ? "ComposeNeedResItem" : "ResolveNeedResItem"], static_cast<double>(batches));
    const Value& made = output.at(0);
    // Composing yields one pellet per batch, splitting the count in the table row: two batches
    // that split into five each give ten.
    reply["Award"] = Value::list(
        {grant(game, made.at(0).asInt(), made.at(1).asInt(), (composes ? 1 : made.at(2).asInt64()) * batches)});
}

ACTION(12707) {
    const Value& piece = tableRow("TcItemSpiritBeastPiece", {{"ItemId", request["ItemId"]}});
    chargeItem(game, static_cast<int>(PET_PIECES), request["ItemId"].asInt(), piece["NeedNum"].asInt64());
    const Value award = grant(game, static_cast<int>(PET), request["ItemId"].asInt(), 1);
    // The grant does not note the kind itself, so this is done here, as in draw.
    noteKind(game, request["ItemId"].asInt());
    merge(reply, petOf(game, award["BeastIdList"].at(0)));
}

ACTION(12708) {
    const Value changes = decoded(request["SeatDict"]);
    const int hallLevel = buildingLevel(game, 1);
    for (const auto& [seat, beastId] : changes.fields()) {
        const int number = std::stoi(seat);
        require(number >= 1 && number <= 6, "阵位有误");
        require(env("BeastSeatLimit").at(static_cast<std::size_t>(number - 1)).asInt() <= hallLevel, "该阵位尚未解锁");
        // Whoever sits there must rise first, so that no two pets share a seat. A BeastId of "0"
        // only empties the seat. Since a pet holds one Seat number, two pets can swap in one
        // request: the first change unseats one, and the second gives it the other's old place.
        for (Value& pet : game.data["TbSpiritBeast"].editItems()) {
            if (pet["Seat"].asInt() == number) pet["Seat"] = 0;
        }
        if (beastId.asText() != "0") petOf(game, beastId)["Seat"] = number;
    }
}
