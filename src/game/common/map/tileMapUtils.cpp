/*
 * Keeps a square pool of tiles around the view of a dungeon and holds the view inside the map's
 * diamond. Drags and glides both pass through `scrollTo`, which recycles the pool's far ends after
 * each half tile of movement and then lets `applyBounds` correct the offset. `gotoPos` instead
 * lays the whole pool out anew and skips the recycling. `build` has to run first, because the
 * limits it sets also determine where tile (1, 1) lies.
 */
#include "game/common/map/tileMapUtils.h"

#include <algorithm>

namespace tileMapUtils {
namespace {

constexpr double friction = 0.9;
/// What is left of the speed after a frame against one of the map's slanted edges.
constexpr double edgeFriction = 0.7;
constexpr double edgeInset = 5;

/// Cut toward zero. The nudge keeps a sum such as 8.1 + 7.2 from falling just short of its tenth.
double toTenths(double value) {
    return std::trunc(value * 10 + std::copysign(1e-6, value)) / 10;
}

/// The top left corner of the group's tile box on the screen, at that offset.
Point boxCorner(const TileGroup& group, Point halfTile, Point offset) {
    return group.position() - halfTile + offset;
}

}  // namespace

void DungeonTileMapObject::build(const TileMapOptions& options) {
    setUp(options);
    dragLimit_ = {500, 700};
    speedLimit_ = 20;
    minlimitX = -(size_ * mapImgW - (SCREEN_W + 280));
    minlimitY = -(size_ * mapImgH - (SCREEN_H - 150));
    // Known from the size alone, so that the roads drawn as the scene is made lie between their tiles.
    origin_ = firstCorner() + halfTile();

    // Neighbouring rows on the screen lie half a tile apart, and one tile is added above and
    // below. A screen 8 tiles high gives (8 + 2) * 2 = 20.
    const int side = static_cast<int>(std::ceil((SCREEN_H + 2 * mapImgH) / (mapImgH / 2)));
    buildPool(side, side);
}

void DungeonTileMapObject::gotoPos(int tileX, int tileY) {
    const MapTile target = nearestTile(tileX, tileY);
    const int side = static_cast<int>(pool_.size());
    const int before = (side + 1) / 2;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // With a side of 20, `before` is 10 and the columns run from X - 10 to X + 9. Near an
            // edge this includes tiles outside the map, and `getPosElementListner` is asked for
            // those too.
            moveGroup(*pool_[row][column], {target.x - before + column, target.y - before + row});
        }
    }
    refillAll();

    const Point offset = SCREEN_CENTER - *origin_ - project(target);
    place({std::floor(offset.x), std::floor(offset.y)});
    trackCentre();
}

void DungeonTileMapObject::scrollTo(Point offset) {
    moved_ = moved_ + (offset - scrollGroup->position());
    const Point half = halfTile();
    const bool isDueX = std::abs(moved_.x) >= half.x;
    const bool isDueY = std::abs(moved_.y) >= half.y;
    if (isDueX || isDueY) {
        recyclePool(offset);
        // Takes off one half tile and keeps the rest: with a half of 100, 130 leaves 30 and -130
        // leaves -30.
        if (isDueX) moved_.x -= std::copysign(half.x, moved_.x);
        if (isDueY) moved_.y -= std::copysign(half.y, moved_.y);
    }
    place(offset);
}

void DungeonTileMapObject::place(Point offset) {
    scrollGroup->setPosition(offset);
    applyBounds();
}

void DungeonTileMapObject::glide() {
    const Point offset = scrollGroup->position() + velocity_;
    // Cutting to tenths brings the glide to a true zero: 20 goes to 18, 16.2, 14.5, and at last
    // 0.1 to 0. This precedes `scrollTo`, whose bounds may slow the velocity further.
    velocity_ = {toTenths(velocity_.x * friction), toTenths(velocity_.y * friction)};
    scrollTo({toTenths(offset.x), toTenths(offset.y)});
}

