#include "game/services/model/discipleMod.h"

#include "base/fault.h"

namespace discipleMod {

double getTotalValue(const Formation&) {
    notBuilt("discipleMod.getTotalValue");
    return 0;
}

Formation getMaxPowerFormation(bool) {
    notBuilt("discipleMod.getMaxPowerFormation");
    return {};
}

void discipleRecruitingComplete(const Row<RecruitBatch>&, std::function<void()>) {
    notBuilt("discipleMod.discipleRecruitingComplete");
}

}  // namespace discipleMod
