#include "game/mail/screens/reportDialog.h"

#include "base/fault.h"

void reportDialog::createBeCurseReport(std::int64_t, const Value&) {
    notBuilt("reportDialog.createBeCurseReport");
}
