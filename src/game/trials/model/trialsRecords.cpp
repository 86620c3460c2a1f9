/*
 * Reads a chapter's stars and its GetAward count out of the same map, and registers TbTrainStatus
 * for the login data's records step.
 */
#include "game/trials/model/trialsRecords.h"

#include <algorithm>

#include "core/runtime/roleData.h"
#include "game/common/model/loginData.h"

void fromValue(const Value& value, ChapterProgress& progress) {
    record::merge(progress.stars, value);
    record::merge(progress.GetAward, value["GetAward"]);
    progress.GetAward = std::max(progress.GetAward, 0);
}

namespace runtime::data {
ROLE_DATA(TbTrainStatus);
}

const loginMod::ReadsLoginData readsTrials{loginMod::LoginStep::records, "TbTrainStatus", runtime::data::TbTrainStatus};
