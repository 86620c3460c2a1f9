#pragma once

#include "game/login/screens/loginScene.h"
#include "game/login/screens/selectServerScene.h"
#include "game/login/screens/updateScene.h"
#include "platform/scene.h"

/// The scenes of the road into the game.
namespace loginScenes {

inline constexpr scenes::Door<UpdateSceneParams> update{"updater.scene"};
inline constexpr scenes::Door<> channel{"scene.login.sdkScene"};
inline constexpr scenes::Door<LoginSceneParams> login{"scene.login.loginScene"};
inline constexpr scenes::Door<SelectServerParams> serverList{"scene.login.selectServerScene"};
inline constexpr scenes::Door<> loading{"scene.login.loadingScene"};

}  // namespace loginScenes
