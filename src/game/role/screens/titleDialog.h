#pragma once

#include "platform/display.h"

namespace titleDialog {

/// The tab that lists all titles and changes the worn one.
Group create(const Group& parent);

}  // namespace titleDialog
