#pragma once

#include <array>
#include <functional>

#include "game/rules/mapTile.h"
#include "game/rules/marchRecords.h"
#include "platform/display.h"
#include "platform/timer.h"

// Roads do not scroll with the map: they lie in screen coordinates, and place themselves anew when it has moved.

using TileToScreen = std::function<Point(int x, int y)>;

struct RoadEnds {
    MapTile from;
    MapTile to;
    TileToScreen toScreen;

    Point start() const { return toScreen(from.x, from.y); }
    Point end() const { return toScreen(to.x, to.y); }
};

/// Decides the colour of the footprints.
enum class RoadSide { own, enemy, alliance, defend, other };

/// The footprints of a line, one for each cell, drawn by one object along its x axis. They flow: each step moves
/// every footprint a point on, and one that would pass the last cell's home goes back to the start. It shows
/// `footprint`, and draws pieces of `row`, a picture of footprints turned and spaced as the cells show them, so that a
/// road is a quad or two rather than one for each footprint.
class FootprintStrip : public display::ImageObject {
public:
    FootprintStrip(display::Frame footprint, display::Frame row, int count);

    /// Where each footprint lies along the strip, in the order they are drawn.
    double cellPosition(int cell) const;
    int count() const { return count_; }
    void flow();

    /// Footprints a spacing apart, the first at `first` along the strip.
    struct Run {
        double first = 0;
        int cells = 0;
    };
    /// The footprints as they are drawn: those from the first cell on, then those that went back to the start.
    std::array<Run, 2> runs() const;

    std::optional<Bounds> localBounds() const override;
    void draw(display::Canvas& canvas) const override;

protected:
    /// The strip starts at its position, whatever its anchor.
    Point anchorPoint() const override { return {}; }

private:
    void drawRun(display::Canvas& canvas, Run run) const;

    display::Frame row_;
    int count_;
    int step_ = 0;
};

/// Footprints that flow from one end of a road to the other.
class LineFoot : public display::GroupObject {
public:
    void build(RoadEnds ends, RoadSide side);
    void resetSelfXY();
    /// Empty for a line of no length.
    const Shared<FootprintStrip>& footprints() const { return footprints_; }

private:
    RoadEnds ends_;
    Point strip_;
    Shared<FootprintStrip> footprints_;
};

/// The army on its way between home and target, by the server's clock. An own one opens its menu when tapped.
class ArmyMarker : public display::GroupObject {
public:
    /// Called once, at the march's end time.
    display::Callback<void()> finishListener{this};

    /// It follows later changes of the record's end time.
    void build(RoadEnds homeToTarget, Row<FightRecord> march);
    void resetSelf();

private:
    void tick();
    double progress() const;
    void showArmyInfoDialog();

    RoadEnds ends_;
    Row<FightRecord> march_;
    bool isHomeward_ = false;
    std::string endText_;
    // Seconds
    std::int64_t endTime_ = 0;
    double travelTime_ = 0;
    double timeLeft_ = 0;
    Millis lastTick_{};
    timer::Handle moveTimer_;
};

class MarchRoadView : public display::GroupObject {
public:
    std::string id;
    enums::fightStatus status{};
    /// Of a march that no list of the own side holds (another player's that does not concern the own city, or one of
    /// the prologue's script), which the rebuilds of the roads leave standing.
    bool isOther = false;
    Shared<ArmyMarker> marker;

    /// Without a side the road has no footprints.
    void build(const RoadEnds& homeToTarget, const Row<FightRecord>& march, std::optional<RoadSide> side);
    void resetSelf();
    void setArmyVisible(bool isArmyShown) { marker->isVisible = isArmyShown; }

private:
    Shared<LineFoot> line_;
};
