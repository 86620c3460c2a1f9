#pragma once

#include "game/role/model/buffMod.h"
#include "tests/support/modelTest.h"

/// Figures of the city's buildings under buffs that each test sets.
class BuffedFiguresTest : public ModelTest {
protected:
    /// No VIP level and no buffs.
    void clearBuffs() {
        role.VipLv = 0;
        buffMod::updateBuffCache({}, true);
    }

    static void buff(int type, double fixed, double percent) {
        buffMod::updateBuffCache({{buffMod::getRoleBuffCfg(type)->EffectProp, {.AddValue = {fixed, percent}}}});
    }
};
