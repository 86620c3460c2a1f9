#pragma once

#include <functional>

#include "game/services/model/discipleRecords.h"

namespace discipleMod {

/// Collects a finished batch of recruits.
void discipleRecruitingComplete(const Row<RecruitBatch>& batch, std::function<void()> callback = {});

}  // namespace discipleMod
