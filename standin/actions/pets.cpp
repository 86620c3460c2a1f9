// What a login brings of the pets, and awards of them.
#include "core/enums/goods.h"
#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int powerPerQuality = 500;

}  // namespace

ON_LOAD {
    setDefault(game.data["TbSpiritBeast"], Value::list());
    setDefault(game.data["RoleBeastData"], {{"ComCallFreeTimes", 1},
                                            {"ComCallCDEndTime", game.timeIn()},
                                            {"AdvCallFreeTimes", env("BeastAdvanceCallFreeTimes")},
                                            {"AdvCallCDEndTime", game.timeIn()},
                                            {"GainBeastTypeList", Value::list()}});
}

GRANT(enums::goodsType::PET) {
    const Value& kind = tableRow("TcSpiritBeast", {{"Id", reply["Id"]}});
    Value pet{{"BeastType", kind["BeastType"]},
              {"BeastQuality", kind["QualityLevel"]},
              {"Level", kind["InitialLevel"]},
              {"Rank", kind["InitialRank"]},
              {"Class", kind["InitialClass"]},
              {"Exp", 0},
              {"ClassExp", 0},
              {"Seat", 0},
              {"Power", powerPerQuality * kind["QualityLevel"].asInt()}};
    reply["BeastAttribute"] = pet;
    for (int made = 0; made < reply["Count"].asInt(); ++made) {
        pet["BeastId"] = game.newId("pet");
        game.data["TbSpiritBeast"].push(pet);
        reply["BeastIdList"].push(pet["BeastId"]);
    }
}
