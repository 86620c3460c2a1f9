#pragma once

/// The scenes of the road into the game.
namespace loginScenes {

inline constexpr auto update = "updater.scene";
inline constexpr auto channel = "scene.login.sdkScene";
inline constexpr auto login = "scene.login.loginScene";
inline constexpr auto serverList = "scene.login.selectServerScene";
inline constexpr auto loading = "scene.login.loadingScene";

}  // namespace loginScenes
