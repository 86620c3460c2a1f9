#pragma once

#include "platform/display.h"

/// A menu that stands over a point of a map.
class MapPopupObject : public display::GroupObject {
public:
    /// Must bear being called again, also after the popup has gone.
    virtual void close() { removeSelf(); }
};

using MapPopup = Shared<MapPopupObject>;

/// One popup is open at a time, and anybody can close it without knowing who opened it.
namespace mapUiMod {

/// An earlier popup is forgotten without being closed.
void saveNewInfoGroup(const MapPopup& popup);
void closeInfoGroup();

/// Puts a menu into the group that stands in for it on the map, and makes it the open popup. The holder goes with it.
void fillHolder(const Group& holder, const MapPopup& menu);

}  // namespace mapUiMod
