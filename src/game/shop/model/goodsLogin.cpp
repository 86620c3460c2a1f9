// The bag that the login reply brings.
#include "game/rules/goodsRecords.h"

#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"

namespace {

void readGoods(const Value& data) {
    using namespace runtime::data;
    using loginMod::copy, loginMod::copyIfPresent;
    // The bag is replaced only when the reply carries one.
    copyIfPresent(TbItem, data["TbItemData"]);
    copy(UnverifyOrderNum, data["UnverifyOrderNum"]);
}

}  // namespace

// Nothing here calls `readGoods`; this object hands it to the login for its records step.
const loginMod::ReadsLoginData readsGoods{loginMod::LoginStep::records, readGoods};
