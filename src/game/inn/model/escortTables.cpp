/*
 * Defines the two escort tables, each under its data name.
 */
#include "game/inn/model/escortTables.h"

namespace getSetting {
DesignTable<DartCarRow> TcChargeDartCarCfg{"TcChargeDartCarCfg"};
DesignTable<BanditRow> TcBanditCfg{"TcBanditCfg"};
}  // namespace getSetting
