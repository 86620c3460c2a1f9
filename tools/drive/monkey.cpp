#include "tools/drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/fault.h"
#include "core/runtime/runtime.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "tools/drive/dice.h"
#include "tools/drive/habits.h"
#include "tools/drive/hostility.h"
#include "tools/drive/journey.h"
#include "tools/drive/places.h"
#include "tools/drive/tally.h"
#include "tools/drive/travels.h"
#include "tools/drive/whereabouts.h"

namespace drive {
namespace {

using namespace habits;

class Monkey {
public:
    /// With `weighsByTally`, the earlier runs count: a screen or a kind of dialog that has had fewer than its share
    /// of the steps is played on until it has them.
    Monkey(Rig& rig, unsigned seed, std::map<std::string, int> stepsOn = {}, Doors leadsTo = {},
           bool weighsByTally = false)
        : rig_(rig),
          dice_(seed),
          weighsByTally_(weighsByTally),
          where_(std::move(stepsOn), std::move(leadsTo), weighsByTally) {}

    /// Where each target led when it was last tapped.
    const Doors& doors() const { return where_.travels().doors(); }

    void act() {
        where_.lookAround();
        // A player looks at what has just come up before tapping: while it slides in, a button that leads out of
        // the game could come under the finger.
        if (where_.isNewPlace() || where_.isLookingAgain()) return rig_.wait(settlingTime);
        if (where_.place() != homeScene && isRestless()) {
            // A dialog without a close button goes when its mask is tapped.
            if (isTracing_) fmt::print("monkey: restless, {} ways out\n", where_.closeTargets().size());
            if (!where_.closeTargets().empty()) return touch(dice_.pick(where_.closeTargets()));
            if (where_.place().find('>') != std::string::npos) return touch(dialogMask);
        }
        const double roll = dice_.between(0, 100);
        // A dialog held open is played by its own buttons: a tap beside them, or the back key, would close it. With
        // none but those known to close it (a question's answers), the player stands before it a while.
        const bool isHeld = where_.isDialogHeld();
        if (isHeld && !where_.hasTargets()) return lookAtBubble(roll);
        if (isHeld && playHeld(roll)) return;
        if (roll < 70) return touch(target());
        if (roll < 76) return touch(anywhere());
        if (roll < 84) return drag();
        if (roll < 85) return rig_.pinch(SCREEN_CENTER, dice_.between(0.5, 2));
        if (roll < 88) return rig_.type(dice_.pick(typedTexts));
        if (roll < 90 && isHeld) return rig_.pressKey(dice_.pick(std::array{"enter", "backspace"}));
        if (roll < 90) return rig_.pressKey(dice_.pick(std::array{"back", "enter", "backspace"}));
        if (roll < 99.5) return rig_.wait(Millis(dice_.between(100, 1200)));
        if (roll < 99.7) return rig_.wait(Millis(dice_.between(10'000, 600'000)));
        stayAway(dice_.chance(70) ? Millis(5s) : longAbsence);
    }

    bool isStuck() const { return where_.isStuck(); }

    void stayAway(Millis span) {
        rig_.suspend();
        rig_.wait(span);
        rig_.resume();
    }

private:
    // A player who has long been on one screen closes it: soon on a screen that has had more than its share of the
    // steps, over the run and the earlier ones, and only after a long while on one that has had few.
    bool isRestless() {
        const double total = where_.travels().total();
        const double onScreen = screenSteps();
        // A kind of dialog that has had few steps, wherever it stood, is played on before the screen's own measure
        // counts: a dialog opened from a crowded screen would otherwise close at once.
        if (where_.isDialogKeptOpen()) return false;
        // With a tally, such a screen is left only by the ways off it that the player taps.
        if (onScreen < fairShare) {
            return !weighsByTally_ && where_.stepsInPlace() > scarceRestlessAfterSteps && dice_.chance(restlessChance);
        }
        if (onScreen / total > crowdedShare) {
            return where_.stepsInPlace() > crowdedRestlessAfterSteps && dice_.chance(crowdedRestlessChance);
        }
        return where_.stepsInPlace() > restlessAfterSteps && dice_.chance(restlessChance);
    }

    /// Plays a held dialog by its own buttons, if the roll falls on them; false leaves the step to the rest.
    bool playHeld(double roll) {
        const auto wait = [&] {
            rig_.wait(Millis(dice_.between(100, 1200)));
            return true;
        };
        const auto tap = [&](Point target) {
            touch(tapped(target));
            return true;
        };
        const auto drag = [&](Point from) {
            swipe(from, anywhere());
            return true;
        };
        const auto own = heldTargets();
        if (own.empty() && roll < 90) return wait();
        // A button not tried yet may answer the dialog and close it (a question's answers): the player reads a
        // while before trying one, and plays those known to keep it open.
        std::vector<Point> tried;
        std::ranges::copy_if(own, std::back_inserter(tried),
                             [&](Point target) { return where_.ledTo(target) != nullptr; });
        const auto& among = dice_.chance(untriedShare) ? own : tried;
        if (roll < 76 && among.empty()) return wait();
        if (roll < 76) return tap(weighedByScreen(among));
        // A list in the dialog scrolls under a finger that starts on it.
        if (roll < 84) return drag(dice_.pick(own));
        return false;
    }

