#include "tools/drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/fault.h"
#include "core/runtime/runtime.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "tools/drive/dice.h"
#include "tools/drive/hostility.h"
#include "tools/drive/journey.h"

namespace drive {
namespace {

constexpr Millis longestBlock = 30s;
/// A long wait alone must not count as a blocked screen.
constexpr int fewestBlockedSteps = 60;
constexpr Millis longAbsence = 61s;
/// Then a new start signs in again, so that the account screens do not use up the run.
constexpr int mostStepsSignedOut = 150;

constexpr std::array typedTexts{"1", "0", "42", "600", "999999999999", "-5", "abc123", "江湖儿女", "%s{}\"\\&=", " "};

class Monkey {
public:
    Monkey(Rig& rig, unsigned seed) : rig_(rig), dice_(seed) {}

    void act() {
        lookAround();
        const double roll = dice_.between(0, 100);
        if (roll < 70) return rig_.tap(targets_.empty() ? anywhere() : dice_.pick(targets_));
        if (roll < 76) return rig_.tap(anywhere());
        if (roll < 84) return drag();
        if (roll < 85) return rig_.pinch(SCREEN_CENTER, dice_.between(0.5, 2));
        if (roll < 88) return rig_.type(dice_.pick(typedTexts));
        if (roll < 90) return rig_.pressKey(dice_.pick(std::array{"back", "enter", "backspace"}));
        if (roll < 99.5) return rig_.wait(Millis(dice_.between(100, 1200)));
        if (roll < 99.7) return rig_.wait(Millis(dice_.between(10'000, 600'000)));
        stayAway(dice_.chance(70) ? Millis(5s) : longAbsence);
    }

    bool isStuck() const {
        return blockedSteps_ >= fewestBlockedSteps && deviceClock::uptime() - blockedSince_ >= longestBlock;
    }

    void stayAway(Millis span) {
        rig_.suspend();
        rig_.wait(span);
        rig_.resume();
    }

private:
    Point anywhere() { return {dice_.between(0, SCREEN_W), dice_.between(0, SCREEN_H)}; }

    void drag() {
        const auto from = anywhere();
        rig_.drag(from, anywhere());
    }

    // Finds the targets that no screen-wide layer lies over. Without any, such a layer or nothing has the input.
    void lookAround() {
        targets_.clear();
        Object blocker;
        for (const auto& target : inspect::touchTargets()) {
            const auto listener = listenerAt(target.center());
            if (!listener) continue;
            if (coversScreen(listener)) {
                blocker = listener;
            } else {
                targets_.push_back(target.center());
            }
        }
        if (!targets_.empty() || blocker != blocker_) {
            blockedSince_ = deviceClock::uptime();
            blockedSteps_ = 0;
        }
        blocker_ = blocker;
        ++blockedSteps_;
    }

    Rig& rig_;
    Dice dice_;
    std::vector<Point> targets_;
    Object blocker_;
    Millis blockedSince_ = deviceClock::uptime();
    int blockedSteps_ = 0;
};

// False when the client has to be started again before the rest of the steps.
bool takeSteps(Journey& journey, const MonkeyOptions& options) {
    const unsigned seed = options.seed * 1'000'003 + journey.monkeySteps;
    Monkey monkey(journey.rig, seed);
    Dice dice(seed + 1);
    std::optional<Hostility> hostility;
    if (options.isHostile) hostility.emplace(journey.rig, seed + 2);

    int stepsSignedOut = 0;
    while (journey.monkeySteps < options.steps) {
        ++journey.monkeySteps;
        if (hostility && dice.chance(5)) hostility->surprise();
        monkey.act();
        if (hostility) fault::take();
        journey.checkFaults();
        if (monkey.isStuck() && !hostility) throw std::runtime_error("the screen has taken no input for 30 s");
        stepsSignedOut = runtime::alreadyLogin ? 0 : stepsSignedOut + 1;
        if (monkey.isStuck() || engine::isQuitting() || stepsSignedOut > mostStepsSignedOut) return false;
    }
    return true;
}

// The same run should recover; one that was left on a login screen gets a new start.
bool recover(Journey& journey, const MonkeyOptions& options) {
    if (journey.monkeySteps > options.steps) {
        if (!journey.rig.reachCity()) throw std::runtime_error("the city was not reached after a new start");
        return true;
    }
    ++journey.monkeySteps;
    journey.rig.wait(10s);
    auto& logins = journey.rig.traffic().requests("10001");
    logins.clear();
    Monkey(journey.rig, options.seed).stayAway(longAbsence);
    fault::take();
    if (!journey.rig.waitUntil([&] { return !logins.empty(); })) return false;
    if (!journey.rig.reachCity()) throw std::runtime_error("the city was not reached after a new login");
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
