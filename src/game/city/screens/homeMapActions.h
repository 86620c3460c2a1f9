#pragma once

#include <optional>

#include "platform/scene.h"

/// The objects of the home map that have no building record.
namespace specialPos {
inline constexpr int inn = 403;
inline constexpr int cargoBoat = 404;
inline constexpr int eventsHub = 405;
inline constexpr int lostSkillHall = 408;
inline constexpr int levyOffice = 412;
inline constexpr int signInBoard = 413;
inline constexpr int gate = 414;
inline constexpr int altar = 415;
inline constexpr int guardCamp = 416;
inline constexpr int petHall = 417;
}  // namespace specialPos

/// The screen or the action that each place of the home map leads to.
namespace homeMapActions {

bool hasAction(int position);

/// These two answer whether a building's panel has opened, which the map zooms in for.
bool run(int position, std::optional<int> tabId = {});
bool openPlot(int position, int type, std::optional<int> tabId);

/// Tells the player, and answers false, when there is no such overlay.
bool openOverlay(std::string_view name, scenes::Change change);
template <class Params>
bool openOverlay(const scenes::Door<Params>& door, Params params, scenes::Transition transition) {
    return openOverlay(door.name, scenes::Door<Params>::change(std::move(params), transition));
}
template <class Params>
bool openOverlay(const scenes::Door<Params>& door, scenes::Transition transition) {
    return openOverlay(door.name, scenes::Door<Params>::change({}, transition));
}
void openLostSkills();

/// Fetches the sign-in state and opens its box.
void getSignInInfo();

}  // namespace homeMapActions
