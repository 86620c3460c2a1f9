/*
 * Moves a list's visible rows, and extra objects registered with it, in and out one after another.
 * An effect takes its objects from getEffectTable, locks the view, gives each object a tween that
 * starts 120 ms after the one before, and unlocks the view by further tweens on the view itself.
 * These tweens share one tag, by which cancelViewEffect stops them all together. If an effect is
 * skipped or has nothing to move, its listener is called at once and the lock is left alone.
 */
#include "ui/widgets/effectScrollView.h"

#include "core/runtime/runtime.h"

namespace myWidget {
namespace {

constexpr Millis flightTime = 200ms;
constexpr Millis stagger = 120ms;

// Also prunes the caller's own list: removed objects are erased from it for good, while hidden
// ones stay in it and are just left out of the result.
std::vector<Object> visibleOf(std::vector<Object>& objects) {
    std::erase_if(objects, [](const Object& object) { return object->isRemoved(); });
    std::vector<Object> visible;
    std::ranges::copy_if(objects, std::back_inserter(visible), [](const Object& object) { return object->isVisible; });
    return visible;
}

// Timed on the view, not on a row: a list that is redrawn during its effect must still be unlocked.
void whenLanded(const Object& view, Millis start, std::function<void()> action) {
    tween::to(view, {.time = flightTime, .delay = start, .tag = viewEffectTag, .onComplete = std::move(action)});
}

}  // namespace

void EffectScrollViewObject::insertInto(const Object& row) {
    if (!row) return;
    content()->insert(row);
    tScrollTable_.push_back(row);
}

Group EffectScrollViewObject::newRow(Point position) {
    const auto row = display::newGroup(content(), position);
    tScrollTable_.push_back(row);
    return row;
}

void EffectScrollViewObject::addExtra(const Object& object, ExtraPlace place) {
    if (object) (place == ExtraPlace::up ? tExtraUp_ : tExtraDown_).push_back(object);
}

// Counts hidden objects as well, and removed ones until getEffectTable next prunes the lists.
int EffectScrollViewObject::getTableLength(EffectList list) const {
    const auto lengthIf = [list](EffectList kind, const std::vector<Object>& objects) {
        return list == kind || list == EffectList::all ? static_cast<int>(objects.size()) : 0;
    };
    return lengthIf(EffectList::rows, tScrollTable_) + lengthIf(EffectList::extraUp, tExtraUp_) +
           lengthIf(EffectList::extraDown, tExtraDown_);
}

std::vector<Object> EffectScrollViewObject::getEffectTable() {
    // The content moves up as the list scrolls, so its offset without the sign is the top of the
    // visible stretch in row coordinates.
    const double top = std::abs(contentPosition().y);
    const double bottom = top + height();
    auto rows = visibleOf(tScrollTable_);
    // A row's extent is taken from its anchor, as if a group honoured it too: a group whose rows hang below its
    // origin counts from half its height above it.
    std::erase_if(rows, [&](const Object& row) {
        const double height = row->height();
        const double rowTop = row->y - row->anchorY * height;
        // Both comparisons are strict, so a row that just touches an edge still takes part. With
        // the stretch starting at 100, a row from 0 to 100 is kept and one from 0 to 99 is
        // dropped.
        return rowTop > bottom || rowTop + height < top;
    });
    // Rows may have been added in any order, and the stagger must run from top to bottom. A stable
    // sort keeps rows of equal height on the screen in the order they were added.
    std::ranges::stable_sort(rows, {}, [](const Object& row) { return row->y; });

    auto objects = visibleOf(tExtraUp_);
    std::ranges::copy(rows, std::back_inserter(objects));
    std::ranges::copy(visibleOf(tExtraDown_), std::back_inserter(objects));
    return objects;
}

void EffectScrollViewObject::enterEffect(ViewEffect effect) {
    const auto objects = runtime::ui.isSkipEnterEffect ? std::vector<Object>{} : getEffectTable();
    if (objects.empty()) return effect.finish();

    isLocked = true;
    const Millis first = effect.delay.value_or(400ms);
    Millis start = first;
    for (const auto& object : objects) {
        flyIn(object, SCREEN_W, start);
        start += stagger;
    }
    const Millis last = start - stagger;
    // The view unlocks two steps before the last landing, but never before the first object has
    // landed. Five objects with the default delay start at 400, 520, 640, 760 and 880 ms: the lock
    // opens at 840 and the listener runs at 1080.
    whenLanded(this, std::max(first, last - 2 * stagger), [this] { isLocked = false; });
    whenLanded(this, last, std::move(effect.listener));
}

void EffectScrollViewObject::exitEffect(ViewEffect effect) {
    auto objects = runtime::ui.isSkipExitEffect ? std::vector<Object>{} : getEffectTable();
    if (objects.empty()) return effect.finish();

    isLocked = true;
    // Objects leave in the opposite order, the last one first.
    std::ranges::reverse(objects);
    Millis start = effect.delay.value_or(0ms);
    for (const auto& object : objects) {
        flyOut(object, SCREEN_W, start);
        start += stagger;
    }
    // The lock is lifted before the listener runs, so a listener may lock the view again or start
    // another effect. The effect is captured by copy because the callback outlives this call.
    whenLanded(this, start - stagger, [this, effect] {
        isLocked = false;
        effect.finish();
    });
}

void EffectScrollViewObject::release() {
    ScrollViewObject::release();
    tScrollTable_.clear();
    tExtraUp_.clear();
    tExtraDown_.clear();
}

EffectScrollView customScrollView(const widget::ScrollViewOptions& options) {
    return display::make<EffectScrollViewObject>(options.parent, options);
}

void flyIn(const Object& object, double from, Millis delay, std::function<void()> onLanding) {
    object->isVisible = false;
    const auto takeOff = [object] { object->isVisible = true; };
    tween::from(object, {.time = flightTime,
                         .delay = delay,
                         .x = object->x + from,
                         .easing = easing::outBack,
                         .tag = viewEffectTag,
                         .onStart = takeOff,
                         .onComplete = std::move(onLanding)});
}

void flyOut(const Object& object, double distance, Millis delay, std::function<void()> onGone) {
    const auto vanish = [object, onGone] {
        object->isVisible = false;
        if (onGone) onGone();
    };
    tween::to(object, {.time = flightTime,
                       .delay = delay,
                       .x = object->x + distance,
                       .easing = easing::outQuart,
                       .tag = viewEffectTag,
                       .onComplete = vanish});
}

}  // namespace myWidget

void gameUiMod2::cancelViewEffect() {
    tween::cancelTag(myWidget::viewEffectTag);
}
