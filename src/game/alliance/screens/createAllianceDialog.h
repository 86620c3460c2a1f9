#pragma once

#include "platform/display.h"

/// The form in which a player without an alliance founds one: name, short name and manifesto, for ingots.
namespace createAllianceDialog {

/// Slides up over the parent; one form at a time.
Group create(const Group& parent);

/// Destroys its text fields, as the overlay around it starts to hide; the form goes with the overlay.
void removeInputField(const Group& form);
/// Hides its text fields; the form shows them again itself.
void setInputDisvisible(const Group& form);

}  // namespace createAllianceDialog
