#include "game/city/screens/buildDetails.h"

#include "base/fault.h"

Group buildDetails::newDetailView(const Options& options) {
    notBuilt("buildDetails.newDetailView");
    return display::newGroup(options.parent);
}
