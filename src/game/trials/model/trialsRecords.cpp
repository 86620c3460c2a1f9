#include "game/trials/model/trialsRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginData.h"

void fromValue(const Value& value, ChapterProgress& progress) {
    record::merge(progress.stars, value);
    record::merge(progress.GetAward, value["GetAward"]);
}

namespace runtime::data {
ROLE_DATA(TbTrainStatus);
}

namespace {

void readTrials(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    copyIfPresent(TbTrainStatus, data["TbTrainStatus"]);
}

}  // namespace

const loginMod::ReadsLoginData readsTrials{loginMod::LoginStep::records, readTrials};
