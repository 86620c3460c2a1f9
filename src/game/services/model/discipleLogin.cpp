// The guards that the login reply brings.
#include "game/rules/discipleRecords.h"

#include "game/common/model/loginData.h"

namespace {

void readGuards(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    // The keys differ from the record names: `TbDiscipleQueueData` fills `TbDiscipleProduceQueue`.
    copyIfPresent(TbDisciple, data["TbDiscipleData"]);
    copyIfPresent(TbDiscipleProduceQueue, data["TbDiscipleQueueData"]);
    copyIfPresent(TbDiscipleCureQueue, data["TbDiscipleCureQueue"]);
}

}  // namespace

// A namespace-scope object, so `readGuards` is handed over during static initialisation, for the
// step `records`.
const loginMod::ReadsLoginData readsGuards{loginMod::LoginStep::records, readGuards};
