#pragma once

#include <functional>

struct ContestBackEnd;

/// The hegemony, and the way to the inn where it is held.
namespace innMod {

inline constexpr auto townSceneName = "scene.innMap.innMapScene";

const ContestBackEnd& backEnd();

/// Closes the overlay, if there is one, and changes to the inn town.
void gotoHegemonyScene(const std::function<void()>& before = {});

}  // namespace innMod
