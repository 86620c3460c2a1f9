#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/display.h"
#include "platform/timer.h"

/// A march between two points of a flat map: footprints that flow towards the target, and a small troop that walks
/// there by the server clock.
namespace trialsUi {

/// A moment of the server clock, as seconds or as a date text.
using ClockTime = std::variant<std::int64_t, std::string>;

struct LineColor {
    int red = 14;
    int green = 243;
    int blue = 14;
};

class TrialsLineObject : public display::GroupObject {
public:
    /// When the troop arrives.
    display::Callback<void()> onArrive{this};

    /// Once, after the line has been placed; runs `onArrive` when the clock reaches `end`, which lies after `start`.
    void setMovePhase(const ClockTime& start, const ClockTime& end);
    /// Stops both timers; the caller removes the line afterwards.
    void clean();

    void build(Point from, Point to, std::function<void()> arrival, LineColor color);

    const Group& troop() const { return troop_; }

private:
    void moveFeet();
    void moveTroop(std::int64_t start, std::int64_t end);

    Point span_;
    std::vector<Object> feet_;
    double lastFoot_ = 0;
    Group troop_;
    timer::Handle footMove_;
    timer::Handle armyMove_;
};

}  // namespace trialsUi

using TrialsLine = Shared<trialsUi::TrialsLineObject>;

namespace trialsUi {

/// The march angle in whole degrees, from -90 to 270: 0 to the right, 90 downwards.
int marchAngle(Point from, Point to);

TrialsLine createTrialsLine(const Group& parent, Point from, Point to, std::function<void()> onArrive = {},
                            LineColor color = {});

}  // namespace trialsUi
