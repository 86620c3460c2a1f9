#pragma once

#include "game/activities/screens/welfareParts.h"

/// The dialog of each kind of welfare activity. Each takes the row as the list holds it, and changes it in place
/// where a claim or an exchange is made, so that the dialog opened again shows it.
namespace firstChargeDialog {
Group create(const Group& parent, const Row<WelfareRow>& welfareData, const welfareParts::Business& business);
}
namespace chargeWelfareDialog {
Group create(const Group& parent, const Row<WelfareRow>& welfareData, const welfareParts::Business& business);
}
namespace timeLimitShopDialog {
Group create(const Group& parent, const Row<WelfareRow>& welfareData, const welfareParts::Business& business);
}
namespace targetWelfareDialog {
Group create(const Group& parent, const Row<WelfareRow>& welfareData, const welfareParts::Business& business);
}
namespace collectExchangeDialog {
Group create(const Group& parent, const Row<WelfareRow>& welfareData, const welfareParts::Business& business);
}
