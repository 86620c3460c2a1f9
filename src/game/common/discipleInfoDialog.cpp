#include "game/common/discipleInfoDialog.h"

#include "base/fault.h"

void gameUiMod::showDiscipleInfoDialog(int, const DiscipleInfoOptions&) {
    notBuilt("gameUiMod.showDiscipleInfoDialog");
}
