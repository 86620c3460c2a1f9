#include <GLES2/gl2.h>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

/// The screens that every feature opens, each drawn for a while: their pictures are then all decoded, and those that
/// have been shown in the last minute are all held.
constexpr const char* overlays[] = {
    "mailbox.mailboxScene",
    "chat.chatScene",
    "bagShop.bagShopScene",
    "recharge.rechargeScene",
    "mainUi.vip.vipScene",
    "mainUi.roleInfo.roleInfoScene",
    "mainUi.resourceInfoScene",
    "mainUi.curseSkillScene",
    "disciple.discipleScene",
    "mission.missionScene",
    "uniqueSkill.uniqueSkillScene",
    "jianghuzhi.jianghuzhiScene",
    "activity.activityScene",
    "rank.rankScene",
    "homeMap.mainBuilding.mainBuildingScene",
    "homeMap.techBuilding.techBuildingScene",
    "homeMap.recruitBuilding.recruitBuildingScene",
    "homeMap.hospitalBuilding.hospitalScene",
    "homeMap.academyBuilding.academyBuildingScene",
    "homeMap.gateBuilding.gateScene",
};
constexpr const char* scenes_[] = {
    "worldMap.worldMapScene", "allianceMap.allianceMapScene", "innMap.innMapScene",
    "express.expressScene",   "pet.petBuildingScene",         "trials.trialsScene",
    "dungeon.dungeonScene",   "worldMap.worldBossScene",      "homeMap.homeMapScene",
};

void look(drive::Rig& rig) {
    rig.wait(1s);
    engine::draw();
    glFinish();
}

void everyScreen() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    look(rig);
    // Within the time that a picture is held after it was last shown.
    for (const char* name : scenes_) {
        scenes::gotoScene(std::string("scene.") + name);
        look(rig);
    }
    for (const char* overlay : overlays) {
        scenes::showOverlay(std::string("scene.") + overlay);
        look(rig);
        scenes::hideOverlay();
    }
    bench::report("Peak memory over every feature's screens", bench::peakMegabytes(), 400, "MB");
}

const bench::Case memoryCase{"game.everyScreen", everyScreen};

}  // namespace
