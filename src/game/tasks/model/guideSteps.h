#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

/// The steps of the tutorial and of the later guides.
namespace guideSteps {

/// Words in one palette colour.
struct Run {
    std::string strs;
    int colors = 2;
};

struct Line {
    std::vector<Run> runs;
    int speaker = 0;
    /// 2 puts the portrait at the right end of the box.
    int side = 1;
    /// One string in bold, in place of coloured runs.
    bool isPlain = false;
};

struct OtherButton {
    std::string label;
    double stretch = 1;
    int skin = 1;
};

struct OtherImage {
    std::string pack;
    std::string name;
    double dx = 0;
    double dy = 0;
};

enum class Kind { tap = 1, server = 2 };

struct Step {
    int Id = 0;
    Kind Type = Kind::tap;
    /// Centre x, centre y, width, height on the design screen. Absent: the step only speaks.
    std::optional<std::array<double, 4>> Rect;
    /// The action whose reply ends the step.
    std::optional<int> Cmd;
    /// Where the map scrolls before the step points.
    std::optional<Point> Move;
    std::vector<Line> Dialog;
    std::optional<OtherButton> btn;
    std::vector<OtherImage> img;
    std::string Tips;
    /// The screen that holds the target, by the end of its name; a later guide's step takes the screen shown as it
    /// begins to point.
    std::string On;
};

inline constexpr int lastForcedStep = 17;

/// Step n of the tutorial, or none.
const Step* forcedStep(int number);

using Steps = std::vector<Step>;

/// The guide of a lord's level, or none.
const Steps* levelGuide(const std::string& level);
/// The guide of a building at a level, by its position, or none.
const Steps* buildingLevelGuide(const std::string& position, const std::string& level);
/// The guide of a building's button: a home position, or "A" and an alliance building's number; the button's number.
const Steps* buildingGuide(const std::string& key, const std::string& button);
/// The guide to the orders that wait to be verified.
const Steps& orderGuide();

/// The name of the advisor who speaks, or "".
std::string speakerName(int speaker);

}  // namespace guideSteps
