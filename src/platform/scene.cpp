/*
 * Shows one scene and at most one overlay above it, and takes both through their phases.
 * `gotoScene`, `showOverlay` and `hideOverlay` hand their work to `request`, which runs it at once
 * unless another change is being made. `changeScene` and `openOverlay` get their scene from
 * `open`, and `transit` then either completes the change on the spot or leaves its ending in
 * `State::finish`, for the last frame or the next request to call. A name must have gone through
 * `define` before it can be opened.
 */
#include "platform/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <map>

#include "base/fault.h"
#include "platform/clock.h"
#include "platform/layers.h"
#include "platform/shapes.h"
#include "platform/timer.h"

namespace scenes {
namespace {

using Factory = std::function<Shared<Scene>(const Group&)>;

// Built on first use, because `Entry` objects in other source files may call `define` while
// statics are still being set up. `std::less<>` allows a lookup by `string_view` without making a
// string.
std::map<std::string, Factory, std::less<>>& factories() {
    static std::map<std::string, Factory, std::less<>> all;
    return all;
}

struct Named {
    std::string name;
    Shared<Scene> scene;
};

struct State {
    Named current;
    Named overlay;
    std::string previousName;
    Object modalShield;
    // Hidden scenes that were not destroyed. `retire` puts them in and `open` takes them out
    // again.
    std::map<std::string, Shared<Scene>, std::less<>> kept;
    bool recycles = false;

