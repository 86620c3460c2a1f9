/*
 * Queues player input and delivers it later in one go. The post functions wrap each event in a
 * closure and append it to one list. deliverPosted() runs that list in order, which sends touches
 * and pinches to the router, and keys, texts and app events to their listeners. Listeners count
 * only while their owners live, and dead ones are swept before each delivery.
 */
#include "platform/input.h"

#include "base/fault.h"
#include "platform/engine.h"
#include "platform/touchRouter.h"

namespace input {
namespace {

template <class Event>
class Listeners {
public:
    void add(Owner owner, std::function<bool(const Event&)> function) {
        all_.push_back({std::move(owner), std::move(function)});
    }

    void dispatch(const Event& event) {
        // A copy, because a listener may add others while it runs; those are first asked at the
        // next event.
        const auto all = all_;
        bool isTaken = false;
        for (auto listener = all.rbegin(); listener != all.rend() && !isTaken; ++listener) {
            const auto held = listener->owner.hold();
            // Checked just before each call, since an earlier listener may have ended this owner.
            if (listener->owner.isAlive()) fault::guard("input", [&] { isTaken = listener->function(event); });
        }
    }

    /// Drops those whose owners are gone, and counts the rest.
    std::size_t sweep() {
        std::erase_if(all_, [](const Listener& listener) { return !listener.owner.isAlive(); });
        return all_.size();
    }

private:
    struct Listener {
        Owner owner;
        std::function<bool(const Event&)> function;
    };
    std::vector<Listener> all_;
};

struct State {
    TouchRouter router;
    Listeners<KeyEvent> keys;
    Listeners<TextEvent> texts;
    Listeners<AppEvent> appEvents;
    std::vector<std::function<void()>> posted;
};

State& state() {
    static auto* instance = new State;
    return *instance;
}

void postFromPlayer(std::function<void()> delivery) {
    state().posted.push_back([delivery = std::move(delivery)] { fault::guard("input", delivery); });
}

}  // namespace

void setFocus(const Object& object, int touchId) {
    state().router.setFocus(object, touchId);
}

void clearFocus(int touchId) {
    setFocus({}, touchId);
}

void handOver(const TouchEvent& event, const Object& object) {
    state().router.handOver(event, object);
}

void setMultitouch(bool isOn) {
    state().router.isMultitouch = isOn;
}

void onKey(Owner owner, std::function<bool(const KeyEvent&)> listener) {
    state().keys.add(std::move(owner), std::move(listener));
}

void onText(Owner owner, std::function<bool(const TextEvent&)> listener) {
    state().texts.add(std::move(owner), std::move(listener));
}

void onAppEvent(Owner owner, std::function<void(AppEvent)> listener) {
    state().appEvents.add(std::move(owner), [listener = std::move(listener)](AppEvent event) {
        listener(event);
        // Never takes the event, so the older listeners hear it too.
        return false;
    });
}

void postTouch(TouchPhase phase, Point point, int id) {
    postFromPlayer([=] { state().router.touch(phase, point, id); });
}

void postPinch(Point center, double factor) {
    postFromPlayer([=] { state().router.pinch(center, factor); });
}

void postKey(KeyEvent event) {
    postFromPlayer([event = std::move(event)] { state().keys.dispatch(event); });
}

void postText(TextEvent event) {
    postFromPlayer([event = std::move(event)] { state().texts.dispatch(event); });
}

void postAppEvent(AppEvent event) {
    state().posted.push_back([event] {
        // On suspend, touches are cancelled before the engine is told, and listeners hear last. On
        // resume the engine is told before they hear.
        if (event == AppEvent::suspend) state().router.cancelAll();
        if (event == AppEvent::suspend || event == AppEvent::resume) engine::setSuspended(event == AppEvent::suspend);
        state().appEvents.dispatch(event);
    });
}

void deliverPosted() {
    // Called for its sweep; the count is not needed.
    listenerCount();
    // The list is emptied first, so an event posted during delivery waits for the next call and
    // cannot disturb this loop.
    for (const auto& delivery : std::exchange(state().posted, {})) fault::guard("input", delivery);
}

std::size_t listenerCount() {
    return state().keys.sweep() + state().texts.sweep() + state().appEvents.sweep();
}

void reset() {
    // Also drops what was posted and not yet delivered, and turns multitouch back to its default.
    state() = {};
}

}  // namespace input
