#include "game/city/screens/levelUpDialog.h"

#include "base/fault.h"

Shared<levelUpDialog::LevelUpTab> levelUpDialog::newLevelUpDialog(const Options&) {
    notBuilt("levelUpDialog.newLevelUpDialog");
    return {};
}
