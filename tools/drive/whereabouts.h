#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "tools/drive/sight.h"
#include "tools/drive/tally.h"
#include "tools/drive/travels.h"

namespace drive {

/// What the monkey knows of where it stands after each step: the place, how long it has stood there, what the place
/// offers to tap, whether its dialog is held open, and whether the screen has taken no input for a while.
class Whereabouts {
public:
    /// With `weighsByTally`, the earlier runs count: a kind of dialog that has had fewer than its share of the steps
    /// is held open until it has them.
    Whereabouts(std::map<std::string, int> stepsOn, Doors leadsTo, bool weighsByTally)
        : weighsByTally_(weighsByTally), travels_(std::move(stepsOn), std::move(leadsTo)) {}

    /// Looks at the screen: counts the step on the place, notes where the last tap led, and gathers the targets.
    void lookAround();
    /// A target tapped on the place, to learn where it leads.
    void noteTap(Point target) { lastTap_ = Tap{place_, {target.x, target.y}}; }
    /// The step touched the screen.
    void noteTouch() { hasTouched_ = true; }

    bool isStuck() const;
    bool isDialogKeptOpen() const;
    /// Held open past its first steps, in a long run: a kind reached once gets its share there and then. So is one
    /// that takes no touch but on its mask (a bubble of text), which the tap closes: the player reads it a while.
    bool isDialogHeld() const;

    const std::string& place() const { return place_; }
    bool isNewPlace() const { return isNewPlace_; }
    /// Whether the last tap left the held dialog standing so far, and the player waits to see that it stays.
    bool isLookingAgain() const { return isLookingAgain_; }
    int stepsInPlace() const { return stepsInPlace_; }
    const Travels& travels() const { return travels_; }
    /// Where a target of the place led when it was last tapped, or nothing.
    const std::string* ledTo(Point target) const { return travels_.ledTo(Tap{place_, {target.x, target.y}}); }

    const std::vector<Point>& targets() const { return targets_; }
    /// What the last tap brought up on the place.
    const std::vector<Point>& newTargets() const { return newTargets_; }
    const std::vector<Point>& seldomTargets() const { return seldomTargets_; }
    const std::vector<Point>& closeTargets() const { return closeTargets_; }
    /// Those of the HUD and the other layers above the screen.
    const std::vector<Point>& outsideTargets() const { return outsideTargets_; }
    const std::vector<Point>& mapPictures() const { return mapPictures_; }
    /// The areas of the targets that take input, the seldom ones among them.
    const std::vector<Bounds>& targetBounds() const { return targetBounds_; }
    /// The listener over the whole screen, if any.
    const Object& blocker() const { return blocker_; }
    /// Whether the place has targets besides the pictures of a map.
    bool hasTargets() const { return hasTargets_; }

private:
    /// Whether a kind of dialog has not had its share. The monkey counts a step where it starts and the tally where
    /// it ends: one step more makes sure that the tally gives the kind its share too.
    bool isShort(std::string_view dialog) const { return travels_.inDialog(dialog) <= habits::fairShare; }

    void arrive();
    void gatherTargets();
    bool changedWords(const Sight& sight);
    void takeTargets(Sight& sight);
    void noteNewTargets(const std::vector<Point>& earlierTargets);

    const bool isTracing_ = std::getenv("DRIVE_MONKEY_TRACE") != nullptr;
    const bool weighsByTally_;
    Travels travels_;
    std::optional<Tap> lastTap_;
    std::string place_;
    int stepsInPlace_ = 0;
    int stepsInDialog_ = 0;
    std::vector<Point> targets_;
    std::vector<Point> newTargets_;
    std::vector<Point> seldomTargets_;
    std::vector<Point> closeTargets_;
    std::vector<Point> outsideTargets_;
    std::vector<Point> mapPictures_;
    std::vector<Bounds> targetBounds_;
    /// Whether the last step touched the screen, and the words that it showed before.
    bool hasTouched_ = false;
    std::vector<std::string> wordsShown_;
    bool isNewPlace_ = false;
    bool isLookingAgain_ = false;
    bool hasTargets_ = false;
    int stepsSinceArrival_ = 0;
    Object blocker_;
    Millis blockedSince_ = deviceClock::uptime();
    int blockedSteps_ = 0;
};

}  // namespace drive
