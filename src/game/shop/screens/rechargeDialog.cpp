#include "game/shop/screens/rechargeDialog.h"

#include "base/fault.h"

Group rechargeDialog::create(const Options&) {
    notBuilt("rechargeDialog.create");
    return {};
}
