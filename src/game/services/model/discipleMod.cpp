#include "game/services/model/discipleMod.h"

#include "base/fault.h"

namespace discipleMod {

void discipleRecruitingComplete(const Row<RecruitBatch>&, std::function<void()>) {
    notBuilt("discipleMod.discipleRecruitingComplete");
}

}  // namespace discipleMod
