/*
 * Builds the popups of the gate and its guardian beasts: information, repair, emergency repair,
 * unlocking, rebuilding and speeding up a rebuild. Most share the Popup frame, whose top and
 * buttonY place everything below the picture. Popups that list requirements gather them first,
 * because their number sets the height. A confirmed action goes to gateData with a closure that
 * runs on success, reports it and calls the caller's redraw, so the screen behind is brought up to
 * date.
 */
#include "game/services/screens/gatePopups.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/smallWidgets.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/gateData.h"
#include "game/services/model/gateMod.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/services/screens/serviceParts.h"
#include "game/shop/sceneNames.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace gateDialog {
namespace {

using namespace dialogParts;
using runtime::data::Role;
using serviceParts::Requirement;

const std::vector<std::string> gateInformation{
    "1、门楼作为城防建筑可以避免玩家在遭受攻击时进入破城及废墟状态；",
    "2、当玩家主城内没有士兵，并被进攻1次后，门楼将会降低1点耐久，称为“破城攻击”；",
    "3、当门楼耐久降为0时，主城将进入破城状态，此时玩家的建造、生产、采集等功能将会停滞，玩家可使用抢修避免进入破城状态"
    "；",
    "4、可使用特殊道具\"石材\"对受损的门楼进行修复，石材可在联盟黑市、商店等地方获取。",
};
const std::vector<std::string> beastInformation{
    "1、玩家可解锁门楼的守护兽建筑，守护兽将会优先承担门楼的耐久损失；",
    "2、当守护兽耐久降为0时，将激活1小时守护（保护罩）保护玩家；",
    "3、守护兽被摧毁后，可消耗资源进行重建，恢复守护兽的功能；",
    "4、当门楼被摧毁时，守护兽的保护将失效；",
    "5、可使用特殊道具\"石材\"对受损的守护兽进行修复，石材可在联盟黑市、商店等地方获取。",
};
constexpr auto gateNote = "说明 : 耐久降为0后会进入破城状态，破城时建造、生产等功能将停滞。";
constexpr auto beastNote = "说明 : 保护门楼免受伤害，当耐久降为0时，开启1小时保护罩。";

/// From the top of a popup to what follows the picture, and from the left of the screen to what stands beside it.
constexpr double headHeight = 256;
constexpr double textX = 256;

std::string beastFrame(int id) {
    return fmt::format("gate_lion_{}", id);
}

/// A popup that starts with the picture and name of the gate or a beast.
struct Popup {
    PopupBox box;
    double top;
    double buttonY;

    // Positions are measured from the middle of the screen, so a height of 640 puts the top 320
    // above it and the button 254 below it. The fields are set in the order they are declared.
    Popup(const CityGateRow& gate, const char* title, double height)
        : box(gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = height, .titleText = title})),
          top(HALF_H - height / 2),
          buttonY(HALF_H + height / 2 - 66) {
        const auto picture = display::newGroup(box, {150, top + 128});
        picture->setScale(0.8);
        imageMod::create(picture, "box", 3, "building_bg");
        // The gate has a picture of its own at full scale; any other row is a beast, whose frame
        // name is built from its id and drawn at 0.8.
        const bool isGate = gate.Id == gateMod::gateId;
        imageMod::create(picture, "other", 2, isGate ? "trials_building_3" : beastFrame(gate.Id))
            ->setScale(isGate ? 1 : 0.8);
        addLabel(box, {textX, top + 60}, gate.Name, 28, headingColor);
    }

    void addNote(const char* note) const {
        uiMod::plainText({.parent = box,
                          .x = textX,
                          .y = top + 132,
                          .str = note,
                          .color = bodyColor,
                          .anchor = Anchor::topLeft,
                          .width = 320});
    }

    void addRestoredDurability(int durability) const {
        const auto arrow = imageMod::create(box, "other", 1, "arrow_left");
        // The negative horizontal scale mirrors the left arrow so that it points from 0 to the
        // restored value.
        arrow->setScale(-0.6, 0.6);
        // The parts are created without a position, because lineUp places them side by side from
        // textX.
        lineUp({addLabel(box, {}, "耐久 : 0"), arrow, addLabel(box, {}, durability, 24, enoughColor)},
               {textX, top + 104}, 0, 10);
    }

    ImageButton addButton(const char* text, std::function<void()> onRelease, bool isGray = false) const {
        return myWidget::textButton(
            {.parent = box, .x = HALF_W, .y = buttonY, .text = text, .isGray = isGray, .onRelease = onRelease});
    }

    /// What follows a request's success.
    std::function<void()> finishing(const char* message, const Redraw& redraw) const {
        // Captures the box itself and not this: the Popup is a local of the function that shows it
        // and is gone by the time the request succeeds. The message is kept as a bare pointer, so
        // it must outlive the request, as the string literals passed here do.
        return [box = box, message, redraw] {
            gameUiMod::showMsgPopup(message);
            redraw();
            box->removeGroup();
        };
    }
};

