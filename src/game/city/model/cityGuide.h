#pragma once

#include <optional>

#include "core/hooks.h"

/// What the city asks of the tasks and the guide, which stand above it and answer these.
namespace cityGuide {

/// The home map is shown: the tutorial starts or resumes unless it is over. True when it is over; one that an older
/// client began counts as over.
inline Hook<bool()> resumeTutorial;
/// The home map is shown while orders of the store wait to be confirmed: the guide points at them.
inline Hook<void()> pointAtOrders;
/// A building reached that level: the guide may take its next step.
inline Hook<void(int position, int level)> buildingLevelled;
/// The plot's building that the recommended home task asks for, which the list of plots opens at.
inline Hook<std::optional<int>()> recommendedPlot;

}  // namespace cityGuide
