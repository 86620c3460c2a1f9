/*
 * Defines the role's records of guards, recruit queues and the cure through ROLE_DATA, and fills
 * them from the login reply.
 */
#include "game/services/model/discipleRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginData.h"

namespace runtime::data {
ROLE_DATA(TbDisciple);
ROLE_DATA(TbDiscipleProduceQueue);
ROLE_DATA(TbDiscipleCureQueue);
}  // namespace runtime::data

namespace {

void readGuards(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    // The left side is the local record, the right side the reply's key, and the two names may
    // differ.
    copyIfPresent(TbDisciple, data["TbDiscipleData"]);
    copyIfPresent(TbDiscipleProduceQueue, data["TbDiscipleQueueData"]);
    copyIfPresent(TbDiscipleCureQueue, data["TbDiscipleCureQueue"]);
}

}  // namespace

const loginMod::ReadsLoginData readsGuards{loginMod::LoginStep::records, readGuards};
