#pragma once

#include <string>

#include "core/tables/designTable.h"

/// Row n is manor n: 1 to 16 are ordinary, 17 to 24 the branches, and 25 the centre.
struct ManorRow {
    int Id = 0;
    double X = 0;
    double Y = 0;
    std::string Name;
    int Level = 0;
    int ImageId = 1;
    int AttackScore = 0;
    int OccupyScore = 0;  ///< For each second that it is held.
};
RECORD(ManorRow, Id, X, Y, Name, Level, ImageId, AttackScore, OccupyScore)

namespace getSetting {
extern DesignTable<ManorRow> TcLongMenManorCfg;
extern DesignTable<ManorRow> TcLongMenManorCfg_Cross;
}  // namespace getSetting