    /// A bubble that any touch closes is read, not touched: the player waits, and now and then presses a key that
    /// it should ignore.
    void lookAtBubble(double roll) {
        if (roll < 85) return rig_.wait(Millis(dice_.between(100, 1200)));
        if (roll < 93) return rig_.pressKey(dice_.pick(std::array{"enter", "backspace"}));
        if (roll < 97) return rig_.type(dice_.pick(typedTexts));
        if (roll < 99.8) return rig_.wait(Millis(dice_.between(1'000, 5'000)));
        stayAway(Millis(5s));
    }

    /// The targets of a held dialog but those known to close it or to lead off its screen.
    /// A button that leads back to where the player stood before closes it too, and so does one that leads to a
    /// place known to open this one (the dialog beneath it, where a journey brought the player straight here). Of a
    /// question, only those known to leave it standing are its own: its answers close it, not always to the screen
    /// (to the dialog beneath it, say).
    std::vector<Point> heldTargets() {
        const bool isQuestion = dialogOf(where_.place()).starts_with("confirm@");
        std::vector<Point> own;
        std::ranges::copy_if(where_.targets(), std::back_inserter(own), [&](Point target) {
            const auto* led = where_.ledTo(target);
            if (led && *led == where_.place()) return true;
            if (!led) return !isQuestion;
            return !isQuestion && !dialogOf(*led).empty() && screenOf(*led) == screenOf(where_.place()) &&
                   !where_.travels().hasStoodOn(*led) && !where_.travels().leadsFrom(*led, where_.place());
        });
        return own;
    }

    /// The steps on the screen under the current place, with all its dialogs, over the run and the earlier ones.
    double screenSteps() const { return where_.travels().onScreen(screenOf(where_.place())); }

    Point anywhere() { return {dice_.between(0, SCREEN_W), dice_.between(0, SCREEN_H)}; }

    void touch(Point point) {
        rig_.tap(point);
        where_.noteTouch();
    }

    void swipe(Point from, Point to) {
        rig_.drag(from, to);
        where_.noteTouch();
    }

    Point target() {
        if (!where_.seldomTargets().empty() && !where_.isDialogHeld() && dice_.chance(seldomShare)) {
            return dice_.pick(where_.seldomTargets());
        }
        // On a screen that has had few steps the player keeps to its own buttons, not the HUD's around it; so too in
        // the city, from which the buildings' screens are reached, while it has had less than its share.
        const double share =
            where_.place() == homeScene ? std::max<double>(fairShare, homeShare * where_.travels().total()) : fairShare;
        const bool isScarce = screenSteps() < share;
        const bool keepsToScreen = isScarce && dice_.chance(keepingShare);
        // The HUD's buttons that the city has not tried yet stay in: a new one (allies in the city, a fallen gate)
        // leads somewhere new.
        // Elsewhere, neither are the screen's own buttons that are known to lead off it.
        const auto isKnownOutside = [&](Point target) {
            const auto* led = where_.ledTo(target);
            const bool leadsOff = led && screenOf(*led) != screenOf(where_.place());
            if (std::ranges::find(where_.outsideTargets(), target) == where_.outsideTargets().end()) {
                return where_.place() != homeScene && leadsOff;
            }
            return where_.place() != homeScene || leadsOff;
        };
        const auto choose = [&](const std::vector<Point>& among) {
            if (!keepsToScreen) return among;
            std::vector<Point> own;
            std::ranges::copy_if(among, std::back_inserter(own), [&](Point target) { return !isKnownOutside(target); });
            // With none but known ways off, the player taps about the screen instead.
            return own;
        };
        const auto fresh = choose(where_.newTargets());
        if (!fresh.empty() && dice_.chance(newTargetShare)) return tapped(weighedByScreen(fresh));
        // In the city the buildings are what a player taps most: each opens its ring of buttons, and through it
        // its own screens.
        // Not those of the map beneath an overlay that lets it show: they lead off the screen.
        const bool isOwnMap = isOnScreen(where_.blocker());
        if (!where_.mapPictures().empty() && (where_.place() == homeScene || (keepsToScreen && isOwnMap)) &&
            dice_.chance(buildingShare)) {
            return tapped(weighedByScreen(where_.mapPictures()));
        }
        const auto all = choose(where_.targets());
        if (!all.empty()) return tapped(weighedByScreen(all));
        return keepsToScreen ? besideWaysOff(isKnownOutside) : anywhere();
    }

    /// A point on the screen that none of the targets known to lead off it covers, if a few tries find one.
    Point besideWaysOff(const std::function<bool(Point)>& isKnownOutside) {
        std::vector<Bounds> waysOff;
        for (const auto& bounds : where_.targetBounds()) {
            if (isKnownOutside(bounds.center())) waysOff.push_back(bounds);
        }
        Point point = anywhere();
        const auto isOnWayOff = [&](Point at) {
            return std::ranges::any_of(waysOff, [&](const Bounds& bounds) { return bounds.contains(at); });
        };
        for (int tries = 1; tries < tappingTries && isOnWayOff(point); ++tries) {
            point = anywhere();
        }
        return point;
    }

