#include "game/world/screens/map/marchRoadView.h"

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/common/map/mapArt.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/sceneNames.h"
#include "game/world/screens/map/armySprites.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"

using namespace marchGeometry;

namespace {

Color tintOf(RoadSide side) {
    switch (side) {
        case RoadSide::own:
            return Color::rgb(14, 243, 14);
        case RoadSide::enemy:
            return Color::rgb(244, 43, 43);
        case RoadSide::alliance:
            return Color::rgb(0, 200, 255);
        case RoadSide::defend:
            return Color::rgb(255, 220, 0);
        default:
            return Color::rgb(160, 160, 160);
    }
}

bool hasMenu(const FightRecord& march) {
    using enum enums::fightStatus;
    const bool isAtBoss =
        march.Status == WORLD_BOSS_MARCH || march.Status == WORLD_BOSS_RETURN || march.Status == WORLD_BOSS_CALL_BACK;
    return !isAtBoss && logicMod::isFightRecordExist(march.Id);
}

/// The row of footprints is drawn at half its size: a cell of the picture is twice the spacing of a road's cells, and
/// its footprint's centre lies in the middle of the cell, half as high as the picture, a little below the line.
constexpr double rowScale = 0.5;
constexpr double belowLine = 2.5;

}  // namespace

FootprintStrip::FootprintStrip(display::Frame footprint, display::Frame row, int count)
    : ImageObject(std::move(footprint)), row_(std::move(row)), count_(count) {}

double FootprintStrip::cellPosition(int cell) const {
    // The cells step through one point more than the last one's home.
    const int span = static_cast<int>(footprintSpacing) * (count_ - 1) + 1;
    return (static_cast<int>(footprintSpacing) * cell + step_) % span;
}

void FootprintStrip::flow() {
    const int span = static_cast<int>(footprintSpacing) * (count_ - 1) + 1;
    step_ = (step_ + 1) % span;
}

std::optional<Bounds> FootprintStrip::localBounds() const {
    const double halfHeight = row_.size.height * rowScale / 2;
    return Bounds{-footprintSpacing / 2, belowLine - halfHeight, footprintSpacing * (count_ - 0.5),
                  belowLine + halfHeight};
}

std::array<FootprintStrip::Run, 2> FootprintStrip::runs() const {
    // The cells from the first on lie a spacing apart from the step; those that went back to the start lie a point
    // behind them, a spacing apart too, and come later, so they are drawn over them.
    const int spacing = static_cast<int>(footprintSpacing);
    const int span = spacing * (count_ - 1) + 1;
    const int ahead = (span - 1 - step_) / spacing + 1;
    const int behind = count_ - ahead;
    if (behind == 0) return {{{static_cast<double>(step_), ahead}, {}}};
    return {{{static_cast<double>(step_), ahead}, {static_cast<double>(step_ - 1 - spacing * (behind - 1)), behind}}};
}

void FootprintStrip::drawRun(display::Canvas& canvas, Run run) const {
    if (run.cells <= 0) return;
    const double cellTexels = footprintSpacing / rowScale;
    const double halfHeight = row_.size.height * rowScale / 2;
    const double left = run.first - footprintSpacing / 2;
    canvas.drawFrame(row_.cut({0, 0, cellTexels * run.cells, row_.size.height}),
                     Bounds{left, belowLine - halfHeight, left + footprintSpacing * run.cells, belowLine + halfHeight},
                     fill);
}

void FootprintStrip::draw(display::Canvas& canvas) const {
    for (const Run run : runs()) drawRun(canvas, run);
}

void LineFoot::build(RoadEnds ends, RoadSide side) {
    ends_ = std::move(ends);
    const Point line = ends_.end() - ends_.start();
    const int count = footprintCount(line.length());
    if (count == 0) return;
    strip_ = line * (footprintSpacing * count / line.length());
    rotation = lineAngle(ends_.start(), ends_.end());

    footprints_ = display::make<FootprintStrip>(this, imageMod::frame(mapArt::footprint),
                                                imageMod::frame(mapArt::footprintRow), count);
    footprints_->fill = tintOf(side);
    resetSelfXY();
    timer::every(this, 30ms, [this] { footprints_->flow(); });
}

void LineFoot::resetSelfXY() {
    setPosition(stripStart(ends_.start(), ends_.end(), strip_));
}

void ArmyMarker::build(RoadEnds homeToTarget, Row<FightRecord> march) {
    ends_ = std::move(homeToTarget);
    march_ = std::move(march);
    const Direction direction = marchDirection(march_->Status);
    isHomeward_ = direction == Direction::back;
    createArmySprites(this, *march_, bearingOf(ends_.start(), ends_.end(), direction));

    travelTime_ = static_cast<double>(logicMod::getMarchTravelTime(*march_));
    endText_ = march_->EndTime;
    endTime_ = common::dateToSec(endText_);
    timeLeft_ = static_cast<double>(endTime_ - serverClock::now());
    lastTick_ = deviceClock::uptime();
    resetSelf();
    moveTimer_ = timer::every(this, 10ms, [this] { tick(); });

    if (!hasMenu(*march_)) return;
    onTouch([] {});
    onTap([this] { showArmyInfoDialog(); });
}

void ArmyMarker::tick() {
    // The frames' time keeps the movement smooth at any frame rate. The server's whole seconds place it again at
    // once after a speed-up, however small, and correct it after a pause.
    const bool isChanged = march_->EndTime != endText_;
    if (isChanged) {
        endText_ = march_->EndTime;
        endTime_ = common::dateToSec(endText_);
    }
    const auto secondsLeft = static_cast<double>(endTime_ - serverClock::now());
    timeLeft_ -= (deviceClock::uptime() - std::exchange(lastTick_, deviceClock::uptime())) / 1s;
    if (isChanged || std::abs(timeLeft_ - secondsLeft) > 2) timeLeft_ = secondsLeft;
    resetSelf();

    if (secondsLeft > 0 && travelTime_ > 0) return;
    timer::cancel(moveTimer_);
    finishListener();
}

double ArmyMarker::progress() const {
    return travelTime_ > 0 ? std::clamp(1 - timeLeft_ / travelTime_, 0.0, 1.0) : 1;
}

void ArmyMarker::resetSelf() {
    const Point home = ends_.start();
    setPosition(home + (ends_.end() - home) * (isHomeward_ ? 1 - progress() : progress()));
}

void ArmyMarker::showArmyInfoDialog() {
    musicMod::play(sounds::click);
    mapUiMod::closeInfoGroup();
    if (const auto march = logicMod::getFightRecordData(march_->Id)) {
        mapUiMod::fillHolder(display::newGroup(this), positionInfoDialog::newArmyRoadInfoDialog(march));
    }
}

void MarchRoadView::build(const RoadEnds& homeToTarget, const Row<FightRecord>& march, std::optional<RoadSide> side) {
    id = march->Id.text();
    status = march->Status;
    if (side) {
        RoadEnds flow = homeToTarget;
        if (marchDirection(status) == Direction::back) std::swap(flow.from, flow.to);
        line_ = display::make<LineFoot>(this, flow, *side);
    }
    marker = display::make<ArmyMarker>(this, homeToTarget, march);
    // An army at a world boss is shown by its footprints alone.
    setArmyVisible(status != enums::fightStatus::WORLD_BOSS_ATTACKING);
}

void MarchRoadView::resetSelf() {
    if (line_) line_->resetSelfXY();
    marker->resetSelf();
}
