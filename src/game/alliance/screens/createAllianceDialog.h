#pragma once

#include "platform/display.h"

/// The form in which a player without an alliance founds one: name, short name and manifesto, for ingots.
namespace createAllianceDialog {

/// Slides up over the parent; one form at a time.
Group create(const Group& parent);

/// Its text fields go with it; this only hides them, and the form shows them again itself.
void setInputDisvisible(const Group& form);

}  // namespace createAllianceDialog
