/*
 * Moves a pooled element between its visible layer and the holding group, and wipes the state of
 * its last use on the way back.
 */
#include "game/common/map/mapElement.h"

#include "platform/tween.h"

void MapElementObject::setHomes(Group layer, Group holding) {
    layer_ = std::move(layer);
    holding_ = std::move(holding);
}

void MapElementObject::setUse() {
    isUse = isVisible = true;
    layer_->insert(this);
}

void MapElementObject::setNouse() {
    // Makes a second call harmless.
    if (!isUse || isRemoved()) return;
    // Runs first, while the tile and point are still set.
    onFreed();
    tween::cancel(this);
    alpha = 1;
    isUse = isVisible = isStatic = false;
    tile = {};
    posData = {};
    horizonRange = otherHorizonRange = std::nullopt;
    holding_->insert(this);
}

void MapElementObject::standAt(Point centre) {
    setPosition(centre);
}

void MapElementObject::release() {
    layer_ = holding_ = {};
}
