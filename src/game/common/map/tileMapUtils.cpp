#include "game/common/map/tileMapUtils.h"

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

}  // namespace

void DungeonTileMapObject::build(const TileMapOptions& options) {
    setUp(options);
    dragLimit_ = {500, 700};
    speedLimit_ = 20;
    minlimitX = -(size_ * mapImgW - (SCREEN_W + 280));
    minlimitY = -(size_ * mapImgH - (SCREEN_H - 150));
    // Known from the size alone, so that the roads drawn as the scene is made lie between their tiles.
    origin_ = firstCorner() + halfTile();

    const int side = static_cast<int>(std::ceil((SCREEN_H + 2 * mapImgH) / (mapImgH / 2)));
    buildPool(side, side);
}

void DungeonTileMapObject::gotoPos(int tileX, int tileY) {
    const MapTile target = nearestTile(tileX, tileY);
    const int side = static_cast<int>(pool_.size());
    const int before = (side + 1) / 2;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            moveGroup(*pool_[row][column], {target.x - before + column, target.y - before + row});
        }
    }
    refillAll();

    const Point offset = SCREEN_CENTER - *origin_ - project(target);
    scrollTo({std::floor(offset.x), std::floor(offset.y)});
    trackCentre();
}

void DungeonTileMapObject::scrollTo(Point offset) {
    scrollGroup->setPosition(offset);
    applyBounds();
    followView();
}

void DungeonTileMapObject::glide() {
    const Point offset = scrollGroup->position() + velocity_;
    velocity_ = {toTenths(velocity_.x * friction), toTenths(velocity_.y * friction)};
    scrollTo({toTenths(offset.x), toTenths(offset.y)});
}

void DungeonTileMapObject::applyBounds() {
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
    if (const auto edge = middleRowCrossing(top, left, bottom); edge && *edge + edgeInset >= 0) {
        pushBack(*edge + edgeInset);
    }
    if (const auto edge = middleRowCrossing(top, right, bottom); edge && *edge - edgeInset <= 0) {
        pushBack(*edge - edgeInset);
    }
}

/// Moves whole rows and columns over until the tile at the screen's centre is the pool's middle one again.
void DungeonTileMapObject::followView() {
    const int side = static_cast<int>(pool_.size());
    const Point middle = unproject(SCREEN_CENTER - scrollGroup->position() - *origin_);
    const MapTile first{static_cast<int>(std::lround(middle.x)) - (side + 1) / 2,
                        static_cast<int>(std::lround(middle.y)) - (side + 1) / 2};
    const auto corner = [this] { return pool_.front().front()->tile; };
    // A group that leaves one end shows the tile that is a whole side further on.
    const auto wrap = [this](TileGroup& group, MapTile by) {
        recycle(group, {group.tile.x + by.x, group.tile.y + by.y});
    };

    while (corner().x != first.x) {
        const bool isForward = corner().x < first.x;
        for (auto& row : pool_) {
            wrap(isForward ? *row.front() : *row.back(), {isForward ? side : -side, 0});
            std::rotate(row.begin(), isForward ? row.begin() + 1 : row.end() - 1, row.end());
        }
    }
    while (corner().y != first.y) {
        const bool isForward = corner().y < first.y;
        for (const auto& group : isForward ? pool_.front() : pool_.back()) wrap(*group, {0, isForward ? side : -side});
        std::rotate(pool_.begin(), isForward ? pool_.begin() + 1 : pool_.end() - 1, pool_.end());
    }
}

DungeonTileMap createMap(const TileMapOptions& options) {
    return display::make<DungeonTileMapObject>(options.parent, options);
}

}  // namespace tileMapUtils
