#pragma once

#include <functional>
#include <vector>

#include "game/alliance/model/actions.h"
#include "game/alliance/model/allianceTables.h"
#include "platform/display.h"

/// The donation panel of one technology: a resource or ingots, a few times a day for each resource.
namespace donateDialog {

struct Options {
    AllianceTechRow tech;
    AllianceTechState progress;
    /// Today's donations by resource type, from 1.
    std::vector<int> roleDonateTime;
    int allianceLevel = 1;
    /// Where the technology list was scrolled, for it to come back there.
    double scrollY = 0;
    /// Asks the list again, scrolled to where it was.
    std::function<void(double scrollY)> onClose;
};

/// Slides up over everything.
Group open(const Options& options);

}  // namespace donateDialog
