/*
 * Asks the player to confirm moving the main city to a chosen tile. createMoveDialog first turns
 * away the cases that forbid a move, then works out one payment for the tile. That payment sets
 * the cost row, the text of the OK button and what confirm does, so the three agree. Confirming
 * either sends the move request or, when ingots are short, opens the recharge scene.
 */
#include "game/world/screens/map/moveDialog.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/common/goodsIcon.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/sceneNames.h"
#include "game/world/model/relocation.h"
#include "game/world/model/worldLookups.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace mapUiMod {
namespace {

using relocation::Payment;

// Labels end at x 236 and values begin at 250, so the two columns line up whatever the length of
// the text. The rows lie at y 440, 498 and 556, above the divider at 604.
constexpr double valueX = 250;
constexpr double firstRowY = 440;
constexpr double rowHeight = 58;

void addValue(const Group& row, const std::string& text, double indent = 0, int color = 7) {
    uiMod::plainText(
        {.parent = row, .x = valueX + indent, .str = text, .size = 25, .color = color, .anchor = Anchor::left});
}

Group addRow(const Group& content, int index, const char* label) {
    const auto row = display::newGroup(content, {0, firstRowY + index * rowHeight});
    uiMod::plainText({.parent = row, .x = valueX - 14, .str = label, .size = 25, .color = 10, .anchor = Anchor::right});
    return row;
}

void addCost(const Group& row, Payment payment) {
    if (payment == Payment::free) return addValue(row, "无");
    if (payment == Payment::item) {
        const Award item{.Type = enums::goodsType::SPECIAL_ITEM, .Id = 2, .Count = 0};
        goodsMod::getGoodsIcon(row, item, 61, 61)->setPosition(valueX + 30, 0);
        return addValue(row, goodsMod::getNewGoodsName(item) + " x1", 72);
    }
    imageMod::create(row, "other", 1, "small_res_6", {valueX + 20, 0});
    // Reads as cost/owned: a cost of 200 with 150 ingots in hand gives 200/150, in colour 9
    // instead of 7 because they do not suffice.
    const auto price = fmt::format("{}/{}", worldMapLogicMod::getMoveBaseCost(), runtime::data::Role.GameGold);
    addValue(row, price, 48, payment == Payment::ingots ? 7 : 9);
}

Group describeMove(MapTile tile, Payment payment) {
    const auto content = display::newGroup();
    addValue(addRow(content, 0, "搬迁坐标:"), fmt::format("X:{} Y:{}", tile.x, tile.y));
    addValue(addRow(content, 1, "距离主城:"), fmt::format("{}里", relocation::distanceTo(tile)));
    addCost(addRow(content, 2, "搬迁消耗:"), payment);
    // Without the short-distance hint under the rows, the content moves down by 50 to use some of
    // the space the hint would take.
    if (!relocation::isNearbyMoveActive()) {
        content->y = 50;
        return content;
    }
    imageMod::create(content, "other", 1, "line_1", {HALF_W, 604});
    uiMod::mulColorText({.parent = content,
                         .x = HALF_W,
                         .y = 638,
                         .strs = {"短距离搬迁技能已生效,主城", "5里", "范围内搬迁免消耗"},
                         .colors = {10, 7, 10},
                         .size = 21,
                         .anchor = Anchor::center});
    return content;
}

void confirm(MapTile tile, Payment payment, const std::function<void()>& onMoved) {
    if (payment != Payment::lacksIngots) return relocation::request(tile, payment, onMoved);
    shopScenes::recharge.show({.effect = scenes::Effect::slideUp, .time = 300ms});
}

}  // namespace

void createMoveDialog(int x, int y, std::function<void()> onMoved) {
    const auto obstacle = relocation::findObstacle();
    if (obstacle == relocation::Obstacle::marchesOut) return gameUiMod::showMsgPopup("当前有队列出战,无法搬迁。");
    if (obstacle == relocation::Obstacle::lockedByEnemy) {
        gameUiMod::showConfirmDialog(
            {.content = "当前被敌军锁定无法迁移,使用免战牌可解除锁定", .haveCancel = false, .haveClose = false});
        return;
    }
    const MapTile tile{x, y};
    const Payment payment = relocation::paymentFor(tile);
    // The OK listener captures the tile, payment and callback by value, because this function has
    // returned by the time the player answers. Its timer belongs to no object and runs confirm 1
    // ms later, so the request or the scene change starts after the listener has returned.
    gameUiMod::showConfirmDialog(
        {.title = "主城搬迁",
         .showG = describeMove(tile, payment),
         .okText = payment == Payment::lacksIngots ? "前往充值" : "确   定",
         .height = 485,
         .okListener = [=] { timer::after(noOwner, 1ms, [=] { confirm(tile, payment, onMoved); }); }});
}

}  // namespace mapUiMod
