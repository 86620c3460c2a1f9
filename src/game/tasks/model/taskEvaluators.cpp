/*
 * Decides whether a server reply moves a task forward, and by how much. A table ties each
 * evaluator number, the ST of a condition, to a counting function and to the actions whose replies
 * it reads. evaluatorsOf() turns that table round to find the evaluators for an action, and
 * evaluate() then runs one of them on the condition and the reply's context. The result is an
 * entry describing the progress, or nothing when the reply does not count.
 */
#include "game/tasks/model/taskEvaluators.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "game/alliance/model/actions.h"
#include "game/city/model/actions.h"
#include "game/common/model/loginData.h"
#include "game/role/model/actions.h"
#include "game/rules/buildingMod.h"
#include "game/services/model/actions.h"
#include "game/shop/model/actions.h"
#include "game/tasks/model/replyOutcome.h"
#include "game/trials/model/actions.h"
#include "game/world/model/actions.h"

namespace taskLogicMod {
namespace {

using namespace replyOutcome;
using loginMod::isPresent;
using taskMod::HookContext;
using Result = std::optional<ProgressEntry>;

// The entry is built before `counts` is looked at, so whatever its fields dereference has to be
// checked by the caller beforehand, as recruited() does with ProduceNum.
Result onceIf(bool counts, ProgressEntry entry = {}) {
    return counts ? Result(entry) : std::nullopt;
}

// The status is a template argument so that each variant keeps the plain signature that Evaluator
// stores.
template <int status>
Result withStatus(const TaskCondition&, const HookContext& context) {
    return onceIf(statusOf(context) == status);
}

constexpr auto accepted = withStatus<replyStatus::SUCCESS>;

// Level 1 means newly built, any other level means upgraded. The action checkUpgrade feeds both
// 101 and 102, and this test keeps one reply from counting for both: NowLevel 1 passes for 101
// only, NowLevel 5 for 102 only.
template <bool isConstruction>
Result buildingFinished(const TaskCondition& condition, const HookContext& context) {
    const Value& level = context.responseData["NowLevel"];
    if (!isPresent(level) || (level.asInt() == 1) != isConstruction) return {};
    // A condition without building types accepts any building. `ProgressEntry{}` is a result that
    // counts, whereas the bare `{}` above means no progress.
    if (!condition.BuildingType) return ProgressEntry{};

    // The building is found through the position in the request, and an unknown position counts
    // nothing.
    const auto building = buildingMod::getBuildingInfo(context.postData["Position"].asInt());
    if (!building) return {};
    return onceIf(std::ranges::count(*condition.BuildingType, building->BuildingType) > 0,
                  {.BuildingType = building->BuildingType});
}

// Counts the whole batch at once: a ProduceNum of 50 gives an ActCount of 50. A condition without
// a DiscipleType takes any batch, and the entry then carries no type either.
Result recruited(const TaskCondition& condition, const HookContext& context) {
    const auto& batch = context.otherData;
    if (!isPresent(context.responseData["WudaoLevel"]) || !batch.ProduceNum) return {};
    return onceIf(!condition.DiscipleType || condition.DiscipleType == batch.DiscipleType,
                  {.ActCount = *batch.ProduceNum, .DiscipleType = condition.DiscipleType});
}

Result cured(const TaskCondition&, const HookContext& context) {
    return onceIf(isPresent(context.responseData["CureDisciple"]));
}

// Type and id both have to match, and the entry carries the number gained, so three pieces count
// as three.
Result itemGained(const TaskCondition& condition, const HookContext& context) {
    const auto& gained = context.otherData.gainedItem;
    if (!gained || gained->Type != condition.ItemType || gained->Id != condition.ItemId) return {};
    return ProgressEntry{.ActCount = gained->Count, .ItemType = static_cast<int>(gained->Type), .ItemId = gained->Id};
}

/// The server's answer is not read: the request alone says which item was meant.
Result itemHandled(const TaskCondition& condition, const HookContext& context) {
    if (!condition.Item) return ProgressEntry{};
    // Type and id are compared as one pair: a condition listing {1, 5} and {2, 7} does not accept
    // {1, 7}.
    const std::array item{context.postData["ItemType"].asInt(), context.postData["ItemId"].asInt()};
    return onceIf(std::ranges::count(*condition.Item, item) > 0, {.ItemType = item[0], .ItemId = item[1]});
}

// Reads the target's kind from the request, not from the reply; 402 takes 0 and 403 takes 1.
template <int isResource>
Result spied(const TaskCondition&, const HookContext& context) {
    return onceIf(context.postData["IsResource"].toNumber() == isResource);
}

// The attack itself counts, so `defeated` is accepted beside the two captures, provided the reply
// has IsAtkPlayer.
Result playerAttacked(const TaskCondition&, const HookContext& context) {
    const int outcome = statusOf(context);
    return onceIf((outcome == cityTaken || outcome == defeated || outcome == mineTaken) &&
                  isPresent(context.responseData["IsAtkPlayer"]));
}

// The level is a minimum: a condition of 3 accepts a mine of level 4 but not 2. The entry records
// the level asked for, not the one reached.
Result mineReached(const TaskCondition& condition, const HookContext& context) {
    const auto& march = context.otherData;
    return onceIf(
        march.IsResource == enums::atkTargetType::RESOURCE && condition.ResLv && march.TargetLv >= condition.ResLv,
        {.ResLv = condition.ResLv});
}

// Takes the amount standing at the condition's ResType in the reply's list; a march not brought
// home, or a list without that place, counts nothing.
Result gathered(const TaskCondition& condition, const HookContext& context) {
    using Amounts = std::vector<std::optional<std::int64_t>>;
    const auto amount = nth(record::read<Amounts>(context.responseData["FightResNumList"]), condition.ResType.asInt());
    if (statusOf(context) != broughtHome || !amount) return {};
    return ProgressEntry{.ActCount = *amount, .ResType = condition.ResType.asInt()};
}

// Needs IsDynNpc to be 0 and a monster of at least the level asked for.
Result cultistSlain(const TaskCondition& condition, const HookContext& context) {
    return onceIf(statusOf(context) == monsterSlain && context.responseData["IsDynNpc"].toNumber() == 0 &&
                      condition.MonsterLv && context.otherData.TargetLv >= condition.MonsterLv,
                  {.MonsterLv = condition.MonsterLv});
}

Result researched(const TaskCondition&, const HookContext& context) {
    return onceIf(isPresent(context.responseData["NowLevel"]));
}

/// A speed-up within the free minutes leaves the ingots as they were.
Result spedUpWithIngots(const TaskCondition&, const HookContext& context) {
    // A reply without a balance counts as well. With 500 ingots before, 500 left does not count
    // and 480 does.
    const auto left = record::read<std::optional<std::int64_t>>(context.responseData["GameGold"]);
    return onceIf(!left || left != context.otherData.GameGold);
}

// MasterId may be a collection of ids or a single one: three ids count 3, a single value counts 1.
// An empty collection still gives an entry, with a count of 0.
Result helped(const TaskCondition&, const HookContext& context) {
    const Value& masters = context.responseData["MasterId"];
    const bool isList = masters.isList() || masters.isMap();
    return ProgressEntry{.ActCount = isList ? static_cast<std::int64_t>(masters.size()) : 1};
}

struct Evaluator {
    Result (*count)(const TaskCondition&, const HookContext&);
    std::vector<int> actions;
};

// One action may feed several evaluators. The arrival of a march serves 404, 405, 407, 411 and
// 805, each of which tests the outcome for itself.
const std::map<int, Evaluator> evaluators{
    {101, {buildingFinished<true>, {cityActions::checkUpgrade.id}}},
    {102,
     {buildingFinished<false>,
      {cityActions::finishWithIngots.id, cityActions::checkUpgrade.id, cityActions::speedUp.id}}},
    {201, {recruited, {servicesActions::collectRecruits.id}}},
    {202,
     {cured,
      {servicesActions::checkCure.id, servicesActions::finishCureWithIngots.id, servicesActions::speedUpCure.id}}},
    {301, {itemGained, {10405, 10406}}},
    {302, {itemHandled, {shopActions::useItem.id, shopActions::buyAndUseItem.id}}},  // used
    {303, {itemHandled, {shopActions::buyItem.id, shopActions::buyAndUseItem.id}}},  // bought
    {401, {accepted, {worldActions::addFavorite.id}}},                               // a bookmark
    {402, {spied<0>, {worldActions::spy.id}}},
    {403, {spied<1>, {worldActions::spy.id}}},
    {404, {playerAttacked, {worldActions::arrival.id}}},
    {405, {mineReached, {worldActions::arrival.id}}},
    {406, {gathered, {worldActions::homecoming.id}}},
    {407, {cultistSlain, {worldActions::arrival.id}}},
    {410, {accepted, {worldActions::explore.id}}},  // fog explored
    {411, {withStatus<visited>, {worldActions::arrival.id}}},
    {412, {accepted, {worldActions::repairTower.id}}},  // a watch tower repaired
    {501, {accepted, {10602}}},
    {511, {accepted, {10505}}},
    {601,
     {researched,
      {servicesActions::finishStudyWithIngots.id, servicesActions::checkStudy.id, servicesActions::speedUpStudy.id}}},
    {701, {accepted, {roleActions::useSkill.id, roleActions::curse.id}}},  // an active skill
    {702, {accepted, {cityActions::collectOnlineAward.id}}},               // the online award
    {703, {accepted, {shopActions::verifyOrder.id}}},                      // a recharge
    {704,
     {spedUpWithIngots,
      {cityActions::finishWithIngots.id, servicesActions::finishStudyWithIngots.id,
       servicesActions::finishRecruitWithIngots.id, servicesActions::finishCureWithIngots.id}}},
    {705, {accepted, {trialsActions::attack.id, trialsActions::sweep.id}}},  // a trial
    {801, {accepted, {allianceActions::marketBuy.id}}},
    {802, {accepted, {allianceActions::mysteryAttack.id}}},
    {803, {accepted, {allianceActions::donate.id}}},
    {804, {helped, {allianceActions::helpOne.id, allianceActions::helpAll.id}}},
    {805, {withStatus<garrisoned>, {worldActions::arrival.id}}},
};

}  // namespace

bool judgeInterFace(int actionId, int evaluator) {
    return std::ranges::count(evaluatorsOf(actionId), evaluator) > 0;
}

// Built from the table on the first call. The map is walked in ascending order, so the lists are
// sorted too: checkUpgrade gives 101, 102.
const std::vector<int>& evaluatorsOf(int actionId) {
    static const auto byAction = [] {
        std::unordered_map<int, std::vector<int>> table;
        for (const auto& [id, evaluator] : evaluators) {
            for (const int action : evaluator.actions) table[action].push_back(id);
        }
        return table;
    }();
    // A lasting empty list, because returning a reference to a temporary would dangle.
    static const std::vector<int> none;
    const auto found = byAction.find(actionId);
    return found != byAction.end() ? found->second : none;
}

// Throws std::out_of_range when ST is not in the table. It does not check that the reply's action
// belongs to the evaluator; judgeInterFace() answers that.
std::optional<ProgressEntry> evaluate(const TaskCondition& condition, const HookContext& context) {
    return evaluators.at(condition.ST).count(condition, context);
}

}  // namespace taskLogicMod
