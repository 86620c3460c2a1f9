#include "game/city/screens/signInDialog.h"

#include "base/fault.h"

void signInDialog::create(const Options&) {
    notBuilt("signInDialog.create");
}
