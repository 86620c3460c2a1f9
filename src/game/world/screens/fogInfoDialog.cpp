/*
 * Leads the player through two popups before a foggy tile is explored. The first explains the fog
 * and shows examples of what may lie in it; its button opens the second, which lists the tile,
 * distance, duration and cost. Confirming there sends the request if the cost can be paid. The
 * caller's onExplored is handed through both popups and runs only from the request's callback,
 * with the half width it reports.
 */
#include "game/world/screens/fogInfoDialog.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/resourceTables.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/exploration.h"
#include "game/world/screens/speakerPopup.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/toast.h"

namespace fogInfoDialog {
namespace {

using dialogParts::addLabel;
using OnExplored = std::function<void(int halfWidth)>;

std::string placeText(MapTile tile) {
    return fmt::format("(X: {} Y: {})", tile.x, tile.y);
}

// Lists the resources the exploration costs, in display order. The cost is indexed by resource
// type, and a type that costs nothing takes no line: if only two types are needed, they stand at
// 650 and 685 with no gap.
void addCostLines(const Group& box, const ResVector& cost) {
    double lineY = 650;
    for (const int type : resourceType::displayOrder) {
        const auto amount = nth(cost, type);
        if (amount == 0) continue;
        // Each line is judged by itself, so the colours show which resource is short, while the
        // confirm button goes by the cost as a whole.
        const bool isCovered = logicMod::holds(type, amount);
        const auto kind = getSetting::TcResourceType.find(&ResourceTypeRow::Type, type);
        headMod::newNamedIcon(
            {.parent = box, .x = 110, .y = lineY, .icontype = "resource", .itemId = type, .width = 35, .height = 35});
        // A type without a row in the table still gets its icon and amount, with an empty name.
        addLabel(box, {140, lineY}, kind ? kind->Name : "");
        addLabel(box, {220, lineY}, amount, 24, isCovered ? dialogParts::enoughColor : dialogParts::shortColor);
        lineY += 35;
    }
}

// Opens the second popup. Cancelling or a completed request closes it; a shortage only shows a
// message and leaves it open.
void showExploreDialog(MapTile tile, const OnExplored& onExplored) {
    const int distance = exploration::distanceTo(tile);
    const auto box =
        gameUiMod::createPopupBoxBg({.parent = globalGroup(), .y = HALF_H + 60, .height = 500, .titleText = "探  索"});
    constexpr Point iconPlace{135, 475};
    display::newImage(box, "assets/unpack/icon/icon_bg.png", iconPlace);
    display::newImage(box, "assets/unpack/icon/icon_explore.png", iconPlace);
    addLabel(box, {215, 437}, "探索位置: " + placeText(tile));
    addLabel(box, {215, 475}, fmt::format("探索距离: {}里", distance));
    addLabel(box, {215, 513}, fmt::format("持续时间: {}秒", exploration::revealTime.count()));
    dialogParts::addHeading(box, 585, "● 探索消耗");
    addLabel(box, {215, 587}, "(离主城越远，消耗资源越多)", 20);

    const ResVector cost = exploration::costFor(distance);
    addCostLines(box, cost);
    // Affordability is worked out once, together with the cost lines, and copied into the handler
    // along with the tile and the cost, since the handler runs after this function has returned.
    const auto explore = [=, isAffordable = exploration::canAfford(cost)] {
        if (!isAffordable) return gameUiMod::showMsgPopup("资源不足");
        // The box stays until the request calls back, and is gone before the caller's code runs.
        exploration::request(tile, cost, [box, onExplored](int halfWidth) {
            box->removeGroup();
            onExplored(halfWidth);
        });
    };
    dialogParts::addButtonPair({.parent = box,
                                .y = 810,
                                .leftText = "取  消",
                                .onLeft = [box] { box->removeGroup(); },
                                .confirmText = "确  定",
                                .onConfirm = explore});
}

void addExamples(const Group& content) {
    // Capturing the content by reference is fine here, because the lambda is used only within this
    // function.
    const auto addExample = [&content](double x, const char* caption, const Image& picture, double scale) {
        picture->setPosition(x, 660);
        // The negative horizontal scale mirrors the picture: 0.3 becomes -0.3 across and 0.3 down.
        picture->setScale(-scale, scale);
        dialogParts::addCaption(content, {x, 742}, caption, 21);
    };
    dialogParts::addHeading(content, 570, "● 探索可显示");
    addExample(HALF_W - 175, "魔教徒", display::newImage(content, "assets/unpack/monster/monster_6.png"), 0.3);
    addExample(HALF_W, "敌方主城", imageMod::create(content, "building", 2, "main_building_13"), 0.6);
    addExample(HALF_W + 175, "资源矿", imageMod::create(content, "building", 2, "world_res_4"), 0.3);
}

}  // namespace

void create(int x, int y, OnExplored onExplored) {
    const MapTile tile{x, y};
    const auto popup = speakerPopup::show();
    const Group content = popup->content();
    uiMod::setAnchor(display::newImage(content, "assets/unpack/npc/npc_0.png", {505, 560}), Anchor::bottom);
    display::make<speakerPopup::SpeechBubble>(content, "迷雾，迷雾，快走开~");
    addLabel(content, {55, 445}, placeText(tile) + "该区域迷雾笼罩，", 20);
    addLabel(content, {55, 485}, "可使用探测功能观察该区域情况。", 20);
    addExamples(content);
    // The second popup hangs from the global group, not from this one, so it survives the removal
    // that follows.
    speakerPopup::addButton(popup, "探   索", [popup, tile, onExplored] {
        showExploreDialog(tile, onExplored);
        popup->removeSelf();
    });
}

}  // namespace fogInfoDialog
