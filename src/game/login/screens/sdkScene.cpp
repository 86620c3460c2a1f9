/*
 * Waits behind the account screens and turns their results into scene changes. Both listeners
 * first close the running play through endPlay; a sign-out then returns to this scene, while a
 * finished login goes on to the login scene with the account's details.
 */
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/common/loginBackground.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/playTimeMod.h"
#include "game/login/sceneNames.h"
#include "platform/scene.h"
#include "ui/media/musicMod.h"

namespace {

void endPlay() {
    // The end stamp is written before the logout is handled, and a new login passes through here
    // as well.
    playTimeMod::savePlayTime(playTimeMod::Stamp::end, true);
    loginMod::handleLogout();
}

void handleSignOut() {
    endPlay();
    loginScenes::channel.go();
}

void handleAccountResult(const AccountRecord& account) {
    endPlay();
    const auto state = sdkFunc::accountLoginSuccessCall();
    // The bound server is selected before the login scene opens, because that scene shows the
    // selected server as it is created. Without a bound server the selection stays as it was.
    if (const auto& boundServer = sdkConfClass::getCurAccountInfo().ServerId; !boundServer.empty()) {
        sdkConfClass::setSID(boundServer);
    }
    loginScenes::login.go({state.UID, account.stateIndex, state.isUpdate});
}

/// Only a backdrop: the account screens, or the channel's own login, appear over it.
class SdkScene : public scenes::Scene {
public:
    void create() override {
        createLoginBackground(this);
        sdkFunc::setProtocalVisible(true);
        sdkFunc::addLogoutListener(handleSignOut);
        sdkFunc::addLoginListener(handleAccountResult);
    }

    void willShow() override { musicMod::play(sounds::loginMusic); }
    void willHide() override { sdkFunc::setProtocalVisible(false); }
};

const scenes::Entry<SdkScene> entry{loginScenes::channel};

}  // namespace
