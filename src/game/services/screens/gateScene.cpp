/*
 * Draws the gate screen as one panel for the gate and two for beasts, each rebuilt from its stored
 * record. A panel chooses its picture, state line and button from the record's durability and end
 * time, and from whether the city is broken. Popups and countdowns receive a callback that ends in
 * `redraw`, so nothing on a panel is patched after a change. Most changes redraw their own panel;
 * an emergency repair and the end of the broken state go through `redrawAll`, which the scene sets
 * to reach the three panels.
 */
#include <fmt/format.h>

#include "core/runtime/serverClock.h"
#include "game/common/roleParts.h"
#include "game/common/shineEffects.h"
#include "game/rules/numberText.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/services/model/gateMod.h"
#include "game/services/sceneNames.h"
#include "game/services/screens/gatePopups.h"
#include "game/services/screens/serviceParts.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/toast.h"

namespace gateDialog {
namespace {

using namespace gateMod;
using roleParts::addCentered;

constexpr int alarmColor = uiMod::palette::warning;
constexpr int calmColor = uiMod::palette::green;

/// The gate or a beast. A redraw drops its countdowns with everything else.
class Panel : public display::GroupObject {
public:
    // Set by the scene on the gate's panel alone, and called only from `drawGate`. A beast's panel
    // leaves it unset and must not call it.
    display::Callback<void()> redrawAll{this};

    void build(int id, Point center) {
        id_ = id;
        setPosition(center);
        redraw();
    }

    // Old children go before the row is looked up, so an id without a row leaves an empty panel.
    // The drawing methods dereference `row_` unchecked and must be entered only from here.
    void redraw() {
        removeChildren();
        row_ = getBuildingCfg(id_);
        if (!row_) return;
        if (id_ == gateId) {
            drawGate(getGateData(id_).value_or(GateState{}));
        } else {
            // The gate falls back to a default state, but a beast is passed on without one,
            // because a missing record is what makes it show the unlock button.
            drawBeast(getGateData(id_));
        }
    }

private:
    // The gate's state and its button share the row under its picture; the beasts' info buttons stand where the
    // gate's guide points at the guardian's notes.
    static constexpr Point gateStatePlace{-100, 180};
    static constexpr Point gateButtonPlace{170, 180};
    static constexpr Point beastButtonPlace{0, 152};
    static constexpr double beastStateY = 84;
    static constexpr Point beastPlace{0, -66};

    static bool isCityBroken() { return getMainCityStatus().status > CityStatus::normal; }

    Redraw redrawing() {
        return owned(this, [this] { redraw(); });
    }

    /// Without an action it is grey.
    void addButton(const char* frame, std::function<void()> action) {
        const Point place = id_ == gateId ? gateButtonPlace : beastButtonPlace;
        myWidget::createButton(
            {.parent = this, .x = place.x, .y = place.y, .defaultFile = frame, .isGray = !action, .onRelease = action});
    }

    void addInfoButton(Point place) {
        // The listener keeps its own handle to the row, so it does not read `row_` through the
        // panel.
        const auto show = [row = row_] { showInformation(*row); };
        myWidget::createButton(
            {.parent = this, .x = place.x, .y = place.y, .defaultFile = "btn_info", .onRelease = show});
    }

    // Grey when repair is ruled out or nothing is missing: 4 of 10 gives a live button, 10 of 10 a
    // grey one.
    void addRepairButton(int durability, bool isPossible) {
        const auto open = [this, durability] { showRepair(*row_, durability, redrawing()); };
        addButton("btn_gate_restore", isPossible && durability < row_->Durable ? std::function<void()>(open) : nullptr);
    }

    // The text must already hold its title. The title is captured once and put before the time on
    // each update, so the times replace each other and do not pile up.
    static void countDown(const StrokeText& text, const std::string& endTime, std::function<void()> onEnd) {
        const auto show = [text, title = text->getText()](std::int64_t left) {
            text->setText(title + logicMod::transSecond(left, false));
        };
        serviceParts::countDown(text, endTime, show, std::move(onEnd));
    }

    // The record is written first because `redraw` reads it again to choose what to show.
    void settleAt(int durability) {
        updateGateData(id_, durability);
        redraw();
    }