void DungeonTileMapObject::applyBounds() {
    // On a small map the lower limit can exceed the upper one. With this order the lower limit
    // then wins, where `std::clamp` would be undefined.
    scrollGroup->x = std::max(std::min(scrollGroup->x, maxlimitX), minlimitX);
    scrollGroup->y = std::max(std::min(scrollGroup->y, maxlimitY), minlimitY);

    const Point top = *origin_ - Point{0, mapImgH / 2};
    const Point right = *origin_ + project({size_, 1}) + Point{mapImgW / 2, 0};
    const Point bottom = *origin_ + project({size_, size_}) + Point{0, mapImgH / 2};
    const Point left = *origin_ + project({1, size_}) - Point{mapImgW / 2, 0};
    const auto pushBack = [this](double overshoot) {
        scrollGroup->x -= overshoot;
        velocity_ = velocity_ * edgeFriction;
    };
    // Keeps the screen's centre at least `edgeInset` inside the left edges. An edge 20 right of
    // the centre moves the map 25 to the left, which puts the edge 5 left of it.
    if (const auto edge = middleRowCrossing(top, left, bottom); edge && *edge + edgeInset >= 0) {
        pushBack(*edge + edgeInset);
    }
    if (const auto edge = middleRowCrossing(top, right, bottom); edge && *edge - edgeInset <= 0) {
        pushBack(*edge - edgeInset);
    }
}

void DungeonTileMapObject::recyclePool(Point offset) {
    shiftAlongX(offset);
    shiftAlongY(offset);
}

// A row holds one Y, from its lowest X at the front; the pool's rows run from the lowest Y.
void DungeonTileMapObject::shiftAlongX(Point offset) {
    const Point half = halfTile();
    const auto isInBand = [this](Point corner) { return corner.y >= -2 * mapImgH && corner.y <= SCREEN_H + mapImgH; };
    const auto anyRow = [&](auto test) {
        return std::ranges::any_of(pool_, [&](const auto& row) {
            return test(boxCorner(*row.front(), half, offset), boxCorner(*row.back(), half, offset));
        });
    };
    // The last tile is the rightmost of its row. Once any row's end comes too near the screen, all
    // rows shift together, so that a column keeps a single X: a row of X 5 to 24 becomes 6 to 25.
    if (anyRow([&](Point, Point last) { return last.x <= SCREEN_W + mapImgW && isInBand(last); })) {
        for (auto& row : pool_) {
            const auto group = row.front();
            recycle(*group, {row.back()->tile.x + 1, row.back()->tile.y});
            row.pop_front();
            row.push_back(group);
        }
    } else if (anyRow([&](Point first, Point) { return first.x >= -2 * mapImgW && isInBand(first); })) {
        for (auto& row : pool_) {
            const auto group = row.back();
            recycle(*group, {row.front()->tile.x - 1, row.front()->tile.y});
            row.pop_back();
            row.push_front(group);
        }
    }
}

void DungeonTileMapObject::shiftAlongY(Point offset) {
    const Point half = halfTile();
    const auto isInBand = [this](Point corner) { return corner.x >= -2 * mapImgW && corner.x <= SCREEN_W + mapImgW; };
    const auto anyOf = [&](const auto& row, auto test) {
        return std::ranges::any_of(row, [&](const auto& group) { return test(boxCorner(*group, half, offset)); });
    };
    const auto follow = [this](const auto& moved, const auto& neighbours, int step) {
        for (std::size_t column = 0; column < moved.size(); ++column) {
            const MapTile beside = neighbours[column]->tile;
            recycle(*moved[column], {beside.x, beside.y + step});
        }
    };
    if (anyOf(pool_.front(), [&](Point corner) { return corner.y >= -2 * mapImgH && isInBand(corner); })) {
        // Relabels the row before the rotation, while both ends are still in place. With rows of Y
        // 3 to 22, the last becomes Y 2 and moves to the front. Columns keep their order, so each
        // tile takes its X from the neighbour in the same column.
        follow(pool_.back(), pool_.front(), -1);
        std::rotate(pool_.begin(), pool_.end() - 1, pool_.end());
    } else if (anyOf(pool_.back(), [&](Point corner) { return corner.y <= SCREEN_H + mapImgH && isInBand(corner); })) {
        follow(pool_.front(), pool_.back(), 1);
        std::rotate(pool_.begin(), pool_.begin() + 1, pool_.end());
    }
}

DungeonTileMap createMap(const TileMapOptions& options) {
    return display::make<DungeonTileMapObject>(options.parent, options);
}

}  // namespace tileMapUtils
