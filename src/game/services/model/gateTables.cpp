/*
 * Defines the shared design table of the gate and beast rows.
 */
#include "game/services/model/gateTables.h"

namespace getSetting {
DesignTable<CityGateRow> TcCityGate{"TcCityGate"};
}  // namespace getSetting
