#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "tools/drive/habits.h"
#include "tools/drive/tally.h"

namespace drive {

/// The screen of a place: what comes before the first '>'.
inline std::string_view screenOf(std::string_view place) {
    return place.substr(0, place.find('>'));
}

/// The dialog above the screen, if any: what follows the first '>'.
inline std::string_view dialogOf(std::string_view place) {
    const auto mark = place.find('>');
    return mark == std::string_view::npos ? std::string_view{} : place.substr(mark + 1);
}

/// A button that bobs, pulses or turns moves its centre a little from frame to frame, and stays the same button.
inline bool isNear(Point one, Point other) {
    return std::abs(one.x - other.x) <= habits::nearby && std::abs(one.y - other.y) <= habits::nearby;
}

/// What the monkey remembers of where it went: the steps on each place, over the run and the earlier ones, the places
/// that it stood on last, and where each target led when it was last tapped.
class Travels {
public:
    Travels(std::map<std::string, int> stepsOn, Doors leadsTo)
        : leadsTo_(std::move(leadsTo)), stepsOn_(std::move(stepsOn)) {}

    const Doors& doors() const { return leadsTo_; }

    void count(const std::string& place) { ++stepsOn_[place]; }
    /// Remembers a place that the player has left.
    void leave(std::string place);
    bool hasStoodOn(const std::string& place) const;

    double total() const;
    double on(const std::string& place) const;
    /// The steps on a screen, with all its dialogs.
    double onScreen(std::string_view screen) const;
    /// The steps in a kind of dialog over every screen it stood on.
    double inDialog(std::string_view dialog) const;

    /// Where a target led when it was last tapped, or nothing for one not tapped yet.
    const std::string* ledTo(const Tap& tap) const;
    void noteLead(const Tap& tap, const std::string& place);
    /// Whether a target of a place is known to lead to another.
    bool leadsFrom(const std::string& place, const std::string& to) const;

private:
    Doors::const_iterator leadOf(const Tap& tap) const;

    Doors leadsTo_;
    std::map<std::string, int> stepsOn_;
    std::vector<std::string> earlierPlaces_;
};

}  // namespace drive
