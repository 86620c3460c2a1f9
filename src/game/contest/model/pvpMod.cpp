/*
 * Holds the client's state of the current contest in one `contest` record, which the setters fill,
 * the getters read and `cleanSave` empties as a whole. Changes to the role status are merged field
 * by field and put into range only when read. The chosen kind also decides how `ifOwnMember`
 * recognises the player's side: by alliance in the hegemony, by server in the expedition.
 */
#include "game/contest/model/pvpMod.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/crossRealmMod.h"
#include "platform/scene.h"

namespace pvpMod {
namespace {

constexpr int richManorEvent = 4;
constexpr int corruptManorEvent = 5;
constexpr int mightyManorEvent = 6;
constexpr double corruptIncome = 0.5;

struct Contest {
    ContestKind kind = ContestKind::hegemony;
    std::optional<WireId> activityId;
    std::optional<ContestStatus> status;
    std::string endTime;
    std::optional<int> banditId;
    Formation lineUp;
    ContestRoleStatus role;
};

Contest contest;
// Kept outside `contest`, so `cleanSave` does not reset it.
bool isQuickAttack = true;
// Exists only so that its initialiser registers `cleanSave`; nothing reads the value.
[[maybe_unused]] const bool contestResets = runtime::onRoleChange(cleanSave);

template <class T>
void takeIfPresent(std::optional<T>& target, const std::optional<T>& change) {
    if (change) target = change;
}

}  // namespace

void setPvpType(ContestKind kind) {
    contest.kind = kind;
}

ContestKind getPvpType() {
    return contest.kind;
}

void setActivityId(std::optional<WireId> id) {
    contest.activityId = std::move(id);
}

const std::optional<WireId>& getActivityId() {
    return contest.activityId;
}

void setActivityStatus(std::optional<ContestStatus> status) {
    contest.status = status;
}

std::optional<ContestStatus> getActivityStatus() {
    return contest.status;
}

void setEndTime(std::string time) {
    contest.endTime = std::move(time);
}

const std::string& getEndTime() {
    return contest.endTime;
}

void setAtkMonsterId(std::optional<int> id) {
    contest.banditId = id;
}

std::optional<int> getAtkMonsterId() {
    return contest.banditId;
}

void setIfQuickAct(bool isQuick) {
    isQuickAttack = isQuick;
}

bool getIfQuickAct() {
    return isQuickAttack;
}

void setDisciple(Formation lineUp) {
    contest.lineUp = std::move(lineUp);
}

const Formation& getDisciple() {
    return contest.lineUp;
}

// The order of the slots does not matter.
bool ifSameDisciple(const Formation& lineUp) {
    // As many slots, and each saved one matched by some slot of the other.
    if (lineUp.size() != contest.lineUp.size()) return false;
    return std::ranges::all_of(contest.lineUp, [&lineUp](const FormationSlot& saved) {
        return std::ranges::find(lineUp, saved) != lineUp.end();
    });
}

// A field absent from `changes` keeps its stored value, so a change that brings only
// `HomeDisciple` leaves the scores alone. Leaving a manor must therefore arrive as `Occupy` 0, not
// as an absent field. A field added to the record needs its own line here, or its changes are
// dropped.
void setPvpRoleData(const ContestRoleStatus& changes) {
    auto& role = contest.role;
    takeIfPresent(role.IsAffirm, changes.IsAffirm);
    takeIfPresent(role.Occupy, changes.Occupy);
    takeIfPresent(role.ManorDisciple, changes.ManorDisciple);
    takeIfPresent(role.HomeDisciple, changes.HomeDisciple);
    takeIfPresent(role.CurrentScore, changes.CurrentScore);
    takeIfPresent(role.LastScore, changes.LastScore);
    takeIfPresent(role.NextAttackTime, changes.NextAttackTime);
    takeIfPresent(role.NextRaidTime, changes.NextRaidTime);
    takeIfPresent(role.RaidTimes, changes.RaidTimes);
}

// Works on a copy, so the stored status stays as it was received.
ContestRoleStatus getPvpRoleData() {
    auto role = contest.role;
    // No score is below 0, so that the points of a holding (the current score less the last) never overflow.
    const auto score = std::max<std::int64_t>(role.CurrentScore.value_or(0), 0);
    role.CurrentScore = score;
    // A missing last score reads as the current one, which makes the holding's points 0. With a
    // current score of 100, a last score of 150 becomes 100, so the difference is never negative.
    role.LastScore = std::clamp<std::int64_t>(role.LastScore.value_or(score), 0, score);
    return role;
}

void cleanSave() {
    // This also puts the kind back to the hegemony.
    contest = {};
}

Shared<scenes::Scene> getPvpScene() {
    return scenes::currentName() == sceneName ? scenes::current() : nullptr;
}

Ref<const ManorRow> getPvpManorCfg(int id) {
    return backEnd().manors.find(&ManorRow::Id, id);
}

std::optional<Point> getSelfManorPos() {
    // Manor ids start at 1, so 0, for no manor held, finds no row and gives no position.
    const auto manor = getPvpManorCfg(contest.role.Occupy.value_or(0));
    if (!manor) return {};
    return Point{manor->X, manor->Y};
}

bool ifSelf(const std::string& roleId) {
    return roleId == runtime::getRoleGuid();
}

bool ifOwnMember(const ManorExtra& extra, bool ifLine) {
    if (contest.kind == ContestKind::hegemony) {
        // A line of attack belongs to the attacker, so his id is preferred when the record names
        // one; otherwise the holder's is used.
        const auto& allianceId = ifLine && extra.AttackerAid ? extra.AttackerAid : extra.AllianceId;
        return allianceId && allianceId == allianceMod::getAllianceInfo();
    }
    const auto serverId = ifLine && extra.AttackerSid ? extra.AttackerSid : extra.ServerId;
    // An absent id must be ruled out first: two empty optionals compare equal, and a manor without
    // a server could pass for the player's own.
    return serverId && serverId == crossRealmMod::ownServer();
}

std::optional<int> buffToEventType(const ManorBuff& buff) {
    // An income factor takes precedence when both parts are present. A factor of 0.5 gives event 5
    // and any other gives 4; the exact comparison works because 0.5 has an exact binary form.
    if (buff.Score) return buff.Score == corruptIncome ? corruptManorEvent : richManorEvent;
    if (buff.Attack) return mightyManorEvent;
    return {};
}

double getRaidAddAttack() {
    return getSettingMod::getEnvCfg(backEnd().raidBonusSetting, 0.0);
}

Point getPvpMonsterCoordinate(int coordinate) {
    constexpr int perRow = 10000;
    // The quotient is x and the remainder y: 120034 becomes (12, 34).
    return {double(coordinate / perRow), double(coordinate % perRow)};
}

void cleanMonster(std::vector<BanditMark>& marks, int id) {
    const auto mark = std::ranges::find(marks, id, &BanditMark::id);
    if (mark == marks.end()) return;
    // The group is taken off the map while the mark still exists, because erasing it invalidates
    // `mark`. An id without a mark changes nothing.
    if (mark->group) mark->group->removeSelf();
    marks.erase(mark);
}

}  // namespace pvpMod
