/*
 * Keeps the state of the one open dungeon instance in a single object of this file, which the
 * functions below read and change. initDungeonRuntime replaces that object as a whole and must
 * come before saveSelfDungeonData, which adds the own stronghold and its guards. From then on
 * marches, reports and casualty figures are updated piece by piece, while updateDiscipleTotal
 * works out the guards anew from the stronghold and the marches. A change of role empties
 * everything.
 */
#include "game/dungeon/model/dungeonMod.h"

#include <algorithm>
#include <limits>

#include "core/common/dates.h"
#include "core/net/push.h"
#include "core/runtime/roleData.h"
#include "core/runtime/serverClock.h"

namespace dungeonMod {
namespace {

/// How long ago the fire of a stronghold that does not burn is said to have ended.
constexpr int secondsSinceFire = 10;

// One kind of report with its paging state. `total` can be larger than the number of rows held,
// since it also covers pages that have not been fetched.
template <class Report>
struct ReportList {
    Rows<Report> reports;
    bool isFetched = false;
    int total = 0;
};

// The default of each member is the state without an instance. Assigning a fresh value is
// therefore a full reset, and a new member needs a default that means "nothing open".
struct DungeonRuntime {
    WireId dungeonId;
    Rows<DungeonMarch> dungeonFightRecord;
    Rows<DungeonNpcMarch> dungeonEnemyFightRecord;
    Rows<DungeonNpcMarch> dungeonFriendFightRecord;
    ReportList<DungeonFightReport> fightReport;
    ReportList<DungeonSpyReport> spyReport;
    std::int64_t friendArmyRestNum = 0;
    std::int64_t enemyArmyRestNum = 0;
    std::string dungeonStartTime;
    std::string dungeonEndTime;
    int outArmyNum = 0;
    DungeonConditions winCdt;
    int haveUnread = 0;
    int selfFlagId = 0;
    int enemyFlagId = 0;
    bool isLocal = false;
    bool isFinished = false;
    DungeonNpc selfData;
    Rows<Disciple> troops;
};

DungeonRuntime instance;
// Registers the reset while the program starts; the variable exists only so that the call can
// stand at namespace scope.
[[maybe_unused]] const bool instanceResets = runtime::onRoleChange(cleanDungeonRuntime);

// Compares the arrival times as seconds. Of two marches that arrive in the same second the one
// earlier in the list wins, and an empty list gives null.
Row<DungeonNpcMarch> earliest(const Rows<DungeonNpcMarch>& marches) {
    const auto first = std::ranges::min_element(marches, {}, [](const auto& it) { return common::dateToSec(it->ET); });
    return first == marches.end() ? nullptr : *first;
}

void removeFirst(Rows<DungeonNpcMarch>& marches, const std::string& id) {
    std::erase(marches, findRow(marches, &DungeonNpcMarch::Id, id));
}

/// A fresh report counts towards the server's total too, so that the oldest fetched page stays reachable.
template <class Report>
bool insertReport(ReportList<Report>& list, Report report, bool isNew) {
    // The check for a held report comes before any counting, so a report that was pushed and later
    // fetched with a page changes nothing the second time. With a total of 7, a new report makes
    // it 8, and the same id again returns true and leaves it at 8.
    auto& reports = list.reports;
    if (findRow(reports, &Report::Id, report.Id)) return true;
    if (isNew) {
        instance.haveUnread = 1;
        // The total stops at the largest int, because adding one more would overflow.
        if (list.total < std::numeric_limits<int>::max()) ++list.total;
    }
    // Fetched reports are appended in the order in which they come, so the list stays newest first
    // only if the caller inserts a page from its newest report to its oldest.
    reports.insert(isNew ? reports.begin() : reports.end(), makeRow(std::move(report)));
    return false;
}

}  // namespace

// Members that are not named here, such as the finish flag, both report lists and the guards, go
// back to their defaults, so nothing of an earlier instance remains. A missing rest number is
// replaced by the side's total: a total of 500 without a rest gives 500, while a rest that was
// sent as 0 stays 0.
void initDungeonRuntime(const DungeonReply& reply) {
    instance = {.dungeonId = reply.DungeonId,
                .dungeonFightRecord = reply.FightRecordList,
                .dungeonEnemyFightRecord = reply.DungeonEnemyFightRecord,
                .dungeonFriendFightRecord = reply.DungeonFriendFightRecord,
                .friendArmyRestNum = reply.FriendArmyRestNum.value_or(reply.FriendArmyTotalNum),
                .enemyArmyRestNum = reply.EnemyArmyRestNum.value_or(reply.EnemyArmyTotalNum),
                .dungeonStartTime = reply.DungeonStartTime,
                .dungeonEndTime = reply.DungeonEndTime,
                .outArmyNum = reply.OutArmyNum,
                .winCdt = reply.WinCdt.Condition,
                .haveUnread = reply.HaveUnread,
                .selfFlagId = reply.SelfFlagId,
                .enemyFlagId = reply.EmemyFlagId,
                .isLocal = reply.IsLocal};
    // Spies join the attacks in one list, so a lookup by id finds either; their status tells them
    // apart.
    std::ranges::copy(reply.SpyRecordList, std::back_inserter(instance.dungeonFightRecord));
}

// References from the getters stay valid, as the object is assigned and not replaced, but
// iterators and pointers into its lists do not.
void cleanDungeonRuntime() {
    instance = {};
}

const WireId& getDungeonId() {
    return instance.dungeonId;
}

const std::string& getDungeonStartTime() {
    return instance.dungeonStartTime;
}

const std::string& getDungeonEndTime() {
    return instance.dungeonEndTime;
}

int getOutArmyNum() {
    return instance.outArmyNum;
}

const DungeonConditions& getDungeonWinCdt() {
    return instance.winCdt;
}

int getDungeonFlagId(Side side) {
    return side == Side::self ? instance.selfFlagId : instance.enemyFlagId;
}

bool checkIsLocalDungeon() {
    return instance.isLocal;
}

bool checkDungeonIsFinish() {
    return instance.isFinished;
}

// There is no way back through this function: the flag falls only when the instance is initialised
// again or cleaned.
void setDungeonPhaseFinish() {
    instance.isFinished = true;
}

std::string getDungeonTypeName(int type) {
    return type == 1 ? "进攻战" : "";
}

std::string getDungeonInfo(std::string_view conditionName) {
    // The keys are views of string literals, which live as long as the program.
    static const std::map<std::string_view, std::string> texts{{"Durability", "耐久度"},
                                                               {"KillArmyNum", "击杀%d名敌方侍卫"},
                                                               {"DefendCount", "防守次数"},
                                                               {"RestDiscipleNum", "剩余侍卫数量"}};
    const auto found = texts.find(conditionName);
    return found == texts.end() ? "" : found->second;
}

// Builds the list of guards from scratch, one row for each type. Rows taken from the list before
// this call are no longer part of it.
void saveSelfDungeonData(const DungeonNpc& stronghold) {
    instance.selfData = stronghold;
    if (stronghold.FireEndTime.empty()) {
        // Code that compares the end of the fire with the server's clock then finds it in the
        // past: at second 1000 it is the date of second 990.
        instance.selfData.FireEndTime = common::secToDate(serverClock::now() - secondsSinceFire);
    }
    instance.troops.clear();
    for (const auto& [type, number] : stronghold.DiscipleData) {
        // Both numbers start with the guards at home; those on the march enter `Total` only
        // through updateDiscipleTotal.
        instance.troops.push_back(makeRow<Disciple>({.DiscipleType = type, .Count = number, .Total = number}));
    }
}

const WireId& getSelfDungeonNpcId() {
    return instance.selfData.Id;
}

std::pair<int, int> getSelfDungeonNpcPos() {
    return {instance.selfData.X, instance.selfData.Y};
}

const std::string& getSelfFireEndTime() {
    return instance.selfData.FireEndTime;
}

std::int64_t getDungeonLeadership() {
    return instance.selfData.Leadership;
}

Rows<Disciple> getSelfDiscipleData() {
    return instance.troops;
}

Row<Disciple> getDungeonDiscipleInfo(int discipleType) {
    return findRow(instance.troops, &Disciple::DiscipleType, discipleType);
}

void updateDiscipleTotal() {
    // Starting again from `Count` lets this run as often as needed without adding a march twice.
    // With 100 guards of a type at home and one march that has 40 and 10 of them in two slots, the
    // total is 150.
    for (const auto& troop : instance.troops) troop->Total = troop->Count;
    for (const auto& march : instance.dungeonFightRecord) {
        for (int slot = 1; slot <= formationSlots; ++slot) {
            // Slots count from 1 here. A slot whose type has no row among the guards is skipped.
            const auto troop = getDungeonDiscipleInfo(nth(march->ArmyTypeList, slot));
            if (troop) troop->Total = addGuards(troop->Total, nth(march->ArmyNumList, slot));
        }
    }
}

std::int64_t addGuards(std::int64_t number, std::int64_t more) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(number, more, &sum)) return sum;
    // A sum can only leave the range in the direction of `more`, so its sign picks the end: the
    // maximum plus 1 stays the maximum, the minimum plus -1 stays the minimum.
    return more < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t getSelfDeadArmyNum() {
    return instance.selfData.DeadArmyNum;
}

