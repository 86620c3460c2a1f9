// The rank lists: the top hundred lords by power and by kills, alliances by power and pets by power, all of them
// from the lords of the world.
#include <algorithm>
#include <string>

#include "standin/actions.h"
#include "standin/alliances.h"
#include "standin/cards.h"
#include "standin/lords.h"
#include "standin/pets.h"

using namespace standin;

namespace {

// Caps what is sent, never what is counted: the player's own place is worked out over the whole
// list and may be beyond this.
constexpr int listLength = 100;

// The sort key stands beside the finished entry so that sorting need not read it back, and `isOwn`
// lets the player's row be found again once sorting has moved it.
struct Ranked {
    Value entry;
    std::int64_t value = 0;
    bool isOwn = false;
};

// `Fight` holds whichever figure is being ranked, so in the list by kills it is a kill count. The
// alliance names are copied only if the card has a `ShortName`, and the hall level comes from the
// lord's row rather than the card, with 1 where it is missing.
Value entryOf(const Value& lord, const Value& card, std::int64_t value, bool withHall) {
    Value entry{{"Name", card["NickName"]}, {"Fight", value}, {"MasterId", card["MasterId"]}};
    if (card.has("ShortName")) merge(entry, pick(card, {"ShortName", "AllianceName"}));
    if (withHall) entry["HomeLv"] = lord["HomeLevel"].asInt(1);
    return entry;
}

void answerLords(Game& game, const char* figure, bool withHall, Value& reply) {
    std::vector<Ranked> lords;
    Value own = ownLordCard(game);
    own["HomeLevel"] = homeLevel(game);
    const auto valueOf = [figure](const Value& card) { return card[figure].asInt64(); };
    const std::int64_t ownValue = valueOf(own);
    // The player goes in before the lords of the world, so the stable sort below leaves him ahead
    // of those with an equal figure.
    lords.push_back({entryOf(own, own, ownValue, withHall), ownValue, true});
    const Value world = worldLords(game);
    for (const Value& lord : world.items()) {
        const Value card = lordCard(lord);
        lords.push_back({entryOf(lord, card, valueOf(card), withHall), valueOf(card), false});
    }
    std::ranges::stable_sort(lords, std::greater{}, &Ranked::value);
    // The own place counts every lord, also when it falls below the hundred shown.
    const auto ownPlace = std::ranges::find_if(lords, &Ranked::isOwn);
    // Two lords with a higher figure put the own row at index 2, which gives place 3. This has to
    // come before the cut below, which may drop the own row.
    reply["Rank"] = static_cast<int>(ownPlace - lords.begin()) + 1;
    if (lords.size() > listLength) lords.resize(listLength);
    Value list = Value::list();
    for (const Ranked& lord : lords) list.push(lord.entry);
    reply["FightPower"] = ownValue;
    reply["RankList"] = list;
}

// Nothing is sorted here: the list keeps the order of `worldAlliances`, and the own place is
// copied from the alliance's `Rank`. A player without an alliance keeps place 0 and gets no
// `FightPower`.
void answerAlliances(Game& game, Value& reply) {
    Value list = Value::list();
    const std::string ownId = game.data.get("TbAllianceMember")["AllianceId"].asText();
    reply["Rank"] = 0;
    const Value alliances = worldAlliances(game);
    for (const Value& alliance : alliances.items()) {
        // Without the check for an empty id, a player in no alliance would match an alliance whose
        // id reads as empty.
        if (alliance["AllianceId"].asText() == ownId && !ownId.empty()) {
            merge(reply, {{"Rank", alliance["Rank"]}, {"FightPower", alliance["FightPower"]}});
        }
        // Skips instead of leaving the loop, because the player's alliance may stand after the
        // hundredth and is still to be found.
        if (list.size() >= listLength) continue;
        const int limit = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"].asInt();
        list.push({{"Name", alliance["Name"]},
                   {"ShortName", alliance["ShortName"]},
                   {"Fight", alliance["FightPower"]},
                   {"FlagId", alliance["FlagId"]},
                   {"LeaderName", alliance["LeaderName"]},
                   {"Member", Value::list({alliance["MemberCount"], limit})}});
    }
    reply["RankList"] = list;
}

/// A pet of another lord: a kind of the table by the index, grown by the lord's level and weighed as the player's.
Value madeUpPet(int index, const Value& lord) {
    const auto& kinds = table("TcSpiritBeast").items();
    // The step of seven keeps neighbouring lords from getting neighbouring kinds: with ten kinds,
    // indices 0, 1 and 2 take rows 0, 7 and 4. The table must have at least one row, as the
    // remainder is taken by its size.
    const Value& kind = kinds[static_cast<std::size_t>(index * 7) % kinds.size()];
    // Integer division makes the steps below: a lord of level 23 has a pet of class 3 and rank 5.
    const std::int64_t level = lord["RoleLevel"].asInt();
    Value pet{{"BeastId", "ranked-pet-" + std::to_string(index + 1)},
              {"BeastType", kind["BeastType"]},
              {"BeastQuality", kind["QualityLevel"]},
              {"Class", 1 + level / 10},
              {"Rank", 1 + level / 5},
              {"Level", level},
              {"HostNickName", lord["NickName"]}};
    // Comes last because `petPower` is handed the pet with its kind, class, rank and level filled
    // in.
    pet["Power"] = petPower(pet);
    return pet;
}

Value allPets(Game& game) {
    Value pets = Value::list();
    for (const Value& pet : game.data["TbSpiritBeast"].items()) {
        Value entry = pick(pet, {"BeastId", "BeastType", "BeastQuality", "Class", "Rank", "Level", "Power", "Buffs"});
        entry["HostNickName"] = game.role("NickName");
        pets.push(entry);
    }
    // The index becomes part of the pet's id, so an id from the leaderboard finds the same pet in
    // a later request only while `worldLords` gives the lords in the same order.
    int index = 0;
    const Value lords = worldLords(game);
    for (const Value& lord : lords.items()) pets.push(madeUpPet(index++, lord));
    auto& items = pets.editItems();
    // The player's pets were added first, so with equal power they stay ahead of the made-up ones.
    std::ranges::stable_sort(items, std::greater{}, [](const Value& pet) { return pet["Power"].asInt64(); });
    return pets;
}

}  // namespace

