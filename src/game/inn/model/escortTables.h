#pragma once

#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

/// A kind of escort cart.
struct DartCarRow {
    int CarType = 0;
    std::string CarName;
    std::vector<AwardTriple> Comment;  ///< The reward preview.
};
RECORD(DartCarRow, CarType, CarName, Comment)

struct BanditRow {
    int Id = 0;  ///< From 1000 up the rare bandits.
    std::string Name;
    int Level = 0;
    int ImageId = 0;
    std::vector<AwardTriple> AwardList;
};
RECORD(BanditRow, Id, Name, Level, ImageId, AwardList)

namespace getSetting {
extern DesignTable<DartCarRow> TcChargeDartCarCfg;
extern DesignTable<BanditRow> TcBanditCfg;
}  // namespace getSetting
