/*
 * Joins the lower layers to the features by filling the shared `hooks` and the engine's listeners
 * with feature functions. `wireHooks` goes through the engine, the server link, the messages and
 * the screens; afterwards a call through a hook lands in the feature named here.
 */
#include "app/wiring.h"

#include "app/dev/cannedReplies.h"
#include "base/fault.h"
#include "core/buildSettings.h"
#include "core/hooks.h"
#include "core/log/logManager.h"
#include "core/updater/loaderMod.h"
#include "game/account/model/sdkConfClass.h"
#include "game/login/model/clockSync.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/replyHooks.h"
#include "game/login/screens/netPopupMod.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/tweenWatch.h"
#include "ui/widgets/loadingView.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace app {
namespace {

// With neither cancel nor close, the OK button is the only way on that the dialog offers.
void warnOfDamagedFile(std::function<void()> deleteFile) {
    gameUiMod::showConfirmDialog({.title = "警告!",
                                  .content = "读取本地存档异常,请重启游戏!",
                                  .haveCancel = false,
                                  .haveClose = false,
                                  .okListener = [deleteFile = std::move(deleteFile)] {
                                      // The file goes before the quit, so that the next start does
                                      // not meet the same damaged file.
                                      deleteFile();
                                      engine::quit();
                                  }});
}

void logCancelWithoutTarget() {
    Value entry{{"sceneName", scenes::currentName()}};
    // The field is added only while an overlay is open, so an entry without it means there was
    // none.
    if (!scenes::overlayName().empty()) entry["overLay"] = scenes::overlayName();
    logManager::add("transition", std::move(entry), true);
}

void wireEngine() {
    // Set in development builds only, where `BUILDVER` is false.
    if (!buildSettings().BUILDVER) tween::setEmptyTagListener(logCancelWithoutTarget);
    display::Texture::setPathHook([](std::string_view path) { return loaderMod::imageLoader(std::string(path)); });
}

void wireServerLink() {
    // Looks the server up on each call instead of keeping it from wiring time, so a server chosen
    // later is followed.
    hooks.serverAddress = [] {
        const auto& server = sdkConfClass::getServerInfo();
        return ServerAddress{server.http, server.socket.server, server.socket.port};
    };
    hooks.clientVersion = sdkConfClass::getVersion;
    hooks.takeSnapshot = replyHooks::takeSnapshot;
    hooks.applyCommonFields = replyHooks::applyCommonFields;
    hooks.afterReply = replyHooks::afterReply;
    hooks.afterPush = replyHooks::afterPush;
    hooks.applySync = clockSync::applyPeriodicReply;
    hooks.cannedReply = cannedReplies::handle;
}

void wireMessages() {
    using namespace gameUiMod;
    using netPopupMod::Type;
    hooks.setLoadingView = [](bool shown) { shown ? createLoadingView() : closeLoadingView(); };
    hooks.setNoMaskLoadingView = [](bool shown) { shown ? createNoMaskLoadingView() : closeNoMaskLoadingView(); };
    hooks.prompt = [](const std::string& text) { uiMod::prompt(text); };
    // Both offers open the same popup and differ in its type and action: a reconnect runs the
    // caller's own retry, a new login always runs `loginMod::relogin`.
    hooks.offerReconnect = [](std::function<void()> retry) { netPopupMod::create(Type::reconnect, std::move(retry)); };
    hooks.offerRelogin = [] { netPopupMod::create(Type::relogin, loginMod::relogin); };
    hooks.warnOfDamagedFile = warnOfDamagedFile;
}

}  // namespace

// Each screen that answers a model's hook registers itself at the foot of its file.
void wireScreens() {
    hookWiring::wireAll();
}

void wireHooks() {
    wireEngine();
    wireServerLink();
    wireMessages();
    wireScreens();
}

}  // namespace app
