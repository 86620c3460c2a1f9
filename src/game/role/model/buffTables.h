#pragma once

#include <string>

#include "core/tables/designTable.h"

struct RoleBuffRow {
    int BuffType = 0;
    std::string EffectProp;  ///< The buff's key in the buff cache and in the VIP table.
    int AddValueType = 2;    ///< 0 no number, 1 a fixed amount, 2 a percentage.
};
RECORD(RoleBuffRow, BuffType, EffectProp, AddValueType)

namespace getSetting {
extern DesignTable<RoleBuffRow> TcRoleBuff;
}
