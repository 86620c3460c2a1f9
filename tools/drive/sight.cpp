#include "tools/drive/sight.h"

#include <algorithm>
#include <string_view>

#include "tools/drive/habits.h"
#include "tools/drive/places.h"
#include "tools/drive/screen.h"

namespace drive {
namespace {

using namespace habits;

/// Whether the listener at the centre of a target is another object than the target's, which lies over it.
bool isOtherAbove(const Bounds& target, const display::DisplayObject& listener) {
    constexpr double slack = 1;
    const auto bounds = listener.contentBounds();
    return target.xMin < bounds.xMin - slack || target.xMax > bounds.xMax + slack ||
           target.yMin < bounds.yMin - slack || target.yMax > bounds.yMax + slack;
}

bool touchesAny(const Bounds& target, const std::vector<Bounds>& buttons) {
    return std::ranges::any_of(buttons, [&](const Bounds& button) { return target.overlaps(button); });
}

// The target of the button itself, not a panel that holds it.
bool coversAny(const Bounds& target, const std::vector<Bounds>& buttons) {
    return std::ranges::any_of(buttons, [&](const Bounds& button) {
        return target.contains(button.center()) && button.contains(target.center());
    });
}

}  // namespace

Sight lookAtScreen() {
    Sight sight{.items = inspect::visibleItems()};
    const auto& items = sight.items;
    std::vector<Bounds> seldomButtons;
    std::vector<Bounds> floatingButtons;
    std::vector<Bounds> closers;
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
    for (const auto& target : inspect::touchTargets()) {
        const auto listener = listenerAt(target.center());
        if (!listener) continue;
        if (coversScreen(listener)) {
            sight.blocker = listener;
        } else if (isOtherAbove(target, *listener)) {
            // Beneath a button of a dialog above it, which has a target of its own: a touch there is the button's.
            continue;
        } else {
            (touchesAny(target, seldomButtons) ? sight.seldomTargets : sight.targets).push_back(target.center());
            sight.targetBounds.push_back(target);
            if (!isOnScreen(listener)) sight.outsideTargets.push_back(target.center());
            if (coversAny(target, closers)) sight.closeTargets.push_back(target.center());
            // The floating button's own target, not a button beside it whose area its own reaches into.
            sight.takesInput = sight.takesInput || !coversAny(target, floatingButtons);
        }
    }
    return sight;
}

std::vector<std::string> wordsShown(const std::vector<inspect::Item>& items) {
    std::vector<std::string> words;
    for (const auto& item : items) {
        if (item.kind != inspect::Item::Kind::text ||
            std::ranges::any_of(item.name, [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        words.push_back(item.name);
    }
    std::ranges::sort(words);
    return words;
}

}  // namespace drive
