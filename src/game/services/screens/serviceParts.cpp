/*
 * Builds the pieces that several service screens have in common: a titled board, a clock, a
 * countdown and lists of requirements. A Requirement is plain data, worked out by
 * buildingRequirement() and resourceRequirement() before anything is drawn. Callers can thus ask
 * areMet() first and pass the same list to addRequirements() for drawing.
 */
#include "game/services/screens/serviceParts.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/runtime/serverClock.h"
#include "game/common/dialogParts.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceTables.h"
#include "ui/media/imageMod.h"

namespace serviceParts {

using namespace dialogParts;

Board addBoard(const Group& parent, const std::string& title, std::function<void()> closeListener,
               const std::string& bgImgPath) {
    const auto board =
        gameUiMod::createBoardBg({.parent = parent, .bgImgPath = bgImgPath, .closeListener = std::move(closeListener)});
    imageMod::create(board->topBgGroup, "text", 1, title, {HALF_W, 28});
    return board;
}

// The icon sits at the group's origin and the text 26 to its right, so moving the group moves
// both.
void Clock::build(Point icon, int color, double size) {
    setPosition(icon);
    imageMod::create(this, "other", 1, "panel_clock");
    text_ = addLabel(this, {26, 0}, logicMod::transSecond(0), size, color);
}

void Clock::show(std::int64_t seconds, bool isFull) {
    text_->setText(logicMod::transSecond(seconds, isFull));
}

Shared<Clock> addClock(const Group& parent, Point icon, int color, double size) {
    return display::make<Clock>(parent, icon, color, size);
}

timer::Handle countDown(const Object& owner, const std::string& endTime, std::function<void(std::int64_t)> show,
                        std::function<void()> onEnd) {
    // The timer first fires after a second, so the first value is shown here. If the end is
    // already reached, `onEnd` still waits for that first tick.
    show(serverClock::secondsUntil(endTime));
    return timer::repeatWhile(owner, 1s, [=] {
        // The remaining time is asked of the server clock anew rather than counted down by one, so
        // a late tick causes no lasting drift.
        const auto left = serverClock::secondsUntil(endTime);
        show(left);
        // An empty std::function throws when called, hence the test. The tick that reaches 0 also
        // returns false, which ends the repetition, so `onEnd` runs once.
        if (left == 0 && onEnd) onEnd();
        return left > 0;
    });
}

Requirement buildingRequirement(int type, std::string name, int needed, int owned) {
    return {.iconPath = fmt::format("assets/unpack/icon/building/icon_building_{}.png", type),
            .name = std::move(name),
            .amount = fmt::format("LV.{}", needed),
            .isMet = owned >= needed};
}

Requirement resourceRequirement(int type, std::int64_t needed) {
    // A type without a row still gives a line, with an empty name.
    const auto row = getSetting::TcResourceType.find(&ResourceTypeRow::Type, type);
    return {.iconPath = fmt::format("assets/unpack/icon/resource/{}.png", type),
            .name = row ? row->Name : "",
            .amount = std::to_string(needed),
            .isMet = logicMod::canPay(Price::resource(type, needed))};
}

bool areMet(const std::vector<Requirement>& requirements) {
    // An empty list counts as met.
    return std::ranges::all_of(requirements, &Requirement::isMet);
}

void addRequirements(const Group& parent, double y, const std::vector<Requirement>& requirements) {
    addHeading(parent, y, "● 需求");
    y += 4;
    for (const auto& line : requirements) {
        // The step comes before the drawing: with the heading at 250 the lines stand at 304, 354
        // and so on. A caller can size its popup by requirementHeight times the number of lines.
        y += requirementHeight;
        const auto icon = line.iconPath.empty()
                              ? imageMod::create(parent, "other", line.iconSheet, line.iconFrame, {110, y})
                              : display::newImage(parent, line.iconPath, {110, y});
        icon->setSize({44, 44});
        addLabel(parent, {146, y}, line.name);
        addLabel(parent, {340, y}, line.amount, 24, enoughColor);
        imageMod::create(parent, "other", 1, line.isMet ? "check" : "fault", {530, y})->setScale(0.8);
    }
}

}  // namespace serviceParts