double heightWith(const std::vector<Requirement>& lines, double footHeight) {
    // Needed before the Popup exists, since its constructor takes the final height. Two
    // requirements and a foot of 150 make 406 plus twice requirementHeight.
    return headHeight + serviceParts::requirementHeight * lines.size() + footHeight;
}

std::vector<Requirement> unlockRequirements(const CityGateRow& beast) {
    const auto hall =
        buildingMod::getHomeBuildingCfg(getSettingMod::getEnvCfg("MainBuildingPos", buildingPos::mainHall));
    std::vector lines{serviceParts::buildingRequirement(buildingType::mainHall, hall ? hall->Name : "",
                                                        beast.unlockHomeLevel(), buildingMod::getMainBuildingLevel())};
    // Beasts are unlocked in order of id. The one right after the gate has the gate as its
    // predecessor and gets no such line, and neither does one whose predecessor has no row. For
    // the others, the number unlocked must reach the predecessor's id.
    if (const auto earlier = gateMod::getBuildingCfg(beast.Id - 1); earlier && earlier->Id != gateMod::gateId) {
        lines.push_back({.iconFrame = beastFrame(earlier->Id),
                         .name = earlier->Name,
                         .amount = "1",
                         .isMet = gateMod::getUnlockBuildNums() >= earlier->Id});
    }
    lines.push_back(serviceParts::resourceRequirement(resourceType::ingots, gateMod::unlockPrice(beast).amount));
    return lines;
}

void goShopping() {
    shopScenes::bagShop.show({.showTabId = 2, .showSmallTab = 3},
                             {.effect = scenes::Effect::fromBottom, .time = 400ms});
}

}  // namespace

Group addDurabilityBar(const Group& parent, Point center, int barType, int now, int maximum) {
    const auto bar = display::newGroup(parent, center);
    // A durability below 0 is drawn as 0, in both the bar and the text.
    now = std::max(now, 0);
    gameUiMod::createCutProgressBar(
        {.parent = bar, .barType = barType, .barName = "bar_green", .anchor = Anchor::center})
        ->setProgress(now, maximum);
    gameUiMod::createDurableStrokeText({.parent = bar, .current = now, .total = maximum});
    return bar;
}

void showInformation(const CityGateRow& gate) {
    constexpr double spacing = 12;
    const auto content = display::newGroup();
    const auto lines = display::newGroup(content);
    double height = 0;
    for (const auto& line : gate.Id == gateMod::gateId ? gateInformation : beastInformation) {
        const auto text = uiMod::plainText({.parent = lines,
                                            .x = HALF_W,
                                            .y = height,
                                            .str = line,
                                            .size = 22,
                                            .color = bodyColor,
                                            .anchor = Anchor::top,
                                            .width = 480});
        // Lines are stacked by their real wrapped height, so this also ends as the height of the
        // whole text plus one spacing too many, which the centring below takes off. Four lines of
        // 44 give 224, of which 212 is text, so the group starts 106 above the middle.
        height += text->height() + spacing;
    }
    lines->y = HALF_H - (height - spacing) / 2;
    // Made after the lines because its size depends on them, then sent to the back so that it does
    // not cover them.
    uiMod::createRegularNinePatchImage(
        {.parent = content, .x = HALF_W, .y = HALF_H, .width = 530, .height = height + 40})
        ->toBack();
    gameUiMod::showBubblePopup(
        {.height = height + 170, .title = gate.Name + "说明", .titlePadding = 32, .showG = content});
}

