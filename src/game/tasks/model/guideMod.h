#pragma once

#include <functional>
#include <string>
#include <vector>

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

/// Stores how far the role has come in the tutorial; `onStored` runs once the server has it.
void uploadData(int step, std::function<void()> onStored = {});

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