void updateSelfDeadArmyNum(std::int64_t number) {
    instance.selfData.DeadArmyNum = number;
}

std::int64_t getFriendArmyRestNum() {
    return instance.friendArmyRestNum;
}

void updateFriendArmyRestNum(std::int64_t number) {
    instance.friendArmyRestNum = number;
}

std::int64_t getEnemyArmyRestNum() {
    return instance.enemyArmyRestNum;
}

void updateEnemyArmyRestNum(std::int64_t number) {
    instance.enemyArmyRestNum = number;
}

// The list is handed out for changing, and the settlement erases finished marches through it.
Rows<DungeonMarch>& getDungeonFightRecord() {
    return instance.dungeonFightRecord;
}

Row<DungeonMarch> getDungeonFightRecordById(const WireId& id) {
    return findRow(instance.dungeonFightRecord, &DungeonMarch::Id, id);
}

void addNewDungeonFightRecord(DungeonMarch march) {
    instance.dungeonFightRecord.push_back(makeRow(std::move(march)));
}

Rows<DungeonNpcMarch>& getDungeonEnemyFightRecord() {
    return instance.dungeonEnemyFightRecord;
}

Rows<DungeonNpcMarch>& getDungeonFriendFightRecord() {
    return instance.dungeonFriendFightRecord;
}

