#pragma once

#include <functional>
#include <string>

#include "game/account/model/accountRecord.h"
#include "game/account/model/routeData.h"
#include "platform/display.h"
#include "platform/scene.h"

struct UpdateSceneParams {
    /// Called when the update step is over, with or without patches.
    std::function<void()> listener;
};

struct SelectServerParams {
    /// Called as the list closes, with or without a new choice.
    std::function<void()> onClose;
};

struct LoginSceneParams {
    std::string uid;
    LoginKind stateIndex = LoginKind::login;
    UpdateState isUpdate = UpdateState::current;
    /// The server has just refused a login: the notice has been read, and entering again unasked would loop.
    bool isAfterRefusal = false;
};
RECORD(LoginSceneParams, uid, stateIndex, isUpdate, isAfterRefusal)

/// The scenes of the road into the game.
namespace loginScenes {

inline constexpr scenes::Door<UpdateSceneParams> update{"updater.scene"};
inline constexpr scenes::Door<> channel{"scene.login.sdkScene"};
inline constexpr scenes::Door<LoginSceneParams> login{"scene.login.loginScene"};
inline constexpr scenes::Door<SelectServerParams> serverList{"scene.login.selectServerScene"};
inline constexpr scenes::Door<> loading{"scene.login.loadingScene"};

}  // namespace loginScenes
