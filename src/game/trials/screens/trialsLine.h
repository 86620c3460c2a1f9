#pragma once

#include <cstdint>

#include "platform/display.h"

/// The march line of a chapter map: footprints from the city to the section, and a troop that walks them by the
/// server clock.
namespace trialsLine {

/// Empty until the line is drawn.
Group createTrialsLine(const Group& parent, Point from, Point to);
void setMovePhase(const Group& line, std::int64_t start, std::int64_t end);
/// Stops its timers; the caller removes it.
void clean(const Group& line);

}  // namespace trialsLine
