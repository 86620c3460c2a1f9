#pragma once

#include "base/value.h"

/// The two uses of the synchronisation request, 10050.
namespace clockSync {

/// Applies a successful answer to the one-second task's request, and checks for a new day.
void applyPeriodicReply(const Value& reply);

/// Asks once, apart from the one-second task, and leaves the event times and the daily check to it.
void resynchronise();

}  // namespace clockSync
