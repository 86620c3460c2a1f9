#pragma once

#include "platform/display.h"

/// The final rankings of past competitions, a block each. Built in `globalGroup`, above the hub.
namespace historyCompeteDialog {

Group create();

}  // namespace historyCompeteDialog
