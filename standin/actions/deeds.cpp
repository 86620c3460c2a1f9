// Which actions advance which tasks and achievements.
#include <algorithm>
#include <map>

#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/output.h"
#include "standin/progress.h"

using namespace standin;

namespace {

/// The `TypeId`s of `TcAchievementType`.
namespace achievement {
// An enumerator without a value counts on from the one before it: hallLevel is 3, recharged 4 and
// cultistsSlain 9. A new one put in between would shift those behind it.
enum { loginStreak = 1, daysPlayed, hallLevel, recharged, exploration = 8, cultistsSlain, helped = 12 };
// The same counting gives siegesWon 18, defencesWon 19 and cityBattlesLost 20.
enum { mysteryAttacks = 14, spying = 17, siegesWon, defencesWon, cityBattlesLost };
}  // namespace achievement

/// The achievements of a resource, which is given by its place in a list of the five.
struct ResourceAchievements {
    // Counted from zero, as it indexes the cargo list directly, while the conditions of deeds
    // count their ResType from one.
    std::size_t resource = 0;
    int output = 0;
    int gathered = 0;
};
// The entry {2, 6, 10} ties the third resource to achievement 6 for its output and 10 for what is
// gathered. The list starts at place 1, so the first resource raises nothing through it.
constexpr ResourceAchievements resourceAchievements[] = {{1, 22, 24}, {2, 6, 10}, {3, 7, 11}, {4, 23, 25}};

// The Stat of a 10709 reply under which its cargo is counted; any other ends that handler early.
constexpr int broughtHome = 2;

/// The actions whose success is all that counts.
const std::multimap<int, Deed> plainDeeds{
    {10011, Deed::onlineAward},    {10408, Deed::purchase}, {10409, Deed::purchase},     {10801, Deed::exploration},
    {10951, Deed::trial},          {10952, Deed::trial},    {11612, Deed::donation},     {11722, Deed::mysteryAttack},
    {11822, Deed::marketPurchase}, {90102, Deed::recharge}, {10204, Deed::ingotSpeedUp}, {10305, Deed::ingotSpeedUp},
    {10312, Deed::ingotSpeedUp},
};
// An action may stand here and among the plain deeds as well: 10801 and 11722 advance both a task
// and an achievement.
const std::map<int, int> plainAchievements{
    {10718, achievement::spying}, {10801, achievement::exploration}, {11722, achievement::mysteryAttacks}};

bool isOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::count(values, value) > 0;
}

// The item is compared as a pair of type and id, so both must agree with an entry of the
// condition's Item list. A condition without such a list counts the use of any item.
void countItemUse(Game& game, const Value& request) {
    const Value item = Value::list({request["ItemType"].asInt(), request["ItemId"].asInt()});
    countDeed(game, Deed::itemUse, [&](const Value& condition) {
        return !condition.has("Item") || std::ranges::count(condition["Item"].items(), item) > 0 ? 1 : 0;
    });
}

/// The client adds the present login to the figures that it is sent, so they change only behind its reply.
void countLogin(Game& game, const Value& roleData) {
    // The streak is handed over as a whole figure, while the days grow by one, and only on the
    // login marked as the day's first. A second login on the same day leaves daysPlayed alone.
    raiseAchievement(game, achievement::loginStreak, roleData["SequenceLoginDay"].asInt());
    if (roleData["TodayFirstLogin"].asInt() == 1) addToAchievement(game, achievement::daysPlayed);
}

// Hands over the city's present totals instead of increments, so the actions that lead here need
// not say what they changed.
void measureCity(Game& game) {
    raiseAchievement(game, achievement::hallLevel, homeLevel(game));
    for (const auto& types : resourceAchievements) {
        raiseAchievement(game, types.output, totalOutput(game, types.resource));
    }
}

}  // namespace

// The hall's level is a state of the city, not a deed: its record stands at the hall's level from the first login
// on, a new city's level 1 too, and goes out in the login's data.
ON_LOGIN {
    raiseAchievement(game, achievement::hallLevel, homeLevel(game));
    reply["TbAchievement"] = game.data["TbAchievement"];
}

