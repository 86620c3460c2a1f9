#pragma once

#include "ui/widgets/tabSet.h"

namespace convertMod {

/// A second base for the overlays whose tabs `goto_` switches while they are open. One that `goto_` opens is handed
/// the tab as the field `showTabId` of its parameters, which must be a `RECORD`.
class TabbedOverlay {
public:
    Shared<tabPanel::TabSet> tabPanelGroup;

    virtual ~TabbedOverlay() = default;
};

}  // namespace convertMod
