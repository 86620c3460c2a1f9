#include "core/event/eventManager.h"
#include "core/globals.h"
#include "core/groupUpdateTask.h"
#include "core/net/dataNetMod.h"
#include "core/net/pushMod.h"
#include "core/runtime/runtime.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/modManager.h"
#include "game/login/sceneNames.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"
#include "game/world/model/favoriteRecords.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace loginMod {
namespace {

void forgetSession() {
    // Requests of this login may still be under way while the next account is being chosen.
    ++LOGINCOUNT;
    runtime::afterLoginSecond = 0;
    runtime::alreadyLogin = false;
    runtime::sessionId.clear();
    runtime::httpUrl.clear();
    runtime::ui.hasLoadPlayerData = false;
}

void emptyCaches() {
    using namespace runtime::data;
    runtime::worldMap = {};
    TbFavorite.clear();
    runtime::longmenCache = {};

    runtime::ui.reportListIsGet = false;
    runtime::report = {};
    TbAllReport.clear();
    TbSpyReport.clear();
    TbBattleReport.clear();
    TbReturnReport.clear();
    TbCollectReport.clear();
    TbMonsterReport.clear();

    runtime::ui.mailListIsGet = false;
    runtime::mail = {};
    TbAllMail.clear();
}

}  // namespace

void handleLogout() {
    pushMod::clean();
    eventManager::clean();
    modManager::clean();
    timer::cancelAll();
    forgetSession();
    emptyCaches();
    groupUpdateTask::removeAllUiElement();
    globalGroup()->removeChildren();
}

void relogin() {
    handleLogout();
    scenes::gotoScene(loginScenes::loading);
}

}  // namespace loginMod
