/*
 * Shows a fan of action buttons at a tapped building and carries out the one that is pressed.
 * toggleRing opens and closes it, and the shared `openRing` allows one open ring at a time.
 * createActionRing picks the buttons from the building's state at opening, but a press reads the
 * state again in `act`. From there it leads to a speed-up dialog, an item box or a tab of the
 * building's overlay, and the ring closes through removeBuildBtn.
 */
#include "game/city/screens/actionRing.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "game/city/model/buildingState.h"
#include "game/city/screens/buildingUtil.h"
#include "game/common/costDialog.h"
#include "game/common/itemSpeedBox.h"
#include "game/rules/buildingMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/services/model/speedMod.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/objectEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/toast.h"

namespace buildingUtil {
namespace {

using buildingMod::BuildingState;

// A ring grows from this scale when it opens and shrinks back to it when it closes.
constexpr double closedScale = 0.3;
constexpr Millis closingTime = 300ms;

struct OpenRing {
    MapBuilding owner;
    Group btnGroup;
};
// An empty `owner` means that no ring is open; removeBuildBtn relies on this.
OpenRing openRing;

enum class Action { openTab, goldSpeedUp, itemSpeedUp };

// `tabId` matters only for `openTab`. Buttons without `worksInBrokenCity` answer with a message
// while the city is broken.
struct RingButton {
    std::string frame;
    std::string label;
    Action action = Action::openTab;
    int tabId = 0;
    bool worksInBrokenCity = false;
};

/// How the running job of a building is hurried.
struct SpeedUp {
    std::int64_t cost = 0;
    void (*goldAction)(const speedMod::SpeedUpRequest&) = nullptr;
    std::string goldTitle;
    std::string itemTitle;
};

// The button for a building's special function, or nothing where it has none. It opens tab 3
// unless told otherwise, as the training room does with tab 2.
std::optional<RingButton> ownButton(int position) {
    constexpr int itemWorkshop = 110;
    const auto opening = [](std::string frame, std::string label, int tabId = 3) {
        return RingButton{.frame = std::move(frame), .label = std::move(label), .tabId = tabId};
    };
    switch (position) {
        case buildingPos::mainHall:
            return RingButton{"btn_building_buff", "增益", Action::openTab, 3, true};
        case buildingPos::researchHall:
        case itemWorkshop:
            return opening("btn_building_study", "研究");
        case buildingPos::trainingRoom:
            return opening("btn_building_study", "研究", 2);
        case buildingPos::hospital:
            return opening("btn_building_cure", "治疗");
        case buildingPos::academy:
            return opening("btn_building_tower", "哨塔");
        default:
            break;
    }
    if (!buildingMod::isRecruitHall(position)) return {};
    // The picture's number is the distance from the training room, so the position after it uses
    // "btn_building_recruit_1".
    return opening(fmt::format("btn_building_recruit_{}", position - buildingPos::trainingRoom), "招募");
}

std::vector<RingButton> buttonsFor(int position) {
    const auto state = buildingMod::getBuildingState(position);
    std::vector<RingButton> buttons{{"btn_building_info", "详情", Action::openTab, 1, true}};
    if (state == BuildingState::idle) {
        buttons.push_back({"btn_building_upgrade", "升级", Action::openTab, 2});
    } else {
        buttons.push_back({"btn_building_speed", "加速", Action::goldSpeedUp});
        buttons.push_back({"btn_world_speed_up", "加速", Action::itemSpeedUp});
    }
    auto own = ownButton(position);
    const bool isBusy =
        state == BuildingState::curing || (state == BuildingState::upgrading && position != buildingPos::mainHall);
    // Curing hides the special button, and so does upgrading, except at the main hall. An idle
    // hospital thus offers details, upgrade and cure; a curing one offers details and the two
    // speed-ups.
    if (!own || isBusy) return buttons;
    // During recruitment the hall's button leads to its fourth tab instead of the third.
    if (state == BuildingState::recruiting) own->tabId = 4;
    buttons.push_back(*own);
    return buttons;
}

/// Nothing while the building is idle.
std::optional<SpeedUp> speedUpFor(int position) {
    switch (buildingMod::getBuildingState(position)) {
        case BuildingState::upgrading:
            return SpeedUp{buildingMod::getCostGameGold(position), speedMod::buildLevelUp_speed, "加速升级",
                           "主城建设"};
        case BuildingState::recruiting:
            // The price follows from the end time of the first entry in the queue. `front` needs
            // an entry to be there, which the recruiting state has to guarantee.
            return SpeedUp{logicMod::getProduceCostGameGold(
                               common::dateToSec(logicMod::getDiscipleProduceQueue(position).front()->EndTime)),
                           speedMod::recruit_speed, "加速招募", "侍卫招募"};
        case BuildingState::researching:
            return SpeedUp{logicMod::getTechCostGameGold(logicMod::getRecentTech()->TechId), speedMod::study_speed,
                           "加速研究", "秘籍研究"};
        case BuildingState::curing:
            return SpeedUp{
                logicMod::getSpeedCureCostGold(common::dateToSec(runtime::data::TbDiscipleCureQueue.EndTime)),
                speedMod::cure_speed, "加速治疗", "侍卫治疗"};
        default:
            return {};
    }
}

void offerGoldSpeedUp(int position, const SpeedUp& speedUp) {
    const auto finish = [position, action = speedUp.goldAction] {
        // The ring stays open behind the dialog. Its removal is handed to the speed-up action as a
        // listener, so cancelling leaves the ring as it was.
        action({.pointID = position, .listener = removeBuildBtn});
    };
    gameUiMod::showCostGameGoldDialog(
        {.costNum = speedUp.cost, .title = speedUp.goldTitle, .desc = "是否确认立即加速完成？", .okListener = finish});
}

void act(const MapBuilding& building, const RingButton& button) {
    if (buildingMod::isCityBroken() && !button.worksInBrokenCity) return gameUiMod::showMsgPopup("破城状态，无法操作");
    // The job may have ended while the ring was open.
    const auto speedUp = speedUpFor(building->place);
    // Returns before the ring is removed, because the dialog's own path takes care of that. If the
    // job is over, a speed-up button merely closes the ring.
    if (speedUp && button.action == Action::goldSpeedUp) return offerGoldSpeedUp(building->place, *speedUp);
    removeBuildBtn();
    if (speedUp && button.action == Action::itemSpeedUp) {
        gameUiMod::createItemSpeedBox({.titleText = speedUp->itemTitle, .pointID = building->place});
    }
    if (button.action == Action::openTab) building->clickListener(building, button.tabId);
}

void addButton(const Group& slot, const MapBuilding& building, const RingButton& button) {
    const auto release = [slot, building, button] {
        animations::imgBtnEffect(slot, owned(building, [building, button] { act(building, button); }));
    };
    myWidget::createButton(
        {.parent = slot, .defaultFile = button.frame, .overFile = button.frame, .onRelease = release})
        ->toBack();
    // The slot already holds its label, so the button is sent behind it. Only the gold button gets
    // a price, and only above 0; the price is not updated while the ring is open, whereas the
    // dialog computes its own.
    if (button.action != Action::goldSpeedUp) return;
    if (const auto speedUp = speedUpFor(building->place); speedUp && speedUp->cost > 0) {
        uiMod::strokeText({.parent = slot, .y = -40, .str = speedUp->cost, .size = 18, .color1 = 1, .color2 = 12});
    }
}

}  // namespace

void toggleRing(const MapBuilding& building, const RingMaker& makeRing) {
    // The flag stays set until the closing animation ends, so another tap on the same building
    // within those 300 ms does not reopen the ring. A tap on a different building closes the old
    // ring and opens a new one.
    const bool wasOpen = building->isOpenBtn;
    removeBuildBtn();
    if (wasOpen) return;
    building->tapEffect(true);
    building->isOpenBtn = true;
    openRing = {building, makeRing(building)};
}

void removeBuildBtn() {
    // Emptying `openRing` first makes a second call during the animation do nothing, and lets
    // another building open its ring meanwhile.
    const auto [owner, ring] = std::exchange(openRing, {});
    if (!owner) return;
    owner->tapEffect();
    const auto finish = [owner = owner, ring = ring] {
        owner->isOpenBtn = false;
        ring->removeSelf();
    };
    // The opening animation may still run for its 500 ms and would otherwise work against the
    // closing one on scale and alpha.
    tween::cancel(ring);
    tween::to(
        ring,
        {.time = closingTime, .scale = closedScale, .alpha = 0.3, .easing = easing::inQuart, .onComplete = finish});

    // Once hidden, the name plate gets its full alpha back, so that it is not still faded when it
    // is next shown.
    const auto hidePlate = [plate = owner->nameGroup()] {
        plate->isVisible = false;
        plate->alpha = 1;
    };
    tween::to(owner->nameGroup(),
              {.time = closingTime, .alpha = 0.3, .easing = easing::inQuart, .onComplete = hidePlate});
}

Group createActionRing(const MapBuilding& building) {
    building->showName(true);
    // The ring is placed in the building's parent, not in the building, so the centre is the sum
    // of both positions.
    const auto ring = createRingBacking(building->parent(), building->position() + building->ringCenter());
    const auto buttons = buttonsFor(building->place);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        addButton(createRingSlot(ring, i, buttons.size(), buttons[i].label), building, buttons[i]);
    }
    return ring;
}

Group createRingBacking(const Group& parent, Point center) {
    const auto ring = display::newGroup(parent, center);
    imageMod::create(ring, "uncompressed", 1, "state_bg");
    ring->setScale(closedScale);
    ring->alpha = 0.5;
    tween::to(ring, {.time = 500ms, .scale = 1, .alpha = 1, .easing = easing::outBack});
    return ring;
}

Group createRingSlot(const Group& ring, std::size_t index, std::size_t count, const std::string& label) {
    constexpr double spacing = 98;
    constexpr double middleDrop = 40;
    constexpr double curvature = 0.0022;
    // Slots are centred around x = 0 on a parabola. Three buttons stand at -98, 0 and 98, with y
    // of about 18.9, 40 and 18.9; four stand at -147, -49, 49 and 147. A single button gets x = 0.
    const double x = (static_cast<double>(index) - (static_cast<double>(count) - 1) / 2) * spacing;
    const auto slot = display::newGroup(ring, {x, middleDrop - curvature * x * x});
    uiMod::strokeText({.parent = slot, .y = 37, .str = label, .size = 20, .color1 = 1, .color2 = 11, .difxy = 2});
    return slot;
}

}  // namespace buildingUtil