void showRepair(const CityGateRow& gate, int now, Redraw redraw) {
    const Popup popup(gate, "修    复", 640);
    const auto& box = popup.box;
    const double top = popup.top;
    addLabel(box, {textX, top + 130}, "耐久:");
    addDurabilityBar(box, {textX + 170, top + 130}, 3, now, gate.Durable);

    const auto item = gate.repairItem();
    // A price for 0 points serves only to name the item whose stock is wanted. The stock is read
    // once, when the popup opens.
    const std::int64_t held = logicMod::heldOf(gateMod::repairPrice(gate, 0));
    uiMod::createRegularNinePatchImage({.parent = box, .x = HALF_W, .y = top + 306, .width = 520, .height = 140});
    const auto chosen = addCaption(box, {HALF_W, top + 272}, "", 24);
    headMod::newItemIcon({.parent = box, .x = 210, .y = top + 452, .itemType = item.Type, .itemId = item.Id});
    addLabel(box, {284, top + 452}, "需消耗 : ");
    const auto cost = addLabel(box, {390, top + 452}, "");

    // Starts without an action: its listener needs the slider, the slider needs choose, and choose
    // needs both buttons. It is filled in at the end.
    const auto repair = popup.addButton("修   复", {});
    const auto buy = popup.addButton("前往购买", [box] {
        box->removeGroup();
        goShopping();
    });
    // Captures by value, including a copy of the gate's row, because the slider calls it long
    // after this function has returned.
    const auto choose = [=](std::int64_t points) {
        chosen->setText(fmt::format("修复耐久:{}", points));
        cost->setText(fmt::format("{}/{}", points, held));
        repair->isVisible = logicMod::canPay(gateMod::repairPrice(gate, points));
        // Both buttons stand in the same place, so exactly one may be visible: repair if the
        // chosen points can be paid for, otherwise the way to the shop.
        buy->isVisible = !repair->isVisible;
        uiMod::setNewFontColorId(cost, repair->isVisible ? enoughColor : shortColor);
    };
    // Starts at the most that is both missing and affordable, one item per point. With 30 of 50
    // left and 8 items, min(20, 8) gives 8. With no items it is still 1, so the popup opens with a
    // real price.
    const auto most = std::max<std::int64_t>(std::min(std::int64_t{gate.Durable} - now, held), 1);
    const auto slider = gameUiMod::createMySlider(
        {.parent = box, .x = HALF_W, .y = top + 328, .maxValue = gate.Durable, .needValue = most, .updateUi = choose});
    slider->setCurValue(most);
    // The slider is read when the button is released, so the request carries the last choice and
    // not the starting one.
    repair->onRelease = [id = gate.Id, slider, done = popup.finishing("修复成功", redraw)] {
        gateData::repair(id, static_cast<int>(slider->getValue()), done);
    };
}

