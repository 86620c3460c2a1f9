#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"

/// The tutorial and the later guides.
namespace guideMod {

enum class Status { idle = 0, showing = 1 };

/// Whether a guide's step is on screen. Buttons, navigation and banners give way to it.
extern Status status;

inline bool isShowing() {
    return status == Status::showing;
}

/// Ends the guide that is on screen.
void clean();
/// The step's target has long been away. A later guide ends; a tutorial step that waits for a reply ends and, as soon
/// as the home map is shown with nothing over it, the tutorial resumes at the step stored with the server; a tutorial
/// step that a tap ends stays.
void targetLost();

/// Advances the tutorial: after a reply to `actionId` (refused ones move nothing), or after a tap without one.
void stepComplete(std::optional<int> actionId = {}, bool isAccepted = true);
/// How far the tutorial has come, as stored with the server, and the client version that began it.
struct StoredGuide {
    std::optional<double> ver;
    int id = 0;
};
/// The stored progress; an empty one when none is stored or it does not read.
StoredGuide readStoredGuide();

/// Stores the tutorial's progress with the server; `stored` runs once it has been.
void uploadData(int step, std::function<void()> stored);
void uploadData(const Value& progress, std::function<void()> stored);
/// The tutorial's step on screen, if one is.
std::optional<int> forcedStep();

/// Shows that step of the forced tutorial. Answers true, and shows nothing, when the tutorial is over.
bool forceGuide(int step);
/// The guide of a building's button, once for each role, if there is one. `position` is a home position as text, or
/// "A" and the number of an alliance building.
void buildingGudie(const std::string& position, int button);
/// The guides of the lord's levels just reached, in order. Each level that it plays or skips leaves the list.
void lvGuide(std::vector<int>& levels);

/// The guide for a building that has reached the level, if there is one.
void buildingLvGuide(int position, int level);
/// Points at the orders that wait to be verified.
void orderGudie();

}  // namespace guideMod
