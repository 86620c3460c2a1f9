/*
 * Turns the alliance's pushes into changes of the runtime records, toasts and scene changes. The
 * listeners at the end bind each push to its handler. Membership news goes through
 * changeAuthState, which shows the notice and then branches on TextId to join, quit or change the
 * rank or flag. Help pushes shorten a running job's end time by the seconds that getHelpConfigData
 * works out from the settings, the alliance hall and the buffs.
 */
#include "game/alliance/model/alliancePushes.h"

#include <fmt/format.h>

#include <limits>

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/net/push.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/allianceView.h"
#include "game/common/model/show.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/runtimeLookups.h"

namespace allianceMod {
namespace {

using namespace runtime::data;

std::string fillNotice(std::string_view notice, const NewsDetails& details) {
    return common::fill(notice, {{"{short_name}", details.ShortName},
                                 {"{name}", details.Name},
                                 {"{nickname}", details.NickName},
                                 {"{auth_name}", details.AuthName}});
}

void join(const MembershipPush& push) {
    const NewsDetails& details = push.Parameter;
    // The records are filled before the scene changes at the end, so the alliance map opens on the
    // new membership.
    TbAllianceMember.AllianceId = details.AllianceId;
    TbAllianceMember.AuthLv = allianceRank::member;
    TbAllianceMember.MysteryReward.clear();
    TbAllianceMember.DamageRecord.clear();
    TbAllianceMember.JoinTime = serverClock::nowText();

    TbAlliance.FlagId = details.FlagId;
    TbAlliance.ShortName = details.ShortName;
    TbAlliance.Name = details.Name;
    TbAlliance.Stage = details.AllianceStage;
    TbAlliance.ReOffTime = details.ReOffTime;
    TbAlliance.LastReTime = details.LastReTime;

    // Membership ends the player's open applications, so the whole record is emptied, its count
    // included.
    TbAllianceApply = {};
    TbAllianceBuilding = details.AllianceBuilding;
    IsSignInAlliance = details.IsSignInAlliance;
    setJoinAllianceTime();

    activateSkillMod::updateSkillList(details.NewSkill);
    if (!push.BuffCache.empty()) buffMod::updateBuffCache(push.BuffCache);
    // The map opens only when the unorganized scene is the overlay shown; a player who is
    // elsewhere stays there.
    leaveOverlayScene(unorganizedScene.name, [] { show::changeMap(mapSceneName, {}); });
}

// Rewrites the end time in place. With a reduction of 600 seconds, a job with 1000 left ends 400
// from now, and one with 300 left ends now, because the remainder stops at 0.
void shorten(std::string& endTime) {
    const auto remaining =
        std::max<std::int64_t>(serverClock::secondsUntil(endTime) - getHelpConfigData().reduceSeconds, 0);
    endTime = common::secToDate(serverClock::now() + remaining);
}

std::string helpConstruction(const HelpedJob& job) {
    const auto row = buildingMod::getBuildingCfg(job.BuildingType);
    const std::string name = row ? row->Name : "";
    const auto building = buildingMod::getBuildingInfo(job.Position);
    // Without a building at that position there is nothing to shorten, and the toast names only
    // the type.
    if (!building) return name;
    shorten(building->UpgradeEndTime);
    // The job is worded by the level it leads to: a building at level 4 reads as level 5.
    return fmt::format("{}级{}", std::int64_t{building->Level} + 1, name);
}

std::string helpResearch(const HelpedJob& job) {
    // The end time and the name are looked up separately, so a tech that the player has no record
    // of is still named.
    if (const auto tech = logicMod::getTechInfo(job.TechId)) shorten(tech->UpgradeEndTime);
    const auto row = roleSkillMod::getSingleTechCfg(job.TechId);
    return row ? row->TechName : "";
}

/// Shortens the job, and words what it was.
std::string applyHelp(const HelpPush& push) {
    switch (push.HelpType) {
        case AllianceHelpType::construction:
            return "建造" + helpConstruction(push.HelpItem);
        case AllianceHelpType::research:
            return "研究" + helpResearch(push.HelpItem);
        case AllianceHelpType::cure:
            // An idle queue keeps its EndTime; shortening it would write the current time there.
            if (TbDiscipleCureQueue.isRunning()) shorten(TbDiscipleCureQueue.EndTime);
            return "治疗侍卫";
    }
    return {};
}

}  // namespace

// TextId picks both the notice and the change of state. News without a case of its own, such as
// founded or quit, shows its notice and changes nothing.
void changeAuthState(const MembershipPush& push) {
    const NewsDetails& details = push.Parameter;
    const auto row = getAllianceText(static_cast<int>(push.TextId));
    // A row that holds a notice shows it, even one of no words; a row without one shows nothing.
    if (row && row->ObjectNotice) show::message(fillNotice(*row->ObjectNotice, details));

    switch (push.TextId) {
        case News::joined:
            return join(push);
        case News::expelled:
        case News::dismissed:
            return quitAllianceDispose(push.BuffCache);
        case News::promoted:
        case News::demoted:
            TbAllianceMember.AuthLv = details.AuthLv;
            break;
        case News::madeLeader:
            TbAllianceMember.AuthLv = allianceRank::leader;
            break;
        case News::electionWon:
            // The election news alone does not make this player leader; the rank changes only when
            // IsLeader is 1.
            if (details.IsLeader == 1) TbAllianceMember.AuthLv = allianceRank::leader;
            break;
        case News::flagChanged:
            TbAlliance.FlagId = details.FlagId;
            // The news may come after the map has redrawn its bar for the change.
            updateAllianceMapTop();
            break;
        default:
            break;
    }
}

void afterAskedHelpful(const HelpPush& push) {
    // The message's text is built first, and applyHelp shortens the job while building it, so the
    // city refresh that follows finds the new end time.
    show::message(push.HelperName + "帮你" + applyHelp(push));
    show::refreshCity();
}

HelpConfig getHelpConfigData() {
    using getSettingMod::getEnvCfg;
    const auto hall = buildingMod::getBuildingInfo(buildingPos::allianceHall);
    // With no hall the level is 0, and with no row for the level the effects are default ones, so
    // the settings and the buff still count.
    const auto level = buildingMod::getTcBuildingLevel(buildingType::allianceHall, hall ? hall->Level : 0);
    const auto effects = level ? level->SpecialCfg : BuildingEffects{};
    return {.reduceSeconds = getEnvCfg("AllianceInitHelpReduceSecond", 0) + effects.ReduceSecondAdd +
                             buffMod::getBuffAddition("AllianceHelp").fixed,
            .helpLimit = getEnvCfg("AllianceInitHelpLimit", 0) + effects.HelpLimitAdd};
}

}  // namespace allianceMod

namespace {

void onMembership(const allianceMod::MembershipPush& push) {
    allianceMod::changeAuthState(push);
    // Follows changeAuthState, so the membership records are already filled when the view is
    // shown.
    if (push.TextId == allianceMod::News::joined) allianceView::showJoined();
}

void onAllianceStage(const allianceMod::StagePush& push) {
    activateSkillMod::updateSkillList(push.NewSkill);
    // A push without a stage leaves the stored one as it is.
    if (push.AllianceStage) runtime::data::TbAlliance.Stage = *push.AllianceStage;
    buffMod::updateBuffCache(push.BuffCache);
}

const net::Heard heard{[] {
    allianceMod::membership.listen(onMembership);
    allianceMod::helpArrived.listen(allianceMod::afterAskedHelpful);
    allianceMod::battleMail.listen([](const Value&) {
        // The count comes from the server, and may already be as large as it goes.
        auto& unread = runtime::ui.unreadBattleMailNum;
        if (unread < std::numeric_limits<int>::max()) ++unread;
    });
    allianceMod::stageReached.listen(onAllianceStage);
}};

}  // namespace