void showEmergencyRepair(const CityGateRow& gate, const std::string& cooldownEnd, Redraw redraw) {
    // An empty end time means no cooldown is running, so the repair needs no ingots. Otherwise the
    // same request is made with ingots, and the popup is 100 higher to fit the clock and the
    // price.
    const bool withIngots = !cooldownEnd.empty();
    const Popup popup(gate, "抢    修", withIngots ? 480 : 380);
    popup.addRestoredDurability(gate.Durable);
    popup.addNote(gateNote);
    popup.addButton(withIngots ? "急速抢修" : "抢   修", [withIngots, done = popup.finishing("抢修成功", redraw)] {
        gateData::repairBrokenGate(withIngots, done);
    });
    if (!withIngots) return;

    const double timeY = popup.top + headHeight + 24;
    const double timeSize = 26;
    addLabel(popup.box, {140, timeY}, "抢修冷却时间 : ", timeSize, shortColor);
    const auto clock = serviceParts::addClock(popup.box, {364, timeY}, shortColor, timeSize);
    // The countdown only rewrites the clock. Whether ingots are used was settled when the popup
    // opened.
    serviceParts::countDown(clock, cooldownEnd, [clock](std::int64_t left) { clock->show(left, false); });
    const auto price = gateMod::speedRepairPrice();
    const auto balance = addLabel(popup.box, {}, fmt::format("{}/{}", price.amount, Role.GameGold), 24,
                                  logicMod::canPay(price) ? enoughColor : shortColor);
    // Sits 58 above the button. At a height of 480 that is 356 below the top, clear of the clock
    // line at 280.
    lineUp({addIngot(popup.box), balance}, {HALF_W, popup.buttonY - 58}, 0.5);
}

void showUnlock(const CityGateRow& beast, Redraw redraw) {
    const auto lines = unlockRequirements(beast);
    const Popup popup(beast, "解    锁", heightWith(lines, 150));
    addLabel(popup.box, {textX, popup.top + 104}, fmt::format("耐久 : {}", beast.Durable));
    popup.addNote(beastNote);
    serviceParts::addRequirements(popup.box, popup.top + headHeight, lines);
    const auto unlock = [id = beast.Id, done = popup.finishing("解锁成功", redraw)] {
        gateData::unlockBeast(id, done);
    };
    // The button is grey as long as one of the listed requirements is not met, the ingot price
    // included.
    popup.addButton("解   锁", unlock, !serviceParts::areMet(lines));
}

void showRebuild(const CityGateRow& beast, Redraw redraw) {
    std::vector<Requirement> lines;
    // Relies on the resource types from crystal to mithril being consecutive numbers that also
    // serve as places in the cost list. Resources that cost nothing get no line.
    for (int resource = resourceType::crystal; resource <= resourceType::mithril; ++resource) {
        const auto needed = nth(beast.ReBuildCost, resource);
        if (needed > 0) lines.push_back(serviceParts::resourceRequirement(resource, needed));
    }
    const Popup popup(beast, "重    建", heightWith(lines, 196));
    popup.addRestoredDurability(beast.Durable);
    popup.addNote(beastNote);
    serviceParts::addRequirements(popup.box, popup.top + headHeight, lines);
    // Shows the length of the rebuild as a fixed time, not a countdown, since nothing has started
    // yet. It is why the foot is 196 here and not 150.
    serviceParts::addClock(popup.box, {HALF_W - 56, popup.buttonY - 60})->show(beast.ReBuildCD);
    const auto start = [id = beast.Id, done = popup.finishing("重建开始", redraw)] {
        gateData::rebuildBeast(id, done);
    };
    popup.addButton("重   建", start, !serviceParts::areMet(lines));
}

void offerRebuildSpeedUp(int id, const std::string& endTime, Redraw redraw) {
    const auto done = [redraw] {
        redraw();
        gameUiMod::showMsgPopup("加速成功");
    };
    // The price is worked out once from the end time as the dialog opens. The listener holds
    // copies of the id and the redraw, so it depends on nothing local to this function.
    gameUiMod::showCostGameGoldDialog({.costNum = logicMod::getProduceCostGameGold(common::dateToSec(endTime)),
                                       .title = "重建加速",
                                       .desc = "是否立即加速完成重建？",
                                       .okListener = [id, done] { gateData::finishBeastWithIngots(id, done); }});
}

}  // namespace gateDialog
