/*
 * Connects the pushes of marches, curses and notices to their handlers. Most go straight to
 * `marchPushes`; the curse and the notice pass through small functions here that also reach the
 * UI.
 */
#include "game/hud/pushHandlers.h"

#include "core/net/push.h"
#include "game/hud/model/marchPushes.h"
#include "game/hud/model/serverNotices.h"
#include "game/hud/sceneNames.h"
#include "ui/widgets/noticeMod.h"

namespace hud {
namespace {

// The badges take the new report in at their next count, which opening it makes.
void onCursed(const marchPushes::Curse& curse) {
    // The model takes the curse in before the screen offers its report, because opening the report
    // looks its entry up by id.
    marchPushes::onCursed(curse);
    showCurseScreen(curse.BattleShortReport);
}

void onNotice(const serverNotices::NoticePush& push) {
    noticeMod::addNoticeData({.ContentList = push.ContentList,
                              .ColorList = push.ColorList,
                              .PlayTime = push.PlayTime,
                              .Priority = push.Priority});
}

}  // namespace

void createGlobalPushListener() {
    marchPushes::marchTowardPlayer.listen(marchPushes::onMarchTowardPlayer);
    marchPushes::marchSeen.listen(marchPushes::onMarchSeen);
    marchPushes::garrisonLeft.listen(marchPushes::onGarrisonLeft);
    marchPushes::cursed.listen(onCursed);
    serverNotices::announced.listen(onNotice);
    net::listenToAll();
}

}  // namespace hud