// A Stat other than 0 ends the handler. Marches report their outcome in that field, such as 2 for
// a cargo brought home, so 10708 and 10709 have handlers of their own below.
AFTER_EVERY_ACTION {
    if (reply["Stat"].asInt() != 0) return;
    const int id = request["actionId"].asInt();
    for (const auto& [action, deed] : plainDeeds) {
        // The whole table is walked, so an action may be listed with several deeds. 10409 counts
        // as a purchase here and as the use of an item further down.
        if (action == id) countDeed(game, deed);
    }
    if (plainAchievements.contains(id)) addToAchievement(game, plainAchievements.at(id));

    if (isOneOf(id, {10001, 10003})) countLogin(game, reply.get("RoleData"));
    if (isOneOf(id, {10105, 10106, 10120}) && reply.get("NowLevel").asInt() > 1) countDeed(game, Deed::upgrade);
    if (isOneOf(id, {10204, 10205, 10210}) && reply.has("NowLevel")) countDeed(game, Deed::research);
    if (isOneOf(id, {10407, 10409})) countItemUse(game, request);
    if (isOneOf(id, {10020, 10105, 10106, 10120, 10204, 10205, 10210, 10407, 10409})) measureCity(game);
}

// The tests stand side by side, not as alternatives: taking a player's city counts as an attack on
// a player and as a siege won.
AFTER(10708) {
    const int outcome = reply["Stat"].asInt();
    // The presence of IsAtkPlayer decides, whatever its value.
    if (reply.has("IsAtkPlayer") && isOneOf(outcome, {arrival::cityTaken, arrival::defeated, arrival::mineTaken})) {
        countDeed(game, Deed::attackOnPlayer);
    }
    if (outcome == arrival::guarding) countDeed(game, Deed::garrison);
    if (outcome == arrival::cityTaken) addToAchievement(game, achievement::siegesWon);
    // A defeat is a lost city battle only when the report's TargetType is 0, though it may already
    // have counted as an attack above.
    if (outcome == arrival::defeated && reply.get("BattleShortReport")["TargetType"].toNumber() == 0) {
        addToAchievement(game, achievement::cityBattlesLost);
    }
    if (outcome == arrival::monsterSlain && reply.get("IsDynNpc").asInt() == 0) {
        // The monster's level comes from the march's own row; without the row, or without a level
        // in it, 1 is assumed.
        const Value* march = findRow(game.data.get("TbFightRecord"), {{"Id", request["FightId"]}});
        const int level = march ? (*march)["TargetLv"].asInt(1) : 1;
        // A stronger monster also serves a lower demand: one of level 5 counts for a MonsterLv of
        // 3, but not for one of 6.
        countDeed(game, Deed::cultistSlain,
                  [=](const Value& condition) { return level >= condition["MonsterLv"].asInt() ? 1 : 0; });
        addToAchievement(game, achievement::cultistsSlain);
    }
}

AFTER(10709) {
    if (reply["Stat"].asInt() != broughtHome) return;
    const Value& cargo = reply.get("FightResNumList");
    // ResType 3 reads place 2 of the cargo, the same place from which the entry {2, 6, 10} takes
    // its amount below. The deed grows by the amount carried, not by one for each march.
    countDeed(game, Deed::gathering,
              [&](const Value& condition) { return cargo.at(condition["ResType"].asInt() - 1).asInt64(); });
    for (const auto& types : resourceAchievements) {
        addToAchievement(game, types.gathered, cargo.at(types.resource).asInt64());
    }
}

// Without IsWinner there was no battle to count. With it, 1 is a defence won and any other value a
// city battle lost.
AFTER(10713) {
    const Value& isWinner = reply.get("BattleShortReport")["IsWinner"];
    if (reply.get("Stat").asInt() != 0 || isWinner.isAbsent()) return;
    addToAchievement(game, isWinner.asInt() == 1 ? achievement::defencesWon : achievement::cityBattlesLost);
}

AFTER(11103) {
    countDeed(game, Deed::help);
    addToAchievement(game, achievement::helped, 1);
}

AFTER(11104) {
    // Each entry of MasterId is one member helped, so a reply with three of them adds 3 to both
    // the deed and the achievement.
    const auto members = static_cast<std::int64_t>(reply.get("MasterId").size());
    countDeed(game, Deed::help, members);
    addToAchievement(game, achievement::helped, members);
}

// Adds the amount, while the task's deed for the same action is counted once through the table of
// plain deeds.
AFTER(90102) {
    addToAchievement(game, achievement::recharged, reply.get("Amount").asInt64());
}
