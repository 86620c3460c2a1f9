#pragma once

#include <string>
#include <vector>

#include "game/common/model/playerCard.h"

/// The own lord's strengths as texts, worked out at the moment of asking.
namespace powerBreakdown {

struct Line {
    std::string label;
    std::string value;
};

struct Section {
    std::string title;
    std::vector<Line> lines;
};

std::vector<Section> sections(const PlayerCard& card);

}  // namespace powerBreakdown
