#include <vector>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "core/groupUpdateTask.h"
#include "core/hooks.h"
#include "core/net/dataNetMod.h"
#include "core/net/pushMod.h"
#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/modManager.h"
#include "game/login/sceneNames.h"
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

}  // namespace

void handleLogout() {
    pushMod::clean();
    eventManager::clean();
    modManager::clean();
    timer::cancelAll();
    cancelAllTweens();
    forgetSession();
    clearAtLogout();
    groupUpdateTask::removeAllUiElement();
    globalGroup()->removeChildren();
    // The spinners of the session's requests, which will never be answered now.
    hooks.setLoadingView(false);
    hooks.setNoMaskLoadingView(false);
}

void relogin() {
    handleLogout();
    loginScenes::loading.go();
}

}  // namespace loginMod
