#pragma once

#include "platform/display.h"

/// The tab of the battle preparation in which the player seats the pets.
namespace petSetFormationDialog {

Group create(const Group& parent);

}  // namespace petSetFormationDialog
