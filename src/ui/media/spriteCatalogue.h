#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/shared.h"
#include "base/time.h"
#include "platform/geometry.h"

namespace sprNewMod {

/// Its frames are named `prefix` followed by each of `numbers`; in a grid the numbers are the cells, from 1.
struct SequenceCfg {
    std::string name;
    std::string prefix;
    std::vector<int> numbers;
    Millis time{};
    /// 0 is for ever.
    int loopCount = 0;
};

struct SpriteCfg {
    /// A sheet's name, or the path of a grid picture.
    std::string source;
    std::vector<SequenceCfg> sequenceData;
    /// Only a grid has one.
    Size cell;
};

const std::map<std::string, SpriteCfg, std::less<>>& catalogue();

/// Empty when the catalogue has no such name.
Ref<const SpriteCfg> getSpriteCfg(std::string_view name);

/// The two kinds that are made on demand.
SpriteCfg petCfg(int petTypeId);
SpriteCfg textCfg(std::string_view name);

}  // namespace sprNewMod
