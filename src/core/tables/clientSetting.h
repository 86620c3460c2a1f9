#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/dataModule.h"
#include "platform/geometry.h"

RECORD(Point, x, y)

/// A polygon that takes a building's taps, placed relative to its picture.
struct TapArea {
    double x = 0;
    double y = 0;
    std::vector<double> vertices{0, -50, 100, 0, 0, 50, -100, 0};  ///< Pairs of x and y.
    double alpha = 0.01;
};
RECORD(TapArea, x, y, vertices, alpha)

struct EffectPlacement {
    double x = 0;
    double y = 0;
    double scale = 1;
};
RECORD(EffectPlacement, x, y, scale)

/// How a building type or a special building is drawn on the home map.
struct BuildingLook {
    std::string pic;  ///< A file of the buildings folder; on resource plots a frame of the "building" sheet.
    std::optional<double> scale;
    std::optional<Point> lvOffset;  ///< Without it there is no level badge.
    Point newNameOffset;            ///< A positive y lifts the name plate.
    Point nameOffset;               ///< The name plate of an open ring.
    Point barOffset;
    Point unbuiltOffset;
    Point buttonOffset;
    std::optional<Point> clickScaleOffset;
    std::optional<TapArea> clickRectRange;  ///< Without it the picture takes the taps.
    EffectPlacement lvUpEffectOffset;

    // Special buildings
    std::string name;
    std::optional<int> unlockHomeLevel;
    std::optional<int> unlockChapter;
    bool createBtnFunc = false;  ///< A tap opens a ring of these buttons:
    std::vector<std::string> tButtonTxt;
    std::vector<std::string> tButtonImg;
};
RECORD(BuildingLook, pic, scale, lvOffset, newNameOffset, nameOffset, barOffset, unbuiltOffset, buttonOffset,
       clickScaleOffset, clickRectRange, lvUpEffectOffset, name, unlockHomeLevel, unlockChapter, createBtnFunc,
       tButtonTxt, tButtonImg)

/// The points of the home map by plot position.
struct PlotPoints {
    std::map<int, Point> home;
    std::map<int, Point> resource;
    std::map<int, Point> specialResource;
    std::map<int, Point> specialBuilding;

    /// The plot's point, from the group that its position belongs to.
    std::optional<Point> find(int position) const;
};
RECORD(PlotPoints, home, resource, specialResource, specialBuilding)

struct AllianceSpot {
    /// Stored as a list of the text and how far the plate stands left of and above the picture.
    struct Label {
        std::string text;
        Point offset;
    };

    std::string pic;
    double xPos = 0;
    double yPos = 0;
    Label name;
    std::array<double, 2> bubblePos{};
};
void fromValue(const Value& value, AllianceSpot::Label& label);
RECORD(AllianceSpot, pic, xPos, yPos, name, bubblePos)

struct BattleLayout {
    std::map<std::string, std::array<Point, 6>> armyPosition;  ///< By side, "A" or "B", then by slot.
};
RECORD(BattleLayout, armyPosition)

/// Stored as a list of the two offsets and, optionally, the two scales.
struct TitlePlacement {
    Point offset;
    Point scale{1, 1};
};
void fromValue(const Value& value, TitlePlacement& placement);

struct TrialsLayout {
    Point selfPos;
    std::map<int, Point> sectionPos;
};
RECORD(TrialsLayout, selfPos, sectionPos)

struct WorldLayout {
    double scaleNum = 1;
    int worldWidth = 600;
    int worldHeight = 600;
    std::vector<int> buildingImg;
    std::map<int, Point> buildingLvOffset;  ///< By city picture.
    std::map<int, double> monsterYOffset;   ///< By monster type.
    std::map<int, double> resourceYOffset;  ///< By resource type.
    std::vector<std::vector<Point>> dynamicBirdFormat;

    /// The number of a city's picture; a level outside `buildingImg` takes its nearest end.
    int cityImage(int mainHallLevel) const;
};
RECORD(WorldLayout, scaleNum, worldWidth, worldHeight, buildingImg, buildingLvOffset, monsterYOffset, resourceYOffset,
       dynamicBirdFormat)

struct UiLayout {
    double btnScale = 1;
};
RECORD(UiLayout, btnScale)

struct ClockSetting {
    int addServerMicroSec = 0;  ///< Milliseconds taken off the server's time.
};
RECORD(ClockSetting, addServerMicroSec)

/// The client's layout table, config/clientSetting.lua.
struct ClientSetting {
    std::map<int, BuildingLook> buildingType;  ///< By building type, or by a special building's position.
    PlotPoints buildingPosition;
    std::vector<AllianceSpot> allianceBuilding;
    BattleLayout battle;
    std::vector<std::string> regionName;
    std::map<int, TitlePlacement> titleOffSet;
    std::map<int, TrialsLayout> trialsPosition;  ///< By chapter.
    UiLayout ui;
    WorldLayout world;
    std::map<int, Point> worldBossOffset;
    ClockSetting time;

    /// The defaults for a type without an entry.
    const BuildingLook& lookOf(int typeOrPosition) const;
    /// The first sect's name for an id that names none.
    std::string sectName(int regionId) const;
};
RECORD(ClientSetting, buildingType, buildingPosition, allianceBuilding, battle, regionName, titleOffSet, trialsPosition,
       ui, world, worldBossOffset, time)

extern DataModule<ClientSetting> clientSetting;
