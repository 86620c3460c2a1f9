#pragma once

#include "ui/widgets/tabSet.h"

namespace buildDetails {

struct Options {
    /// The panel, as a tab's create function is given it. A demolition closes it.
    Group parent;
    int position = 0;
    int buildingType = 0;
};

/// A building's description and the table of its levels; for a resource building also its demolition.
Group newDetailView(const Options& options);

}  // namespace buildDetails
