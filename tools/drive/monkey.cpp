#include "tools/drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/fault.h"
#include "core/runtime/runtime.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "tools/drive/dice.h"
#include "tools/drive/hostility.h"
#include "tools/drive/journey.h"
#include "tools/drive/places.h"

namespace drive {
namespace {

constexpr Millis longestBlock = 30s;
/// A long wait alone must not count as a blocked screen.
constexpr int fewestBlockedSteps = 60;
constexpr Millis longAbsence = 61s;
/// Then a new start signs in again, so that the account screens do not use up the run.
constexpr int mostStepsSignedOut = 150;

/// Buttons that a player seldom taps and that lead out of the game, each while a text (if any) is shown. They get a
/// small share of the taps, or the run would be spent on the account screens and on starting again.
struct SeldomTapped {
    std::string_view shown;
    std::string_view button;
    /// Above every screen, so that it says nothing of whether the screen beneath takes input.
    bool floats = false;
};
constexpr std::array seldomTapped{
    SeldomTapped{{}, "sdks/accountSys/image/buoy.png", true},  // the account's floating button signs out in two taps
    SeldomTapped{{}, "sdks/accountSys/image/qiehuan.png"},     // the user centre's switch of account
    SeldomTapped{"要退出游戏吗", "确定"},
    SeldomTapped{"拒绝用户协议将无法进入游戏", "确认"},
};
constexpr double seldomShare = 0.25;
constexpr Millis settlingTime = 500ms;

/// A player follows what a tap brings up (a building's menu, a dialog's buttons) more often than not.
constexpr double newTargetShare = 50;
/// A player who has long been on one screen closes it, except the city. The back key would offer to quit.
constexpr int restlessAfterSteps = 25;
constexpr double restlessChance = 8;
constexpr std::array closeButtons{"btn_rect_close",
                                  "btn_world_return",
                                  "btn_mission_return",
                                  "btn_dungeon_back",
                                  "btn_big_back_1",
                                  "btn_big_back_over_1",
                                  "sdks/accountSys/image/back.png",
                                  "<"};
/// A screen that has had more than this share of all steps is left sooner and more often.
constexpr double crowdedShare = 0.05;
constexpr int crowdedRestlessAfterSteps = 8;
constexpr double crowdedRestlessChance = 25;
constexpr std::string_view homeScene = "scene.homeMap.homeMapScene";

constexpr std::array typedTexts{"1", "0", "42", "600", "999999999999", "-5", "abc123", "江湖儿女", "%s{}\"\\&=", " "};

class Monkey {
public:
    Monkey(Rig& rig, unsigned seed, std::map<std::string, int> stepsOn = {})
        : rig_(rig), dice_(seed), stepsOn_(std::move(stepsOn)) {}