ACTION(10060) {
    switch (request["RankType"].asInt()) {
        case 1:
            return answerLords(game, "FightPower", true, reply);
        case 2:
            return answerLords(game, "KillDiscipleCount", false, reply);
        case 3:
            return answerAlliances(game, reply);
        default:
            require(false, "排行榜不存在");
    }
}

ACTION(12709) {
    const Value pets = allPets(game);
    Value board = Value::list();
    // Place 0 is what a player without pets gets.
    reply["SelfRank"] = 0;
    reply["SelfPower"] = 0;
    int place = 0;
    for (const Value& pet : pets.items()) {
        ++place;
        if (place <= listLength)
            board.push(pick(pet, {"BeastId", "BeastType", "BeastQuality", "Class", "Power", "HostNickName"}));
        const bool isOwn = pet["HostNickName"] == game.role("NickName");
        // The list runs from strongest to weakest, so the first match is the player's best pet;
        // the test for 0 keeps his weaker ones from replacing it.
        if (isOwn && reply["SelfRank"].asInt() == 0) merge(reply, {{"SelfRank", place}, {"SelfPower", pet["Power"]}});
    }
    reply["Leaderboard"] = board;
}

ACTION(12710) {
    // Kept in a local because `pet` below refers to a row inside it.
    Value pets = allPets(game);
    const Value& pet = requireRow(pets, pick(request, {"BeastId"}), "灵兽不存在");
    merge(reply, pick(pet, {"BeastType", "BeastQuality", "Class", "Rank", "Level", "Power", "Buffs"}));
}
