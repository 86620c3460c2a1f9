#include "game/hud/pushHandlers.h"

#include <limits>

#include "core/net/pushMod.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/alliancePushes.h"
#include "game/common/refreshRedPointMod.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/worldBossPushes.h"
#include "game/dungeon/screens/worldBossUi.h"
#include "game/hud/mainUiMod.h"
#include "game/hud/model/marchPushes.h"
#include "game/hud/screens/curseScreen.h"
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

struct TilePush {
    int X = 0;
    int Y = 0;
};
RECORD(TilePush, X, Y)

struct MailPush : MailAbstract {
    std::optional<int> Unread;
};
RECORD_EXTENDS(MailPush, MailAbstract, Unread)

struct StagePush {
    SkillUpdate NewSkill;
    std::optional<int> AllianceStage;
    BuffMap BuffCache;
};
RECORD(StagePush, NewSkill, AllianceStage, BuffCache)

struct TitlePush {
    int GetFlag = -1;
    int TitleId = 0;
};
RECORD(TitlePush, GetFlag, TitleId)

struct ChampionPush {
    std::optional<std::string> Name;
    std::optional<int> Region;
};
RECORD(ChampionPush, Name, Region)

void onCityAppeared(const areaRows::Player& city) {
    worldMapLogicMod::addNewPointData({.PlayerData = {city}});
    worldMapLogicMod::addMapElement(city.X, city.Y);
}

void onCursed(const marchPushes::Curse& curse) {
    marchPushes::onCursed(curse);
    refreshRedPointMod::reflashAllRedBall();
    showCurseScreen(curse.BattleShortReport);
}

void onMail(const MailPush& mail) {
    mailScene::updateListDataInfo(mail);
    if (mail.Unread) runtime::mail.unreadNum = *mail.Unread;
    refreshRedPointMod::reflashAllRedBall();
}

void onMembership(const allianceMod::MembershipPush& push) {
    allianceMod::changeAuthState(push);
    if (push.TextId == allianceMod::News::joined) mainUiMod::updateEnterAllianceIcon(true);
}

void onAllianceStage(const StagePush& push) {
    activateSkillMod::updateSkillList(push.NewSkill);
    if (push.AllianceStage) runtime::data::TbAlliance.Stage = *push.AllianceStage;
    buffMod::updateBuffCache(push.BuffCache);
}

void onChampion(const ChampionPush& push) {
    using namespace runtime::data;
    if (BeWorshipName.empty()) CanWorship = 1;
    if (push.Name) BeWorshipName = *push.Name;
    if (push.Region) BeWorshipRegion = push.Region;
}

void onChallenged(const worldBossMod::ChallengePush& push) {
    worldBossMod::beChallengedWithPlayer(push);
    worldBossUi::shwoBeChallengedResult(push);
}

using pushMod::addPushListener;

template <class Payload>
void route(int pushId, void (*handler)(const Payload&)) {
    addPushListener<Payload>(pushId, handler);
}

// 10101 to 10106, 10303, 10311 and 10701 are also actions, whose declarations say so; a push shares only the id.
void listenToWorld() {
    route(10101, marchPushes::onMarchTowardPlayer);
    route(10102, marchPushes::onMarchSeen);
    addPushListener<TilePush>(10103, [](const auto& tile) { worldMapLogicMod::removePoint(tile.X, tile.Y); });
    route(10104, onCityAppeared);
    route(10105, marchPushes::onGarrisonLeft);
    route(10106, rtUtils::fightRecord::handleAfterDefendFight);
    route(10111, gateMod::changeCityStatusPush);
    route(10901, onCursed);
}

void listenToAlliance() {
    route(10301, onMembership);
    route(10303, allianceMod::afterAskedHelpful);
    addPushListener(10311, [](const Value&) {
        // The count comes from the server, and may already be as large as it goes.
        auto& unread = runtime::ui.unreadBattleMailNum;
        if (unread < std::numeric_limits<int>::max()) ++unread;
    });
    route(10331, onAllianceStage);
}

void listenToWorldBoss() {
    using namespace worldBossMod;
    addPushListener<HealthPush>(13001, [](const auto& push) { updateWorldBossLife(push.WorldBossHealth); });
    addPushListener<ActivityPush>(13002, [](const auto& push) { handleAfterActivityUpdate(push, true); });
    addPushListener<ActivityPush>(13003, [](const auto& push) { handleAfterActivityUpdate(push); });
    route(13004, onChallenged);
    addPushListener<ActivityEndPush>(13005, [](const auto& push) { deleteBossActivity(push.ActivityId); });
    route(13006, handleBossFightChange);
}

}  // namespace

void createGlobalPushListener() {
    listenToWorld();
    listenToAlliance();
    listenToWorldBoss();
    route(10201, onMail);
    route(10401, dungeonMod::finishDungeon);
    addPushListener<noticeMod::NoticeData>(10701, noticeMod::addNoticeData);
    route(11001, expressMod::handleNoticePush);
    addPushListener<TitlePush>(11101, [](const auto& push) { titleMod::updateCurTitle(push.GetFlag, push.TitleId); });
    route(12011, onChampion);
}

}  // namespace hud
