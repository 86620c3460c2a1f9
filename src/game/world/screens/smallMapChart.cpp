/*
 * Draws the small chart of the whole world and turns taps on it into map tiles. build must run
 * first: it stores the world map and the scale that pointOf and tileAt depend on, creates the
 * layers and records the own city as the first entry of cities_. showAlliance later adds the
 * alliance's markers and band texts, and showLayers switches the overlays. Taps on the world or on
 * a pickable marker end in pick, which moves the mark and reports the tile through onPick.
 */
#include "game/world/screens/smallMapChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/runtime/runtime.h"
#include "core/storage/gLocalConfig.h"
#include "game/alliance/model/allianceMod.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"

namespace smallMapDialog {
namespace {

// The centre, top corner and size describe one diamond and must change together: half the height
// is 1946 / 2 = 973, and 1023 - 973 gives the 50 of the top corner.
constexpr Point worldCentre{1926, 1023};
constexpr Point worldTop{1926, 50};
constexpr Size worldSize{2 * 1876, 1946};
// Reach in chart units on each axis, measured from a city's point to the tap.
constexpr double snapReach = 20;

constexpr int manorImage = 3;
constexpr int outpostType = 1;
constexpr int headquartersType = 2;

/// From the outermost band inwards.
constexpr Point bandLabelPlaces[] = {{2273, 211}, {2262, 316}, {2225, 410}, {2187, 514},
                                     {2140, 614}, {2078, 713}, {2012, 813}, {1930, 917}};

void addShortName(const Group& marker, const std::string& shortName, int color) {
    uiMod::strokeText(
        {.parent = marker, .y = 10, .str = "(" + shortName + ")", .size = 16, .color1 = color, .color2 = 12});
}

}  // namespace

std::string resourceIconPath(int resourceType) {
    return fmt::format("assets/unpack/icon/resource/{}.png", resourceType);
}

void Chart::build(const WorldTileMap& worldMap) {
    worldMap_ = worldMap;
    // World map units per chart unit, kept apart for the two axes. The limits are negated to make
    // the factors positive, which takes them to be negative numbers.
    shrink_ = {-worldMap->minlimitX / worldSize.width, -worldMap->minlimitY / worldSize.height};
    addWorld();
    addFixedMarks();
    // The order in which the groups are created is the order in which they are stacked: markers
    // lie below the bands, then come the resources, the position mark, the own city and the band
    // labels.
    markers_ = display::newGroup(this);
    addBands();
    resources_ = display::newGroup(this);
    for (const auto& field : smallMapData::resourceFields()) {
        display::newImage(resources_, resourceIconPath(field.imgId), pointOf(field.tile))->setScale(0.25);
    }
    centreMark_ = sprNewMod::playSprite(this, "current_location", pointOf(worldMap->getCurPos()));
    const MapTile home{runtime::data::Role.X, runtime::data::Role.Y};
    // The own city has to be the first entry: showAlliance compares the leader's tile with
    // cities_.front(), and tileAt tries it before the others.
    cities_.push_back({home, pointOf(home)});
    ownCity_ = uiMod::anchored(imageMod::create(this, "other", 1, "self_location_1", pointOf(home)), Anchor::bottom);
    addBandLabels();
}

// Divides the world position by the scale and counts from the diamond's top corner. With a scale
// of 2 on both axes, a position of (100, 60) becomes (50, 30) from the corner, which is (1976, 80)
// on the chart.
Point Chart::pointOf(MapTile tile) const {
    const Point place = worldMap_->calPos(tile.x, tile.y);
    return worldTop + Point{place.x / shrink_.x, place.y / shrink_.y};
}

void Chart::addWorld() {
    constexpr Size half{pictureSize.width / 2, pictureSize.height};
    for (const int part : {1, 2}) {
        // The background comes in two halves side by side, centred at 0.5 and 1.5 times the width
        // of a half.
        display::newImageRect(this, fmt::format("assets/unpack/bg/small_world_map_{}.jpg", part), half,
                              {half.width * (part - 0.5), half.height / 2});
    }
    const auto [width, height] = worldSize;
    const auto diamond = display::newPolygon(
        this, worldCentre, {{0, -height / 2}, {width / 2, 0}, {0, height / 2}, {-width / 2, 0}}, Color::white());
    diamond->alpha = 0.1;
    diamond->onTap([this](const TapEvent& event) {
        // The event carries screen content coordinates, while tileAt and the mark work in the
        // chart's own.
        const Point tapped = contentToLocal(event.point());
        pick(tileAt(tapped), tapped);
    });
}

void Chart::addFixedMarks() {
    manors_ = display::newGroup(this);
    for (const auto& city : smallMapData::cities()) {
        const Group layer = city.imgId == manorImage ? manors_ : Group(this);
        imageMod::create(layer, "building", 1, fmt::format("smallmap_city_{}", city.imgId), pointOf(city.tile))
            ->setScale(0.7);
    }
}

void Chart::addBands() {
    bands_ = display::newGroup(this, worldCentre);
    // One quarter picture is drawn four times around the world's centre. Its bottom right corner
    // sits on the centre, and a scale of -1 flips it across that corner to the other side.
    for (const Point mirror : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        const auto quarter = display::newImageRect(bands_, "assets/unpack/bg/small_map_res_area.png", {1894, 984});
        uiMod::anchored(quarter, Anchor::bottomRight)->setScale(mirror.x, mirror.y);
    }
}

void Chart::addBandLabels() {
    bandLabels_ = display::newGroup(this);
    for (const Point place : bandLabelPlaces) {
        const auto box = display::newGroup(bandLabels_, place);
        imageMod::create(box, "other", 1, "small_map_res_tips_bg");
        const auto addLine = [&box](double lineY) {
            return uiMod::strokeText({.parent = box, .y = lineY, .size = 20, .color1 = 1, .color2 = 12});
        };
        // The lines start without text and are stored in the order of bandLabelPlaces, so an index
        // into bandLines_ is also the number of the band.
        bandLines_.push_back({addLine(-25), addLine(0)});
    }
}

Group Chart::addMarker(MapTile tile, const char* frame, double scale) {
    const auto marker = display::newGroup(markers_, pointOf(tile));
    // The bottom anchor puts the foot of the picture on the tile's point, and scaling leaves it
    // there.
    uiMod::anchored(imageMod::create(marker, "other", 1, frame), Anchor::bottom)->setScale(scale);
    return marker;
}

void Chart::addLord(MapTile tile, const char* frame) {
    // Entering the city in cities_ is what lets a tap near it snap to its tile; these markers get
    // no tap handler of their own.
    cities_.push_back({tile, addMarker(tile, frame, 0.8)->position()});
}

void Chart::makePickable(const Object& marker, MapTile tile) {
    // Passes the tile's exact point, so the mark stands on the tile and not where the finger
    // touched the picture.
    marker->onTap([this, tile] { pick(tile, pointOf(tile)); });
}

void Chart::addBuildings(const smallMapData::AllianceSites& sites) {
    // Remembers the own headquarters so that the list of offices does not draw it a second time.
    // While it is empty it differs from any tile, and then no office is skipped.
    std::optional<MapTile> ownHeadquarters;
    for (const auto& building : sites.BuildingPosData) {
        const auto marker =
            addMarker(building.tile(), building.Type == outpostType ? "weisuo" : "alliance_zongbu", 0.65);
        makePickable(marker, building.tile());
        if (building.Type != headquartersType) continue;
        ownHeadquarters = building.tile();
        addShortName(marker, runtime::data::TbAlliance.ShortName, 6);
    }
    // A setting that was never stored counts as off.
    if (!gLocalConfig::data.showOterOffice.value_or(false)) return;
    for (const auto& office : sites.AllAllianceOffice) {
        if (office.tile() != ownHeadquarters)
            addShortName(addMarker(office.tile(), "alliance_zongbu", 0.5), office.SN, 20);
    }
}

void Chart::showAlliance(const smallMapData::AllianceSites& sites) {
    if (sites.LeaderPos) addLord(sites.LeaderPos->tile(), "self_location_2");
    for (const auto& member : sites.FriendPosData) addLord(member.tile(), "self_location_3");
    addBuildings(sites);
    for (const auto& tower : sites.WatchTower)
        makePickable(addMarker(tower.tile(), "sentinel_tower", 0.23), tower.tile());

    auto stack = markers_->children();
    // Sorted by rising y and brought to the front in that order, so the lowest marker on the chart
    // ends up on top and overlaps look right. The stable sort keeps markers of equal y in the
    // order they were added.
    std::ranges::stable_sort(stack, {}, [](const Object& marker) { return marker->y; });
    for (const auto& marker : stack) marker->toFront();

    // Stops at the shorter of the two lists. With 8 labels and 6 rows of text, the last two labels
    // keep their lines empty.
    for (std::size_t band = 0; band < std::min(bandLines_.size(), sites.DistributionText.size()); ++band) {
        const auto& levels = sites.DistributionText[band];
        if (!levels.empty()) bandLines_[band].first->setText(levels[0] + "级");
        if (levels.size() > 1) bandLines_[band].second->setText(levels[1] + "级");
    }
    // Leadership is recognised by position: there must be an alliance, and its leader's tile must
    // be that of the own city.
    isLeader_ = allianceMod::getAllianceInfo() && sites.LeaderPos && sites.LeaderPos->tile() == cities_.front().tile;
    updateOwnCity();
}

// The coloured bands serve both views, so either flag shows them; the resource pictures and the
// level labels follow their own flag. The own city is updated last because it reads the visibility
// of the bands.
void Chart::showLayers(bool hasResources, bool hasBands) {
    bands_->isVisible = hasResources || hasBands;
    resources_->isVisible = hasResources;
    bandLabels_->isVisible = hasBands;
    updateOwnCity();
}

void Chart::updateOwnCity() {
    // The leader's marker stands for the own city, unless the bands lie over it.
    ownCity_->isVisible = !isLeader_ || bands_->isVisible;
}

MapTile Chart::tileAt(Point point) const {
    for (const City& city : cities_) {
        const Point gap = point - city.point;
        // The reach is a square and includes its edge: a tap 20 to the right and 15 above a city
        // still returns that city's tile. The first match in cities_ wins.
        if (std::abs(gap.x) <= snapReach && std::abs(gap.y) <= snapReach) return city.tile;
    }
    // Without it a tile's own point could round down to its neighbour.
    constexpr double slack = 1e-6;
    // Undoes pointOf step by step: the distance from the top corner is multiplied by the scale. An
    // offset of (50, 30) at a scale of 2 is (100, 60) in the world again.
    const Point offset = point - worldTop;
    const Point tile = worldMap_->calCoord({offset.x * shrink_.x, offset.y * shrink_.y});
    return {static_cast<int>(std::floor(tile.x + slack)), static_cast<int>(std::floor(tile.y + slack))};
}

void Chart::pick(MapTile tile, Point tapped) {
    musicMod::play(sounds::sceneSwitch);
    // The mark goes to the given point and not to the tile's, so after a tap that snapped to a
    // city it stays where the player tapped. It moves before onPick runs.
    centreMark_->setPosition(tapped);
    onPick(tile, tapped);
}

}  // namespace smallMapDialog
