/*
 * Defines the two manor tables, each constructed with its own design table's name.
 */
#include "game/contest/model/contestTables.h"

namespace getSetting {
DesignTable<ManorRow> TcLongMenManorCfg{"TcLongMenManorCfg"};
DesignTable<ManorRow> TcLongMenManorCfg_Cross{"TcLongMenManorCfg_Cross"};
}  // namespace getSetting
