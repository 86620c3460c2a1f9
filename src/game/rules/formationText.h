#pragma once

#include "game/rules/formation.h"

/// The JSON text in which requests carry a formation.
inline std::string formationText(const Formation& formation) {
    return json::encode(record::write(formation));
}
