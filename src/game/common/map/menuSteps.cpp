/*
 * Supplies the steps that several menus over map points share: confirming a spy, opening the
 * battle preparation and making the recurring buttons. An attack runs from attackFromMenu, after
 * consent if the war protection still holds, through marchFromMenu to prepareMarch. Callbacks that
 * run later hold copies of the point and the options, because the references passed in may be gone
 * by then.
 */
#include "game/common/map/menuSteps.h"

#include <fmt/format.h>

#include "core/runtime/serverClock.h"
#include "game/common/battleDoors.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/playerDialog.h"
#include "game/rules/numberText.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/services/sceneNames.h"
#include "game/world/model/atkFuncMod.h"
#include "game/world/model/spying.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace positionInfoDialog {
namespace {

using dialogParts::addLabel;

Group describeSpying(const SpyDialogOptions& options, std::int64_t cost) {
    constexpr double left = 204;
    const MapPoint& target = options.positionData;
    const auto content = display::newGroup();
    // Both values are needed, since the portrait also shows the level. With a portrait the name
    // and the coordinates move right by 80, from 204 to 284; the rows below stay at 204.
    const bool hasPortrait = options.masterId && options.roleLv;
    if (hasPortrait) {
        headMod::newRoleHead({.parent = content,
                              .x = HALF_W - 100,
                              .y = 472,
                              .masterId = *options.masterId,
                              .level = options.roleLv,
                              .width = 110,
                              .height = 110});
    }
    const double nameX = left + (hasPortrait ? 80 : 0);
    addLabel(content, {nameX, 470}, target.name, 26);
    addLabel(content, {nameX, 506}, coordinateText(target.tile()), 22);
    dialogParts::addDivider(content, {HALF_W, 534}, 463);

    const auto addRow = [&content](double y, const char* label, const char* icon, uiMod::Caption value) {
        addLabel(content, {left, y}, label, 22);
        imageMod::create(content, "other", 1, icon, {left + 135, y});
        addLabel(content, {left + 160, y}, std::move(value), 22);
    };
    addRow(564, "侦察花费:", "small_res_4", cost);
    addRow(606, "侦察时间 : ", "clock", logicMod::transSecond(spying::secondsTo(target.tile())));
    return content;
}

}  // namespace

std::string favoriteRemark(const MapPoint& point) {
    return fmt::format("{}(Lv.{})", point.name, point.lv);
}

MapPoint withLevelInName(MapPoint point) {
    // The parameter is a copy, so the caller's point keeps its plain name. Passing a result in
    // again would add the level twice.
    point.name += fmt::format("LV.{}", point.lv);
    return point;
}

void showSpyDialog(const SpyDialogOptions& options) {
    // Worked out once and captured, so that the cost shown in the dialog is the very one handed to
    // the sending.
    const auto cost = spying::costFor(options.positionData);
    const auto send = [options, cost] {
        // Checked on confirming and not on opening, because the queue can fill up while the dialog
        // stands open. With a full queue nothing is sent and okListener is not passed on.
        if (spying::isQueueFull()) return gameUiMod::showMsgPopup("当前出战队列已满。");
        spying::send(options.positionData, cost, options.okListener);
    };
    gameUiMod::showConfirmDialog({.title = "侦   察", .showG = describeSpying(options, cost), .okListener = send});
}

void showPlayerCard(const std::string& roleId) {
    // The card is shown from the callback, so nothing opens until it has been delivered.
    playerCard::request(roleId, [](const PlayerCard& card) { gameUiMod::showPlayerImformationDialog(card); });
}

void prepareMarch(const MapPoint& target, enums::battleType battleType) {
    battlePrepareDialog::create({.battleType = battleType, .positionData = target, .atkFunc = atkFuncMod::worldMapAtk});
}

void marchFromMenu(const PointMenu& menu, const MapPoint& target, enums::battleType battleType) {
    // The target is used before the menu closes, as it may belong to something that the menu keeps
    // alive.
    prepareMarch(target, battleType);
    menu->close();
}

void attackFromMenu(const PointMenu& menu, const MapPoint& target, enums::battleType battleType) {
    namespace roleBuff = rtUtils::roleBuff;
    // Captures the menu itself, which keeps it alive while the question is open. It is closed only
    // once the attack goes ahead.
    const auto attack = [menu, target, battleType] { marchFromMenu(menu, target, battleType); };
    // The buff's end is compared with the server's clock. An end equal to the present second still
    // counts as protection, and the question is asked.
    if (roleBuff::getBuffLatestSeconds(roleBuff::warProtect) < serverClock::now()) return attack();
    gameUiMod::showConfirmDialog({.title = "继 续 攻 打",
                                  .content = "当前主城高挂免战牌,攻打其它主城会降下免战牌,是否继续攻打?",
                                  .okListener = attack});
}

void showCityBuffs(std::optional<int> buffId) {
    constexpr int buffsTab = 3;
    // Without a buff the scene gets the id 0.
    serviceScenes::mainHall.show(
        {.position = 105, .buildingType = 1, .showTabId = buffsTab, .showBuffId = buffId.value_or(0)},
        {.effect = scenes::Effect::fade, .time = 300ms});
}

MenuButton informationButton(std::function<void()> onRelease) {
    return {"btn_world_information", "信息", std::move(onRelease)};
}

MenuButton spyButton(std::function<void()> onRelease) {
    return {"btn_world_spy", "侦察", std::move(onRelease)};
}

MenuButton attackButton(std::function<void()> onRelease) {
    return {"btn_world_attack", "进攻", std::move(onRelease)};
}

MenuButton enterButton(std::function<void()> onRelease) {
    return {"btn_world_go_home", "进入", std::move(onRelease)};
}

}  // namespace positionInfoDialog
