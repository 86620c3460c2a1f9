#pragma once

#include "platform/display.h"

/// The life on some chapter maps: clouds, eagles, fog and boats, in the map's own pixels.
namespace trialsDynEffect {

using Builder = Group (*)(const Group& parent);

/// Nothing for a chapter without ambience.
Builder getEffectFunc(int chapter);
/// Stops every movement and timer of an ambience that a builder made.
void clean(const Group& ambience);
/// A hidden map's ambience waits, untouched, until its map shows again.
void setRunning(const Group& ambience, bool isRunning);

}  // namespace trialsDynEffect