    void act() {
        lookAround();
        // A player looks at what has just come up before tapping: while it slides in, a button that leads out of
        // the game could come under the finger.
        if (isNewPlace_) return rig_.wait(settlingTime);
        const bool isCrowded = isCrowdedScreen();
        if (!closeTargets_.empty() && stepsInPlace_ > (isCrowded ? crowdedRestlessAfterSteps : restlessAfterSteps) &&
            place_ != homeScene && dice_.chance(isCrowded ? crowdedRestlessChance : restlessChance)) {
            return rig_.tap(dice_.pick(closeTargets_));
        }
        const double roll = dice_.between(0, 100);
        if (roll < 70) return rig_.tap(target());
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
    // Whether the screen under the current place has had more than its share of the steps, over the run and the
    // earlier ones.
    bool isCrowdedScreen() const {
        const auto screen = place_.substr(0, place_.find('>'));
        double onScreen = 0;
        double total = 0;
        for (const auto& [place, steps] : stepsOn_) {
            total += steps;
            if (place.starts_with(screen)) onScreen += steps;
        }
        return total > 0 && onScreen / total > crowdedShare;
    }

    Point anywhere() { return {dice_.between(0, SCREEN_W), dice_.between(0, SCREEN_H)}; }

    Point target() {
        if (!seldomTargets_.empty() && dice_.chance(seldomShare)) return dice_.pick(seldomTargets_);
        if (!newTargets_.empty() && dice_.chance(newTargetShare)) return tapped(weighedByScreen(newTargets_));
        return targets_.empty() ? anywhere() : tapped(weighedByScreen(targets_));
    }

    // Screens that have had few steps draw the monkey, so that a new screen gets its share beside the city: a target
    // remembers where its last tap led, and is picked in inverse proportion to the steps spent there. A target that
    // has not been tapped yet weighs the most.
    Point weighedByScreen(const std::vector<Point>& targets) {
        std::vector<double> weights;
        double total = 0;
        for (const auto& target : targets) {
            const auto led = leadsTo_.find({place_, {target.x, target.y}});
            const int steps = led == leadsTo_.end() ? 0 : stepsOn_[led->second];
            weights.push_back(1.0 / (1 + steps));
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
        lastTap_ = Tap{place_, {target.x, target.y}};
        return target;
    }

    static bool touchesAny(const Bounds& target, const std::vector<Bounds>& buttons) {
        return std::ranges::any_of(buttons, [&](const Bounds& button) { return target.overlaps(button); });
    }

    static bool coversAny(const Bounds& target, const std::vector<Bounds>& buttons) {
        return std::ranges::any_of(buttons, [&](const Bounds& button) { return target.contains(button.center()); });
    }

    void drag() {
        const auto from = anywhere();
        rig_.drag(from, anywhere());
    }

    // Finds the targets that no screen-wide layer lies over, and the pictures of a map. Without any but those, such a
    // layer or nothing has the input.
    void lookAround() {
        auto place = currentPlace();
        isNewPlace_ = place != place_;
        if (isTracing_ && isNewPlace_) fmt::print("monkey: {} -> {}\n", place_, place);
        // Dialogs come and go on a screen that the player stays on.
        const auto screenOf = [](std::string_view place) { return place.substr(0, place.find('>')); };
        stepsInPlace_ = screenOf(place) == screenOf(place_) ? stepsInPlace_ + 1 : 0;
        ++stepsOn_[place];
        place_ = std::move(place);
        if (lastTap_) leadsTo_[*std::exchange(lastTap_, std::nullopt)] = place_;

        auto earlierTargets = std::move(targets_);
        targets_.clear();
        newTargets_.clear();
        seldomTargets_.clear();
        closeTargets_.clear();
        std::vector<Bounds> seldomButtons;
        std::vector<Bounds> floatingButtons;
        std::vector<Bounds> closers;
        const auto items = inspect::visibleItems();
        const auto isShown = [&](std::string_view text) {
            return text.empty() ||
                   std::ranges::any_of(items, [&](const auto& item) { return item.name.starts_with(text); });
        };
        for (const auto& seldom : seldomTapped) {
            if (!isShown(seldom.shown)) continue;
            for (const auto& item : items) {
                if (item.name != seldom.button) continue;
                seldomButtons.push_back(item.bounds);
                if (seldom.floats) floatingButtons.push_back(item.bounds);
            }
        }
        for (const auto& item : items) {
            if (std::ranges::find(closeButtons, item.name) != closeButtons.end()) closers.push_back(item.bounds);
        }
        Object blocker;
        bool takesInput = false;
        for (const auto& target : inspect::touchTargets()) {
            const auto listener = listenerAt(target.center());
            if (!listener) continue;
            if (coversScreen(listener)) {
                blocker = listener;
            } else {
                (touchesAny(target, seldomButtons) ? seldomTargets_ : targets_).push_back(target.center());
                if (coversAny(target, closers)) closeTargets_.push_back(target.center());
                takesInput = takesInput || !touchesAny(target, floatingButtons);
            }
        }
        if (takesInput || blocker != blocker_) {
            blockedSince_ = deviceClock::uptime();
            blockedSteps_ = 0;
        }
        blocker_ = blocker;
        ++blockedSteps_;
        if (blocker) std::ranges::copy(picturesOfMap(blocker, items), std::back_inserter(targets_));
        for (const auto& target : targets_) {
            if (std::ranges::find(earlierTargets, target) == earlierTargets.end()) newTargets_.push_back(target);
        }
    }

    /// A target by the scene or overlay it is on and its centre.
    using Tap = std::pair<std::string, std::pair<double, double>>;

    Rig& rig_;
    Dice dice_;
    const bool isTracing_ = std::getenv("DRIVE_MONKEY_TRACE") != nullptr;
    std::map<Tap, std::string> leadsTo_;
    std::map<std::string, int> stepsOn_;
    std::optional<Tap> lastTap_;
    std::string place_;
    int stepsInPlace_ = 0;
    std::vector<Point> targets_;
    std::vector<Point> newTargets_;
    std::vector<Point> seldomTargets_;
    std::vector<Point> closeTargets_;
    bool isNewPlace_ = false;
    Object blocker_;
    Millis blockedSince_ = deviceClock::uptime();
    int blockedSteps_ = 0;
};

// Where the steps were spent, for judging long runs: with DRIVE_MONKEY_TALLY naming a file, each run of the client
// adds a line to it: its steps, those signed in, how it ended, and "place=steps" for every scene or overlay
// and the dialogs above them.
// A long run of many starts reads the file back, so that each start goes where the earlier ones went least.
class Tally {
public:
    Tally() : path_(std::getenv("DRIVE_MONKEY_TALLY")) {}

    /// The steps in each place over the earlier lines of the file.
    std::map<std::string, int> earlierSteps() const {
        std::map<std::string, int> steps;
        if (!path_) return steps;
        std::ifstream file(path_);
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::string field;
            for (int skipped = 0; skipped < 3 && fields >> field; ++skipped) {
            }
            while (fields >> field) {
                const auto equals = field.rfind('=');
                if (equals == std::string::npos) continue;
                steps[field.substr(0, equals)] += std::atoi(field.c_str() + equals + 1);
            }
        }
        return steps;
    }

    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    ~Tally() {
        if (!path_ || steps_ == 0) return;
        std::ofstream file(path_, std::ios::app);
        file << steps_ << ' ' << stepsSignedIn_ << ' ' << ending_;
        for (const auto& [place, steps] : places_) file << ' ' << place << '=' << steps;
        file << '\n';
    }

    void end(std::string_view reason) { ending_ = reason; }

    void count() {
        if (!path_) return;
        ++steps_;
        if (runtime::alreadyLogin) ++stepsSignedIn_;
        ++places_[currentPlace()];
    }

private:
    const char* path_;
    int steps_ = 0;
    int stepsSignedIn_ = 0;
    std::string_view ending_ = "failed";
    std::map<std::string, int> places_;
};

// False when the client has to be started again before the rest of the steps.
bool takeSteps(Journey& journey, const MonkeyOptions& options) {
    const unsigned seed = options.seed * 1'000'003 + journey.monkeySteps;
    Tally tally;
    Monkey monkey(journey.rig, seed, tally.earlierSteps());
    Dice dice(seed + 1);
    // A new start signs in by itself, against a fair server: steps taken meanwhile only get in its way, and a spoilt
    // login would leave it waiting for a tap.
    if (journey.monkeySteps > 0 && !runtime::alreadyLogin) journey.rig.reachCity();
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
            tally.end(ending);
            return false;
        }
    }
    tally.end("done");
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
