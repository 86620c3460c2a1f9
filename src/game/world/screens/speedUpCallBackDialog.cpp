/*
 * Passes the name of its one function to notBuilt, ignoring the argument.
 */
#include "game/world/screens/speedUpCallBackDialog.h"

#include "base/fault.h"

void speedUpCallBackDialog::newBuySpeedUpDialog(const std::string&) {
    notBuilt("speedUpCallBackDialog.newBuySpeedUpDialog");
}
