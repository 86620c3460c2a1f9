#include "game/hud/pushHandlers.h"

#include <limits>

#include "core/net/push.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/alliancePushes.h"
#include "game/common/refreshRedPointMod.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/worldBossPushes.h"
#include "game/dungeon/sceneNames.h"
#include "game/hud/mainUiMod.h"
#include "game/hud/model/marchPushes.h"
#include "game/hud/model/serverNotices.h"
#include "game/hud/sceneNames.h"
#include "game/inn/model/expressMod.h"
#include "game/mail/model/mailRecords.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/titleMod.h"
#include "game/services/model/gateMod.h"
#include "game/world/model/areaData.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"
#include "ui/widgets/noticeMod.h"

namespace hud {
namespace {

void onCityAppeared(const areaRows::Player& city) {
    worldMapLogicMod::addNewPointData({.PlayerData = {city}});
    worldMapLogicMod::addMapElement(city.X, city.Y);
}

void onCursed(const marchPushes::Curse& curse) {
    marchPushes::onCursed(curse);
    refreshRedPointMod::reflashAllRedBall();
    showCurseScreen(curse.BattleShortReport);
}

void onMail(const mailScene::MailPush& mail) {
    mailScene::updateListDataInfo(mail);
    if (mail.Unread) runtime::mail.unreadNum = *mail.Unread;
}

void onMembership(const allianceMod::MembershipPush& push) {
    allianceMod::changeAuthState(push);
    if (push.TextId == allianceMod::News::joined) mainUiMod::updateEnterAllianceIcon(true);
}

void onAllianceStage(const allianceMod::StagePush& push) {
    activateSkillMod::updateSkillList(push.NewSkill);
    if (push.AllianceStage) runtime::data::TbAlliance.Stage = *push.AllianceStage;
    buffMod::updateBuffCache(push.BuffCache);
}

void onChampion(const expressMod::ChampionPush& push) {
    using namespace runtime::data;
    if (BeWorshipName.empty()) CanWorship = 1;
    if (push.Name) BeWorshipName = *push.Name;
    if (push.Region) BeWorshipRegion = push.Region;
}

void onChallenged(const worldBossMod::ChallengePush& push) {
    worldBossMod::beChallengedWithPlayer(push);
    worldBossUi::shwoBeChallengedResult(push);
}

void onNotice(const serverNotices::NoticePush& push) {
    noticeMod::addNoticeData({.ContentList = push.ContentList,
                              .ColorList = push.ColorList,
                              .PlayTime = push.PlayTime,
                              .Priority = push.Priority});
}

void listenToWorld() {
    marchPushes::marchTowardPlayer.listen(marchPushes::onMarchTowardPlayer);
    marchPushes::marchSeen.listen(marchPushes::onMarchSeen);
    areaPushes::pointRemoved.listen([](const auto& tile) { worldMapLogicMod::removePoint(tile.X, tile.Y); });
    areaPushes::cityAppeared.listen(onCityAppeared);
    marchPushes::garrisonLeft.listen(marchPushes::onGarrisonLeft);
    rtUtils::fightRecord::garrisonFought.listen(rtUtils::fightRecord::handleAfterDefendFight);
    gateMod::cityStatus.listen(gateMod::changeCityStatusPush);
    marchPushes::cursed.listen(onCursed);
}

void listenToAlliance() {
    allianceMod::membership.listen(onMembership);
    allianceMod::helpArrived.listen(allianceMod::afterAskedHelpful);
    allianceMod::battleMail.listen([](const Value&) {
        // The count comes from the server, and may already be as large as it goes.
        auto& unread = runtime::ui.unreadBattleMailNum;
        if (unread < std::numeric_limits<int>::max()) ++unread;
    });
    allianceMod::stageReached.listen(onAllianceStage);
}

void listenToWorldBoss() {
    using namespace worldBossMod;
    bossHealth.listen([](const auto& push) { updateWorldBossLife(push.WorldBossHealth); });
    bossOpened.listen([](const auto& push) { handleAfterActivityUpdate(push, true); });
    bossChanged.listen([](const auto& push) { handleAfterActivityUpdate(push); });
    bossChallenged.listen(onChallenged);
    bossEnded.listen([](const auto& push) { deleteBossActivity(push.ActivityId); });
    bossFightChanged.listen(handleBossFightChange);
}

}  // namespace

void createGlobalPushListener() {
    listenToWorld();
    listenToAlliance();
    listenToWorldBoss();
    mailScene::mailArrived.listen(onMail);
    dungeonMod::dungeonFinished.listen(dungeonMod::finishDungeon);
    serverNotices::announced.listen(onNotice);
    expressMod::escortNotice.listen(expressMod::handleNoticePush);
    titleMod::titleChanged.listen([](const auto& push) { titleMod::updateCurTitle(push.GetFlag, push.TitleId); });
    expressMod::championCrowned.listen(onChampion);
}

}  // namespace hud