    // An unbroken city gets the bar and the ordinary repair button. A broken one gets the grey
    // picture, the emergency repair and one line of state.
    void drawGate(const GateState& gate) {
        const auto picture = display::newImage(this, "assets/unpack/other/gate.jpg");
        addInfoButton({237, -104});
        if (!isCityBroken()) {
            addDurabilityBar(this, gateStatePlace, 1, gate.durability, row_->Durable);
            return addRepairButton(gate.durability, true);
        }

        picture->effect = display::Effect::grayscale;
        imageMod::create(this, "other", 1, "destroy");
        // `gate` is captured by value because `redraw` passes a temporary that ends with this
        // call. Its time picks the button's picture, and the popup receives the same time.
        addButton(gate.time.empty() ? "btn_gate_repair" : "btn_gate_quick_repair",
                  [this, gate] { showEmergencyRepair(*row_, gate.time, owned(this, [this] { redrawAll(); })); });
        const std::string& brokenUntil = getMainCityStatus().time;
        // The two countdowns share one place, so the repair's cooldown is shown in preference to
        // the time the city stays broken.
        if (!gate.time.empty()) {
            countDown(addCentered(this, gateStatePlace, "抢修冷却时间 : ", 20, alarmColor), gate.time,
                      [this, gate] { settleAt(gate.durability); });
        } else if (serverClock::secondsUntil(brokenUntil) > 0) {
            // The beasts' repair buttons also depend on the city's state, so the end of this
            // countdown must redraw more than the gate.
            countDown(addCentered(this, gateStatePlace, "破城中 : ", 28, alarmColor), brokenUntil,
                      [this] { redrawAll(); });
        } else {
            addCentered(this, gateStatePlace, "破城中", 28, alarmColor);
        }
    }

    void drawBeast(const std::optional<GateState>& beast) {
        // The cases below are tried in order: no record, fallen, standing, destroyed without an
        // end time, and rebuilding. `fallen` is tested before the durability is compared with 0,
        // so keep that order.
        const bool hasFallen = beast && beast->durability == fallen;
        // Guarding needs both a fallen beast and a protection buff that ends later than now. It
        // changes the picture and the strip's title, not the button.
        const bool isGuarding =
            hasFallen && rtUtils::roleBuff::getBuffLatestSeconds(rtUtils::roleBuff::warProtect) > serverClock::now();
        imageMod::create(this, "box", 1, "box_lion_bg");
        const auto frame = fmt::format("{}{}", isGuarding ? "gate_lion_light_" : "gate_lion_", id_);
        const auto picture = imageMod::create(this, "other", 2, frame, beastPlace);
        if (!beast || beast->durability < fallen) picture->effect = display::Effect::grayscale;
        addInfoButton({83, -176});

        if (!beast) {
            addButton("btn_gate_unlock", [this] { showUnlock(*row_, redrawing()); });
        } else if (hasFallen) {
            // The empty action keeps this button grey until the strip runs out. The beast then
            // settles at `destroyed`, and the redraw picks the button anew.
            addButton("btn_gate_rebuild", {});
            addTimeStrip(isGuarding ? "守护中 : " : "冷却中 : ", beast->time, [this] { settleAt(destroyed); });
        } else if (beast->durability > 0) {
            drawStandingBeast(beast->durability);
        } else if (beast->time.empty()) {
            imageMod::create(this, "other", 1, "destroy", beastPlace);
            addButton("btn_gate_rebuild", [this] { showRebuild(*row_, redrawing()); });
        } else {
            addButton("btn_speed", [this, end = beast->time] { offerRebuildSpeedUp(id_, end, redrawing()); });
            addTimeStrip("重建中 : ", beast->time, [this] {
                settleAt(row_->Durable);
                gameUiMod::showMsgPopup("重建完成");
            });
        }
    }

    // In a broken city the bar keeps its figures but turns grey, and the failure mark takes the
    // place of the grey repair button.
    void drawStandingBeast(int durability) {
        const auto bar = addDurabilityBar(this, {0, beastStateY}, 3, durability, row_->Durable);
        addRepairButton(durability, !isCityBroken());
        if (!isCityBroken()) return;
        bar->effect = display::Effect::grayscale;
        imageMod::create(this, "other", 1, "failure", beastButtonPlace);
    }

    // With an empty end time only the dark strip is drawn, without a title or a countdown.
    void addTimeStrip(const char* title, const std::string& endTime, std::function<void()> onEnd) {
        display::newRect(this, {0, beastStateY}, {280, 42}, Color::black())->alpha = 0.5;
        if (!endTime.empty()) countDown(addCentered(this, {0, beastStateY}, title, 24, calmColor), endTime, onEnd);
    }

    int id_ = 0;
    Ref<const CityGateRow> row_;
};

class GateScene : public scenes::Scene {
    void create() override {
        serviceParts::addBoard(this, "text_title_menlou", {}, serviceParts::darkBoard);
        display::newImage(this, "assets/unpack/bg/defense_bg.jpg", {HALF_W, 342});
        // The gate must stay first, since `front()` below is the panel that receives `redrawAll`.
        panels_ = {display::make<Panel>(this, gateId, Point{HALF_W, 290}),
                   display::make<Panel>(this, firstBeastId, Point{167, 716}),
                   display::make<Panel>(this, firstBeastId + 1, Point{473, 716})};
        panels_.front()->redrawAll = [this] {
            for (const auto& panel : panels_) panel->redraw();
        };
        gameUiMod::createDialogLight(this, 1060);
    }

    std::vector<Shared<Panel>> panels_;
};

const scenes::Entry<GateScene> entry{serviceScenes::gate};

}  // namespace
}  // namespace gateDialog
