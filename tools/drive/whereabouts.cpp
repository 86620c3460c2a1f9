#include "tools/drive/whereabouts.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "tools/drive/habits.h"
#include "tools/drive/places.h"

namespace drive {

using namespace habits;

bool Whereabouts::isStuck() const {
    return blockedSteps_ >= fewestBlockedSteps && deviceClock::uptime() - blockedSince_ >= longestBlock;
}

bool Whereabouts::isDialogKeptOpen() const {
    const auto dialog = dialogOf(place_);
    if (dialog.empty() || isMoment(dialog) || !isShort(dialog)) return false;
    return isDialogHeld() || stepsInDialog_ <= scarceDialogSteps;
}

bool Whereabouts::isDialogHeld() const {
    const auto dialog = dialogOf(place_);
    return weighsByTally_ && (hasTargets_ || blocker_) && !dialog.empty() && !isMoment(dialog) && isShort(dialog);
}

void Whereabouts::lookAround() {
    arrive();
    auto earlierTargets = std::move(targets_);
    gatherTargets();
    noteNewTargets(earlierTargets);
}

/// Counts the steps on the place that the player stands on, and where the last tap led.
void Whereabouts::arrive() {
    auto place = currentPlace();
    isNewPlace_ = place != place_;
    if (isTracing_ && isNewPlace_) fmt::print("monkey: {} -> {}\n", place_, place);
    // Dialogs come and go on a screen that the player stays on.
    stepsInPlace_ = screenOf(place) == screenOf(place_) ? stepsInPlace_ + 1 : 0;
    stepsInDialog_ = place == place_ ? stepsInDialog_ + 1 : 0;
    travels_.count(place);
    if (isNewPlace_) travels_.leave(std::move(place_));
    place_ = std::move(place);
    // A tap leads where the player ends up once the places stop changing, past the shield of a transition. On a
    // held dialog, which a tap may close only as it shrinks away, the player looks again before it counts as one
    // that leaves the dialog standing.
    if (lastTap_) {
        travels_.noteLead(*lastTap_, place_);
        isLookingAgain_ = !isNewPlace_ && !isLookingAgain_ && isDialogHeld();
        if (!isNewPlace_ && !isLookingAgain_) lastTap_.reset();
    } else {
        isLookingAgain_ = false;
    }
}

// Finds the targets that no screen-wide layer lies over, and the pictures of a map. Without any but those, such a
// layer or nothing has the input.
void Whereabouts::gatherTargets() {
    auto sight = lookAtScreen();
    const bool isNewBlocker = sight.blocker != blocker_;
    const bool wasAnswered = changedWords(sight);
    takeTargets(sight);
    // A bubble held by its reader takes input all the while: its mask closes it. Once its kind has had its
    // steps, the player taps the mask, and a mask that closes nothing leaves the screen without input.
    if (sight.takesInput || isNewBlocker || wasAnswered || (isDialogHeld() && !hasTargets_)) {
        blockedSince_ = deviceClock::uptime();
        blockedSteps_ = 0;
    }
    ++blockedSteps_;
    // A screen is left when the player has had enough of it, not by the chance of a tap among its buttons; a
    // dialog's close button is one of its buttons, unless its kind has had few steps.
    if (place_.find('>') == std::string::npos || isDialogKeptOpen()) {
        std::erase_if(targets_,
                      [&](Point target) { return std::ranges::find(closeTargets_, target) != closeTargets_.end(); });
    }
}

// A layer over the whole screen may let touches through to what lies beneath (the advisor's box over a dialog):
// a touch that changed the words on screen was taken. Only a screen without targets needs to know.
bool Whereabouts::changedWords(const Sight& sight) {
    bool wasAnswered = false;
    if (sight.takesInput) {
        wordsShown_.clear();
    } else {
        auto words = wordsShown(sight.items);
        wasAnswered = hasTouched_ && words != wordsShown_;
        wordsShown_ = std::move(words);
    }
    hasTouched_ = false;
    return wasAnswered;
}

/// The targets of a look, with the pictures of a map beneath them.
void Whereabouts::takeTargets(Sight& sight) {
    targets_ = std::move(sight.targets);
    newTargets_.clear();
    seldomTargets_ = std::move(sight.seldomTargets);
    closeTargets_ = std::move(sight.closeTargets);
    outsideTargets_ = std::move(sight.outsideTargets);
    targetBounds_ = std::move(sight.targetBounds);
    blocker_ = sight.blocker;
    mapPictures_ = blocker_ ? picturesOfMap(blocker_, sight.items) : std::vector<Point>{};
    std::ranges::copy(mapPictures_, std::back_inserter(targets_));
    if (!isOnScreen(blocker_)) std::ranges::copy(mapPictures_, std::back_inserter(outsideTargets_));
    hasTargets_ = std::ranges::any_of(
        targets_, [&](Point target) { return std::ranges::find(mapPictures_, target) == mapPictures_.end(); });
}

// What a tap brought up on the same place, not all that a place brings when the player arrives.
void Whereabouts::noteNewTargets(const std::vector<Point>& earlierTargets) {
    stepsSinceArrival_ = isNewPlace_ ? 0 : stepsSinceArrival_ + 1;
    if (stepsSinceArrival_ < 2) return;
    for (const auto& target : targets_) {
        if (std::ranges::none_of(earlierTargets, [&](Point earlier) { return isNear(earlier, target); })) {
            newTargets_.push_back(target);
        }
    }
}

}  // namespace drive
