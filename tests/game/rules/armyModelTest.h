// A model test with two guard kinds (a brawler of power 10 carrying 100, a swordsman of power 30 carrying 50) and a
// lord of level 1 leading 81, with no growth of leadership from the paths.
#pragma once

#include "game/role/model/buffMod.h"
#include "tests/support/modelTest.h"

class ArmyModelTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        table("TcDisciple", R"([
            {"DiscipleType": 1, "Job": 1, "FightPower": 10, "Load": 100, "Need": [0, 0, 15, 150, 0],
             "ProduceTime": 11.5, "CureTime": 2.5},
            {"DiscipleType": 2, "Job": 2, "FightPower": 30, "Load": 50}])");
        table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 81}])");
        for (const char* path : {"TcWudaoUpgrade", "TcBadaoUpgrade", "TcTianDaoUpgrade"}) table(path, "[]");
        role.RoleLevel = 1;
    }

    static BuffAmount& buff(int kind) {
        return runtime::tBuffCache[buffMod::getRoleBuffCfg(kind)->EffectProp].AddValue;
    }
};
