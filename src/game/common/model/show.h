#pragma once

#include <any>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "game/common/model/navigation.h"
#include "game/rules/goodsRecords.h"

/// What a model asks the player to see, without knowing how it is drawn. The screens answer each request; app/
/// wires them at start-up, and until then a request shows nothing. A request runs at once, as a direct call would.
namespace show {

/// A passing message, 200 points above the middle of the screen; `messageAt` puts it elsewhere.
inline Hook<void(std::string text)> message;
inline Hook<void(std::string text, double y)> messageAt;
/// How a refused request is shown: one line above everything that blocks touches for a moment.
inline Hook<void(std::string text)> refusal;

/// A question with an OK button, and a cancel and close button unless they are left out.
struct Question {
    std::string title = "提 示";
    std::string content;
    bool haveCancel = true;
    bool haveClose = true;
    /// Shown over the current scene instead of above all scenes.
    bool inScene = false;
    std::function<void()> okListener;
    /// Where the question was written: the function that asks it, kept to tell one question from another.
    std::source_location askedAt = std::source_location::current();
};
inline Hook<void(Question question)> question;

/// The banners of gained goods, and the chest screen that hands them on; neither credits anything. The chest drops
/// the awards whose count is 0 or less from the caller's list, so that a caller crediting it afterwards credits
/// only what was shown.
inline Hook<void(Awards awards)> gains;
inline Hook<void(Awards& awards, std::function<void()> closeListener)> chest;

/// Recounts the badges of the HUD, or only that of the activities.
inline Hook<void()> badges;
inline Hook<void()> activityBadge;

/// Another map scene, through the clouds.
inline Hook<void(std::string sceneName, std::any params)> changeMap;
/// A building, a scene or a tile (`convertMod`).
inline Hook<void(convertMod::Navigation navigation)> goTo;
inline Hook<void(int x, int y, bool openInfo, std::function<void()> arrived)> goToTile;
/// The world map, wherever it was left.
inline Hook<void()> goToWorldMap;
inline Hook<void()> goToAllianceHeadquarters;

/// Draws the home map's buildings, marches and queues again from the runtime state.
inline Hook<void()> refreshCity;
/// The eagle that crosses the home map while someone spies on the city.
inline Hook<void()> spyEagle;
/// Offers to rebuild a ruined or exiled city.
inline Hook<void()> offerRestore;

/// The guide of a building's button, once for each role, if there is one: `position` is a home position as text, or
/// "A" and the number of an alliance building.
inline Hook<void(const std::string& position, int button)> buildingGuide;
/// The guides of the lord's levels just reached, in order; each level that plays or is skipped leaves the list.
inline Hook<void(std::vector<int>& levels)> levelGuides;

}  // namespace show