    // Screens that have had few steps draw the monkey, so that a new screen gets its share beside the city: a target
    // remembers where its last tap led, and is picked in inverse proportion to the steps spent there. A target that
    // has not been tapped yet weighs the most. One that led nowhere else may bring up what does (a building's ring
    // of buttons), so it keeps a fair weight instead of the steps of the place it is on.
    Point weighedByScreen(const std::vector<Point>& targets) {
        std::vector<double> weights;
        double total = 0;
        for (const auto& target : targets) {
            const auto* led = where_.ledTo(target);
            if (!led) {
                weights.push_back(1);
            } else if (*led == where_.place()) {
                weights.push_back(stayingWeight);
            } else {
                weights.push_back(1.0 / (1 + where_.travels().on(*led)));
            }
            total += weights.back();
        }
        double roll = dice_.between(0, total);
        for (std::size_t index = 0; index < targets.size(); ++index) {
            roll -= weights[index];
            if (roll <= 0) return targets[index];
        }
        return targets.back();
    }

    Point tapped(Point target) {
        if (isTracing_) fmt::print("monkey: tap {:.0f} {:.0f}\n", target.x, target.y);
        where_.noteTap(target);
        return target;
    }

    void drag() {
        const auto from = anywhere();
        swipe(from, anywhere());
    }

    Rig& rig_;
    Dice dice_;
    const bool isTracing_ = std::getenv("DRIVE_MONKEY_TRACE") != nullptr;
    const bool weighsByTally_;
    Whereabouts where_;
};

// False when the client has to be started again before the rest of the steps.
bool takeSteps(Journey& journey, const MonkeyOptions& options) {
    // Each round of a repeated line plays other steps.
    const unsigned seed =
        (options.seed + repeatedSeeds * static_cast<unsigned>(journey.round())) * 1'000'003 + journey.monkeySteps;
    Tally tally;
    Monkey monkey(journey.rig, seed, tally.earlierSteps(), tally.earlierDoors(), tally.isKept());
    const DoorKeeper keeper{tally, monkey.doors()};
    Dice dice(seed + 1);
    // A new start that signs in by itself does so against a fair server: steps taken meanwhile only get in its way,
    // and a spoilt login would leave it waiting for a tap. Any other start waits for the monkey's own taps.
    if (journey.monkeySteps > 0 && !runtime::alreadyLogin && journey.rig.signsInByItself()) journey.rig.reachGame();
    std::optional<Hostility> hostility;
    if (options.isHostile) hostility.emplace(journey.rig, seed + 2);

    int stepsSignedOut = 0;
    while (journey.monkeySteps < options.steps) {
        ++journey.monkeySteps;
        if (hostility && dice.chance(5)) hostility->surprise();
        monkey.act();
        tally.count();
        if (hostility) fault::take();
        journey.checkFaults();
        if (monkey.isStuck() && !hostility) {
            throw std::runtime_error("the screen has taken no input for 30 s: it goes to " + describeInputHolder());
        }
        stepsSignedOut = runtime::alreadyLogin ? 0 : stepsSignedOut + 1;
        const char* ending = monkey.isStuck()                      ? "blocked"
                             : engine::isQuitting()                ? "quit"
                             : stepsSignedOut > mostStepsSignedOut ? "signedOut"
                                                                   : nullptr;
        if (ending) {
            // Against a hostile server a blocked screen ends the run, to be signed in again: it says where it was.
            if (monkey.isStuck())
                fmt::print(stderr, "monkey: blocked on {}: {}\n", currentPlace(), describeInputHolder());
            tally.end(ending);
            return false;
        }
    }
    tally.end("done");
    return true;
}

// The same run should recover; one that was left on a login screen gets a new start. That start comes into the game
// by itself only for a lord bound to a server; any other waits on the login screens for a player's tap, and stays.
bool recover(Journey& journey, const MonkeyOptions& options) {
    if (journey.monkeySteps > options.steps) {
        if (!journey.rig.signsInByItself()) {
            if (!journey.rig.reachLoginScreens()) throw std::runtime_error("a new start stopped short of the login");
        } else if (!journey.rig.reachGame()) {
            throw std::runtime_error("the game was not reached after a new start");
        }
        return true;
    }
    ++journey.monkeySteps;
    journey.rig.wait(10s);
    auto& logins = journey.rig.traffic().requests("10001");
    logins.clear();
    Monkey(journey.rig, options.seed).stayAway(longAbsence);
    fault::take();
    if (!journey.rig.waitUntil([&] { return !logins.empty(); })) return false;
    if (!journey.rig.reachGame()) throw std::runtime_error("the game was not reached after a new login");
    return true;
}

}  // namespace

void runMonkey(Journey& journey, const MonkeyOptions& options) {
    try {
        if (!takeSteps(journey, options) || (options.isHostile && !recover(journey, options))) {
            return journey.restart(true);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("at step {}: {}", journey.monkeySteps, error.what()));
    }
    journey.monkeySteps = 0;
}

}  // namespace drive
