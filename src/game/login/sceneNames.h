#pragma once

#include <functional>
#include <string>

#include "game/login/screens/loginScene.h"
#include "game/login/screens/selectServerScene.h"
#include "game/login/screens/updateScene.h"
#include "platform/display.h"
#include "platform/scene.h"

/// The server's notice page in a candlelit frame, above every scene. A tap anywhere closes it; a logout removes it
/// without calling `onClose`. Only an http or https address is loaded.
Group showServerNotice(const std::string& url, std::function<void()> onClose = {});

/// The scenes of the road into the game.
namespace loginScenes {

inline constexpr scenes::Door<UpdateSceneParams> update{"updater.scene"};
inline constexpr scenes::Door<> channel{"scene.login.sdkScene"};
inline constexpr scenes::Door<LoginSceneParams> login{"scene.login.loginScene"};
inline constexpr scenes::Door<SelectServerParams> serverList{"scene.login.selectServerScene"};
inline constexpr scenes::Door<> loading{"scene.login.loadingScene"};

}  // namespace loginScenes
