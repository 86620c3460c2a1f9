/*
 * Defines the role's item table, stamps rows made for it with the current role's id, and fills it
 * at the records step of login.
 */
#include "game/shop/model/goodsRecords.h"

#include "core/runtime/runtime.h"
#include "game/login/model/loginData.h"

namespace runtime::data {
ROLE_DATA(TbItem);
}

Row<BagEntry> tbItem::create(BagEntry fields) {
    // Overwrites whatever id the caller put in.
    fields.RoleGuid = runtime::getRoleGuid();
    return makeRow(std::move(fields));
}

namespace {

void readGoods(const Value& data) {
    using namespace runtime::data;
    using loginMod::copy, loginMod::copyIfPresent;
    copyIfPresent(TbItem, data["TbItemData"]);
    copy(UnverifyOrderNum, data["UnverifyOrderNum"]);
}

}  // namespace

const loginMod::ReadsLoginData readsGoods{loginMod::LoginStep::records, readGoods};
