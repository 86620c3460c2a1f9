/*
 * Covers the screen with a fixed pool of tile groups that is reused as the map scrolls. gotoPos
 * must come before any scrolling, since it sets the origin from which the limits are measured.
 * Scrolling runs through scrollTo, which clamps the offset, recycles columns and rows for it and
 * then moves scrollGroup; glide feeds it a fading velocity.
 */
#include "game/world/screens/map/tileMapUtils2.h"

namespace tileMapUtils2 {
namespace {

constexpr int poolRows = 10;
constexpr int poolColumns = 8;
// The group that `gotoPos` centres, counted from 0.
constexpr int middleRow = 4;
constexpr int middleColumn = 3;

constexpr double friction = 0.9;
/// The world's top corner comes no lower on the screen than this, and its bottom corner no higher than that.
constexpr double lowestTop = 250;
constexpr double highestBottom = 800;

/// The columns zigzag: the neighbour of a group lies half a tile lower when the group itself is one of the higher.
MapTile stepAcross(MapTile from, bool isRightward, bool isDownward) {
    // Growing x leads down to the right, growing y down to the left. From (5, 2), right and down
    // is (6, 2), right and up (5, 1), left and down (5, 3), left and up (4, 2).
    if (isRightward) return isDownward ? MapTile{from.x + 1, from.y} : MapTile{from.x, from.y - 1};
    return isDownward ? MapTile{from.x, from.y + 1} : MapTile{from.x - 1, from.y};
}

double slowed(double speed) {
    // Without the cut to 0 the map would creep on by ever smaller steps. A speed of 10 becomes 9,
    // then 8.1, and reaches 0 at the 66th step.
    return std::abs(speed * friction) < 0.01 ? 0 : speed * friction;
}

}  // namespace

void WorldTileMapObject::build(const TileMapOptions& options) {
    setUp(options);
    dragLimit_ = {400, 600};
    minlimitX = -(size_ - 2) * mapImgW;
    minlimitY = -(size_ - 2) * mapImgH;

    buildPool(poolRows, poolColumns);
    for (int row = 0; row < poolRows; ++row) {
        // Row 0 reads (0, 0), (0, -1), (1, -1), (1, -2) and so on, with the even columns half a
        // tile lower. The middle group, row 4 and column 3, starts as tile (5, 2) in the screen's
        // centre.
        MapTile tile{row, row};
        for (int column = 0; column < poolColumns; ++column) {
            const bool isLower = column % 2 == 0;
            pool_[row][column]->tile = tile;
            pool_[row][column]->setPosition(HALF_W + (column - middleColumn) * mapImgW / 2,
                                            HALF_H + (row - middleRow + (isLower ? 0.5 : 0)) * mapImgH);
            tile = stepAcross(tile, true, !isLower);
        }
    }
}

// Gives the groups new tiles instead of moving them. One shift for the whole pool keeps neighbours
// neighbours: from (5, 2) to (50, 60) it is (45, 58). origin_ must be set before scrollTo, because
// clamped reads it.
void WorldTileMapObject::gotoPos(int tileX, int tileY) {
    const MapTile target = nearestTile(tileX, tileY);
    const TileGroup& middle = *pool_[middleRow][middleColumn];
    const MapTile shift{target.x - middle.tile.x, target.y - middle.tile.y};
    origin_ = middle.position() - project(target);
    scrollGroup->setPosition(SCREEN_CENTER - middle.position());
    for (const auto& group : tileGroups()) group->tile = {group->tile.x + shift.x, group->tile.y + shift.y};
    refillAll();

    // At the side corners the middle row crosses no edge, so the view is pulled inward by hand.
    if (target == MapTile{1, size_}) scrollGroup->x -= 190;
    if (target == MapTile{size_, 1}) scrollGroup->x += 250;
    scrollTo(scrollGroup->position());
    trackCentre();
}

Point WorldTileMapObject::clamped(Point offset) const {
    // The view's centre stays within a diamond that lies half a tile inside the world's corners.
    const Point top = *origin_ + Point{0, mapImgH / 2};
    const Point right = *origin_ + project({size_, 1}) - Point{mapImgW / 2, 0};
    const Point bottom = *origin_ + project({size_, size_}) - Point{0, mapImgH / 2};
    const Point left = *origin_ + project({1, size_}) + Point{mapImgW / 2, 0};

    // The top corner's screen y is top.y + offset.y, held to 250 or less; the bottom corner's is
    // held to 800 or more. The bottom limit is applied last and wins if both cannot hold.
    offset.y = std::max(std::min(offset.y, lowestTop - top.y), highestBottom - bottom.y);
    if (const auto edge = middleRowCrossing(top, left, bottom)) {
        offset.x = std::min(offset.x, scrollGroup->x - std::floor(*edge));
    }
    if (const auto edge = middleRowCrossing(top, right, bottom)) {
        offset.x = std::max(offset.x, scrollGroup->x - std::floor(*edge));
    }
    return offset;
}

void WorldTileMapObject::scrollTo(Point offset) {
    offset = clamped(offset);
    recycleColumns(offset.x);
    recycleRows(offset.y);
    scrollGroup->setPosition(offset);
}

void WorldTileMapObject::glide() {
    scrollTo(scrollGroup->position() + velocity_);
    velocity_ = {slowed(velocity_.x), slowed(velocity_.y)};
}

void WorldTileMapObject::recycleColumns(double offsetX) {
    // Decided once, so that a call moves columns to one side only and the two loops cannot pass
    // the same column back and forth.
    const bool isBareLeft = pool_.front().front()->x + offsetX > -mapImgW / 2;
    while (isBareLeft && pool_.front().front()->x + offsetX > -mapImgW / 2) {
        for (auto& row : pool_) {
            const auto group = row.back();
            // With an even number of columns, the last one has the other height from the first, so
            // the zigzag continues when it moves over. The neighbour's tile must be read before
            // the row is reordered.
            recycle(*group, stepAcross(row.front()->tile, false, group->y > row.front()->y));
            row.pop_back();
            row.push_front(group);
        }
    }
    while (!isBareLeft && pool_.front().back()->x + offsetX < SCREEN_W + mapImgW / 2) {
        for (auto& row : pool_) {
            const auto group = row.front();
            recycle(*group, stepAcross(row.back()->tile, true, group->y > row.back()->y));
            row.pop_front();
            row.push_back(group);
        }
    }
}

void WorldTileMapObject::recycleRows(double offsetY) {
    const auto follow = [this](const auto& moved, const auto& neighbours, int step) {
        for (int column = 0; column < poolColumns; ++column) {
            // One row further down adds 1 to both coordinates: below (5, 2) lies (6, 3).
            const MapTile beside = neighbours[column]->tile;
            recycle(*moved[column], {beside.x + step, beside.y + step});
        }
    };
    const bool isBareAbove = pool_.front().front()->y + offsetY > -mapImgH / 2;
    while (isBareAbove && pool_.front().front()->y + offsetY > -mapImgH / 2) {
        follow(pool_.back(), pool_.front(), -1);
        std::rotate(pool_.begin(), pool_.end() - 1, pool_.end());
    }
    while (!isBareAbove && pool_.back().back()->y + offsetY < SCREEN_H + mapImgH / 2) {
        follow(pool_.front(), pool_.back(), 1);
        std::rotate(pool_.begin(), pool_.begin() + 1, pool_.end());
    }
}

WorldTileMap createMap(const TileMapOptions& options) {
    return display::make<WorldTileMapObject>(options.parent, options);
}

}  // namespace tileMapUtils2
