/*
 * Fetches the list of raiders and sends a curse against one of them. The reply sets the skill's
 * new cooling end, files the battle report if there is one, and then reaches the caller's
 * callback.
 */
#include "game/role/model/curse.h"

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/role/model/actions.h"
#include "game/role/model/activateSkillMod.h"

// An attack 3600 s ago leaves 3600 s less than a day, 82800 s.
std::int64_t Raider::secondsLeft() const {
    constexpr std::int64_t grudgeSeconds = 86400;
    return common::dateToSec(AttackTime) + grudgeSeconds - serverClock::now();
}

namespace activateSkillMod {
namespace {

// Marks the report as unread and as the lord's own attack before it is inserted; the badges are
// refreshed afterwards so that they can count it.
void fileReport(ReportEntry report) {
    report.HasRead = 0;
    report.IsAttacker = 1;
    report.ReportTime = serverClock::nowText();
    rtUtils::report::insertNewAllReport(std::move(report));
    show::badges();
}

}  // namespace

void requestRaiders(std::function<void(const std::vector<Raider>&)> callback) {
    roleActions::raiders.send({}, [callback](const roleActions::RaidersReply& reply) { callback(reply.AttackerList); });
}

// An empty target is dropped silently, while a missing or cooling skill shows a message. In none
// of these cases does the callback run.
void useCurseSkill(const std::string& targetRid, std::function<void(const CurseReply&)> callback) {
    if (targetRid.empty()) return;
    const auto skill = getCurseSkillInfo();
    if (!skill) return show::message("尚未拥有诅咒技能。");
    if (skill->isCooling()) return show::message("诅咒技能正在冷却中。");

    roleActions::curse.send({.TargetRid = targetRid}, [skill, callback](const CurseReply& reply) {
        skill->CoolingEndTime = reply.CoolingEndTime;
        if (reply.BattleShortReport) fileReport(*reply.BattleShortReport);
        if (callback) callback(reply);
    });
}

}  // namespace activateSkillMod