    std::deque<std::function<void()>> waiting;
    // True only while the loop in `request` runs. An animated transition outlasts that loop and is
    // marked by a filled `finish` instead.
    bool isChanging = false;
    /// Ends the transition that is under way.
    std::function<void()> finish;
};

State& state() {
    // Never deleted, so the scenes and callbacks held here are not destroyed while the program's
    // statics are torn down.
    static auto* instance = new State;
    return *instance;
}

void enter(const Shared<Scene>& scene, void (Scene::*phase)()) {
    if (display::exists(scene)) fault::guard("scene", [&] { (scene.get()->*phase)(); });
}

/// Changes run one at a time, and each first brings a running transition to its end.
void request(std::function<void()> change) {
    State& now = state();
    now.waiting.push_back(std::move(change));
    // A change asked for from inside a phase ends up here: it stays queued, and the outer call's
    // loop takes it up after the current one.
    if (std::exchange(now.isChanging, true)) return;
    while (!now.waiting.empty()) {
        // Emptied before the call, so an ending runs only once. Changes that it asks for join the
        // back of the queue.
        if (now.finish) std::exchange(now.finish, nullptr)();
        const auto next = std::move(now.waiting.front());
        now.waiting.pop_front();
        fault::guard("scene", next);
    }
    now.isChanging = false;
}

/// Where the incoming scene starts, for the effects that move.
Point entryOffset(Effect effect) {
    if (effect == Effect::slideLeft || effect == Effect::fromRight) return {SCREEN_W, 0};
    if (effect == Effect::slideRight || effect == Effect::fromLeft) return {-SCREEN_W, 0};
    if (effect == Effect::slideUp || effect == Effect::fromBottom) return {0, SCREEN_H};
    if (effect == Effect::slideDown || effect == Effect::fromTop) return {0, -SCREEN_H};
    return {};
}

void pose(const Object& from, const Object& to, Effect effect, double share) {
    const Point offset = entryOffset(effect);
    const bool fades = offset == Point{};
    const bool fadesThroughBlack = effect == Effect::fade && from && to;
    // Relies on the enum's order: `slideLeft` to `slideDown` must stay together. A closing overlay
    // has no successor, so it moves out under the `from` effects too.
    const bool pushes = !to || (effect >= Effect::slideLeft && effect <= Effect::slideDown);
    if (from && fades) from->alpha = fadesThroughBlack ? std::max(0.0, 1 - 2 * share) : 1 - share;
    if (from && pushes) from->setPosition(offset * -share);
    if (to && fades) to->alpha = fadesThroughBlack ? std::max(0.0, 2 * share - 1) : share;
    if (to && !fades) to->setPosition(offset * (1 - share));
}

/// Runs on a frame callback, which no cancelling of tweens or timers can leave half done.
void transit(const Object& from, const Object& to, Effect effect, Millis time, std::function<void()> done) {
    if (effect == Effect::none) return done();
    const auto shield = display::newTouchArea(display::layers::scenes());
    shield->swallowInput();
    // `open` leaves the new scene opaque and in its final place, where it would show until the
    // first callback without this.
    pose(from, to, effect, 0);
    state().finish = [=] {
        shield->removeSelf();
        pose(from, to, effect, 1);
        done();
    };
    timer::everyFrame(shield, [=, start = deviceClock::uptime()](Millis) {
        const Millis passed = deviceClock::uptime() - start;
        // Goes through `request` so that the ending runs with `isChanging` set and its phases can
        // queue changes. A time of zero ends here too, before the division.
        if (passed >= time) return request([] {});
        pose(from, to, effect, passed / time);
    });
}

/// Makes the scene, or brings back the kept one, and takes it up to its `willShow`.
Shared<Scene> open(Named& slot, const std::string& name, const std::any& params) {
    const auto kept = state().kept.extract(name);
    // A kept scene may have been removed from the display in the meantime; it is then made anew
    // and gets its `create` again.
    const bool isNew = kept.empty() || kept.mapped()->isRemoved();
    const auto scene = isNew ? factories().at(name)(display::layers::scenes()) : kept.mapped();
    slot = {name, scene};
    scene->toFront();
    // A kept scene comes back hidden, and perhaps transparent or off the screen from its last
    // transition.
    scene->isVisible = true;
    scene->alpha = 1;
    scene->setPosition({});
    scene->receive(params);
    if (isNew) enter(scene, &Scene::create);
    enter(scene, &Scene::willShow);
    return scene;
}

void closeOverlay(Effect effect, Millis time) {
    const auto overlay = state().overlay.scene;
    if (!overlay) return;
    enter(overlay, &Scene::willHide);
    transit(overlay, {}, effect, time, [overlay] {
        // The shield stays until the transition is over. The slot is emptied before the last two
        // phases, so `overlay()` is already empty in them, while the captured pointer keeps the
        // scene alive.
        display::remove(std::exchange(state().modalShield, {}));
        state().overlay = {};
        enter(overlay, &Scene::didHide);
        enter(overlay, &Scene::destroy);
        overlay->removeSelf();
    });
}

/// Answers the scene when it is to be removed. That waits for the next scene, which may take objects over from it.
Object retire(const Named& old) {
    if (!old.scene) return {};
    enter(old.scene, &Scene::didHide);
    old.scene->isVisible = false;
    if (!state().recycles) {
        state().kept[old.name] = old.scene;
        return {};
    }
    enter(old.scene, &Scene::destroy);
    return old.scene;
}

void changeScene(const std::string& name, const Change& change) {
    closeOverlay(Effect::none, {});
    // A copy, since `open` overwrites the slot while the old scene is still needed.
    const Named old = state().current;
    enter(old.scene, &Scene::willHide);
    // Reopening the current scene never overlaps: with recycling off, the same object would have
    // to be both the old and the new one. It is retired first and, if kept, fetched back by
    // `open`.
    const bool overlaps = change.effect != Effect::none && old.scene && old.name != name;
    const Object retired = overlaps ? Object() : retire(old);

    state().previousName = old.name;
    const auto scene = open(state().current, name, change.params);
    transit(overlaps ? old.scene : nullptr, scene, change.effect, change.time, [=] {
        // With an overlap the old scene is retired only now, as it was visible until the end.
        // Otherwise that happened before `open`, and only the removal is left.
        const Object gone = overlaps ? retire(old) : retired;
        enter(scene, &Scene::didShow);
        display::remove(gone);
    });
}

void openOverlay(const std::string& name, const Change& change) {
    closeOverlay(Effect::none, {});
    if (change.isModal) {
        // Created before `open` calls `toFront` on the overlay, which puts the overlay above the
        // shield.
        state().modalShield = display::newTouchArea(display::layers::scenes());
        state().modalShield->swallowInput();
    }
    const auto overlay = open(state().overlay, name, change.params);
    transit({}, overlay, change.effect, change.time, [overlay] { enter(overlay, &Scene::didShow); });
}

std::string nameOf(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? readable : type.name();
    // `__cxa_demangle` allocates its answer with malloc and gives null on failure, which `free`
    // accepts.
    std::free(readable);
    return name;
}

}  // namespace

void detail::wrongParams(const std::type_info& given) {
    fault::record("a scene was given parameters of the wrong type " + nameOf(given));
}

void detail::unknownParam(const std::type_info& params, const std::string& field) {
    fault::record("a scene's parameters " + nameOf(params) + " have no field " + field);
}

void define(std::string name, Factory factory) {
    // The first scene of a name stays; the later factory is dropped.
    if (!factories().emplace(name, std::move(factory)).second) fault::record("two scenes are named " + name);
}

void gotoScene(std::string_view name, Change change) {
    if (!isDefined(name)) return fault::record("no scene is named " + std::string(name));
    // The name is copied because the change may have to wait, and the caller's text may be gone by
    // then.
    request([name = std::string(name), change = std::move(change)] { changeScene(name, change); });
}

void showOverlay(std::string_view name, Change change) {
    if (!isDefined(name)) return fault::record("no scene is named " + std::string(name));
    request([name = std::string(name), change = std::move(change)] { openOverlay(name, change); });
}

void hideOverlay(Effect effect, Millis time) {
    // Even without an overlay, this brings a running transition to its end.
    request([=] { closeOverlay(effect, time); });
}

void setRecycleOnSceneChange(bool isOn) {
    // Takes effect at the next `retire`, which may be that of a transition under way. Scenes kept
    // earlier stay kept.
    state().recycles = isOn;
}

bool isDefined(std::string_view name) {
    return factories().contains(name);
}

const std::string& currentName() {
    // Refers to the slot itself, so the text changes with the next scene; copy it to remember a
    // name.
    return state().current.name;
}

const std::string& previousName() {
    return state().previousName;
}

const std::string& overlayName() {
    return state().overlay.name;
}

Shared<Scene> current() {
    return state().current.scene;
}

Shared<Scene> overlay() {
    return state().overlay.scene;
}

void reset() {
    // Drops kept scenes, queued changes and a pending `finish` without running any phase. The
    // defined names remain.
    state() = {};
}

}  // namespace scenes
