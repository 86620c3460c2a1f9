/*
 * Answers where the player has been and where taps led, from step counts by place and a map of
 * doors. Both ledTo and noteLead look a tap up through leadOf, which accepts a centre near a
 * stored one, so they agree on what is the same target.
 */
#include "tools/drive/travels.h"

#include <algorithm>

namespace drive {

void Travels::leave(std::string place) {
    earlierPlaces_.push_back(std::move(place));
    if (earlierPlaces_.size() > habits::placesRemembered) earlierPlaces_.erase(earlierPlaces_.begin());
}

bool Travels::hasStoodOn(const std::string& place) const {
    return std::ranges::find(earlierPlaces_, place) != earlierPlaces_.end();
}

double Travels::total() const {
    double total = 0;
    for (const auto& [place, steps] : stepsOn_) total += steps;
    return total;
}

double Travels::on(const std::string& place) const {
    const auto found = stepsOn_.find(place);
    return found == stepsOn_.end() ? 0 : found->second;
}

double Travels::onScreen(std::string_view screen) const {
    double onScreen = 0;
    for (const auto& [place, steps] : stepsOn_) {
        if (screenOf(place) == screen) onScreen += steps;
    }
    return onScreen;
}

double Travels::inDialog(std::string_view dialog) const {
    double steps = 0;
    for (const auto& [place, count] : stepsOn_) {
        if (dialogOf(place) == dialog) steps += count;
    }
    return steps;
}

const std::string* Travels::ledTo(const Tap& tap) const {
    const auto led = leadOf(tap);
    return led == leadsTo_.end() ? nullptr : &led->second;
}

void Travels::noteLead(const Tap& tap, const std::string& place) {
    const auto led = leadOf(tap);
    if (led == leadsTo_.end()) {
        leadsTo_[tap] = place;
    } else {
        // Updates the entry under its first recorded centre, so that a moving button does not
        // gather a new entry for each position.
        leadsTo_[led->first] = place;
    }
}

bool Travels::leadsFrom(const std::string& place, const std::string& to) const {
    // Negative infinity sorts before a place's finite centres, so the scan starts at its first
    // target and ends at the next place.
    for (auto door = leadsTo_.lower_bound({place, {-INFINITY, -INFINITY}});
         door != leadsTo_.end() && door->first.first == place; ++door) {
        if (door->second == to) return true;
    }
    return false;
}

Doors::const_iterator Travels::leadOf(const Tap& tap) const {
    const auto& [x, y] = tap.second;
    // Doors sort by place, x, then y. If nearby were 5, a tap at (100, 40) would scan x from 95 to
    // 105, and isNear would drop those whose y is off.
    for (auto led = leadsTo_.lower_bound({tap.first, {x - habits::nearby, y - habits::nearby}});
         led != leadsTo_.end() && led->first.first == tap.first && led->first.second.first <= x + habits::nearby;
         ++led) {
        if (isNear({led->first.second.first, led->first.second.second}, {x, y})) return led;
    }
    return leadsTo_.end();
}

}  // namespace drive