Row<DungeonNpcMarch> getDungeonRecentEenmyFight() {
    return earliest(instance.dungeonEnemyFightRecord);
}

Row<DungeonNpcMarch> getDungeonRecentFriendFight() {
    return earliest(instance.dungeonFriendFightRecord);
}

void removeEnemyFightWithId(const std::string& id) {
    removeFirst(instance.dungeonEnemyFightRecord, id);
}

void removeFriendFightWithId(const std::string& id) {
    removeFirst(instance.dungeonFriendFightRecord, id);
}

const Rows<DungeonFightReport>& getDungeonFightReportList() {
    return instance.fightReport.reports;
}

const Rows<DungeonSpyReport>& getDungeonSpyReportList() {
    return instance.spyReport.reports;
}

bool insertNewDungeonFightReport(DungeonFightReport report, bool isNew) {
    return insertReport(instance.fightReport, std::move(report), isNew);
}

bool insertNewDungeonSpyReport(DungeonSpyReport report, bool isNew) {
    return insertReport(instance.spyReport, std::move(report), isNew);
}

bool getHasGetFightReport() {
    return instance.fightReport.isFetched;
}

void setHasGetFightReport(bool isFetched) {
    instance.fightReport.isFetched = isFetched;
}

bool getHasGetSpyReport() {
    return instance.spyReport.isFetched;
}

void setHasGetSpyReport(bool isFetched) {
    instance.spyReport.isFetched = isFetched;
}

int getFightReportNum() {
    return instance.fightReport.total;
}

// Replaces the count, including whatever insertReport has added to it.
void setFightReportNum(int number) {
    instance.fightReport.total = number;
}

int getSpyReportNum() {
    return instance.spyReport.total;
}

void setSpyReportNum(int number) {
    instance.spyReport.total = number;
}

// One mark serves both kinds: a new fight report and a new spy report set it alike.
int getReportHaveUnread() {
    return instance.haveUnread;
}

void setReportHaveUnread(int haveUnread) {
    instance.haveUnread = haveUnread;
}

}  // namespace dungeonMod

namespace {

const net::Heard heard{[] { dungeonMod::dungeonFinished.listen(dungeonMod::finishDungeon); }};

}  // namespace
