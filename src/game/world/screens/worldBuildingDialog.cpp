/*
 * Lets the player choose what to build on a tile: the dialog collects the possible cards, shows
 * their pictures in a carousel and makes a panel for the page that is reached. The panel's button
 * doesn't build anything; it passes an action up through onChosen, and the dialog closes its box
 * and leaves the action to the box's close listener. That action then asks for confirmation, and
 * only the confirmation calls the model. The tile is fixed on creation and handed down by copy.
 */
#include "game/world/screens/worldBuildingDialog.h"

#include <fmt/format.h>

#include "core/enums/world.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/headquarters.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/map/mapArt.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/resourceTables.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/construction.h"
#include "game/world/model/watchTowerMod.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/carousel.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace worldBuildingDialog {
namespace {

using dialogParts::addLabel;

constexpr double left = 80;
constexpr double valueLeft = 205;
constexpr double costY = 640;
constexpr double buttonY = 945;

enum class Card { headquarters, tower };

struct CardTexts {
    const char* name;
    const char* button;
    const char* positionLabel;
    const char* descriptionLabel;
    const char* description;
};
constexpr CardTexts towerTexts{"哨塔", "建   造", "建造坐标", "建筑说明", "可拓展江湖视野"};
constexpr CardTexts officeTexts{"联盟总部", "建   造", "建造坐标", "建筑说明",
                                "建造总部,可解锁联盟议事厅(领取联盟任务)、黑市(兑换奖品)"};
constexpr CardTexts officeMoveTexts{"联盟总部", "搬   迁", "搬迁坐标", "搬迁说明", "总部搬迁首次免费,cd7天"};

// The number of towers is checked here, after the panel's button was pressed, not in the panel.
// When no tower can be built, the message depends on whether getSkyFactorySpecialCfg yields
// anything: without it the player is told to unlock the building, with it to extend it.
void offerTower(MapTile tile) {
    if (!watchTowerMod::checkCanBuildTower()) {
        const bool hasAcademy = static_cast<bool>(watchTowerMod::getSkyFactorySpecialCfg());
        return gameUiMod::showMsgPopup(hasAcademy ? "哨塔数量已达上限,请前往天工坊扩建" : "解锁天工坊来建造哨塔");
    }
    gameUiMod::showConfirmDialog({.title = "设立哨塔",
                                  .content = fmt::format("是否在({},{})设立哨塔?", tile.x, tile.y),
                                  .okListener = [tile] { watchTowerMod::buildNewWatchTower(tile.x, tile.y); }});
}

void offerHeadquarters(MapTile tile, bool isMove) {
    const std::string title = isMove ? "联盟总部搬迁" : "设立联盟总部";
    const std::string question = isMove ? fmt::format("是否将联盟总部搬迁到({},{})?", tile.x, tile.y)
                                        : fmt::format("是否在({},{})设立联盟总部?", tile.x, tile.y);
    // One function serves both kinds of confirmation below, so a paid and a free request differ
    // only in the dialog that precedes them.
    const auto send = [tile, isMove] {
        isMove ? construction::moveHeadquarters(tile) : construction::buildHeadquarters(tile);
    };
    // A cost of 0 gets the plain question, without a price.
    if (const int cost = construction::headquartersCost(); cost > 0) {
        gameUiMod::showCostGameGoldDialog({.costNum = cost, .title = title, .desc = question, .okListener = send});
    } else {
        gameUiMod::showConfirmDialog({.title = title, .content = question, .okListener = send});
    }
}

/// Describes one building for the tile, and has the button that starts it.
class InfoPanel : public display::GroupObject {
public:
    /// Hears what is to follow the closing of the dialog.
    display::Callback<void(std::function<void()>)> onChosen{this};

    void build(Card card, MapTile tile) {
        // Must be set before either description, as both read tile_ for their texts, costs and
        // actions.
        tile_ = tile;
        card == Card::tower ? describeTower() : describeHeadquarters();
    }

private:
    // Needs the button that addCommonPart makes, so each description calls that method before
    // anything that may gray the button.
    void setCanBuild(bool canBuild) { button_->setGray(!canBuild); }

    void addParagraph(double lineY, const std::string& label, const char* text) {
        const auto heading = addLabel(this, {left, lineY}, label + " : ", 22);
        // The text can wrap within its 330 units, so it hangs by its top edge from the top of the
        // heading and grows downwards.
        uiMod::plainText({.parent = this,
                          .x = valueLeft,
                          .y = heading->boundsInParent().yMin,
                          .str = text,
                          .size = 22,
                          .color = dialogParts::bodyColor,
                          .anchor = Anchor::topLeft,
                          .width = 330});
    }

    void addCommonPart(const CardTexts& texts, int radius, std::function<void()> action) {
        const auto distance = logicMod::roundUp(construction::distanceTo(tile_));
        // The four lines stand at 435, 473, 511 and 549, which leaves lineY at 587 for the
        // description. A further line would push that description to 625, almost onto the tower's
        // cost paragraph at 640.
        double lineY = 435;
        for (const auto& line : {fmt::format("建造目标 : {}", texts.name),
                                 fmt::format("{} : (X:{} Y:{})", texts.positionLabel, tile_.x, tile_.y),
                                 fmt::format("距离主城 : {}里", distance), fmt::format("可见半径 : {}里", radius)}) {
            addLabel(this, {left, lineY}, line, 22);
            lineY += 38;
        }
        addParagraph(lineY, texts.descriptionLabel, texts.description);
        button_ = myWidget::textButton(
            {.parent = this, .x = HALF_W + 130, .y = buttonY, .text = texts.button, .isInk = myWidget::Backing::ink});
        button_->onRelease = [this, action] { onChosen(action); };
    }

    void describeTower() {
        // The action captures a copy of the tile and not the panel, because it runs when the box,
        // and the panel with it, has been closed.
        addCommonPart(towerTexts, construction::towerRange(), [tile = tile_] { offerTower(tile); });
        addParagraph(costY, "建造消耗", "建造坐标距离主城越远，资源消耗越多，建造时间越长");

        constexpr double firstRowY = costY + 95;
        const ResVector cost = construction::towerCost(tile_);
        double rowY = firstRowY;
        for (const int type : resourceType::displayOrder) {
            // A resource that isn't needed takes up no row: the rows shown stand at 735, 790, 845
            // and so on, without gaps.
            if (nth(cost, type) <= 0) continue;
            addCostRow(rowY, type, nth(cost, type));
            rowY += 55;
        }
        // The building time stands to the right of the costs, level with their first row.
        imageMod::create(this, "other", 1, "clock", {430, firstRowY});
        addLabel(this, {455, firstRowY}, logicMod::transSecond(construction::towerSeconds(tile_), false), 22);
    }

    void addCostRow(double rowY, int type, std::int64_t amount) {
        const bool isCovered = logicMod::holds(type, amount);
        // A type without a row in the table gives null, and its name is then left empty.
        const auto kind = getSetting::TcResourceType.find(&ResourceTypeRow::Type, type);
        dialogParts::addResourceIcon(this, type, {left + 25, rowY});
        addLabel(this, {left + 55, rowY}, kind ? kind->Name : "", 22);
        addLabel(this, {valueLeft, rowY}, amount, 22);
        imageMod::create(this, "other", 1, isCovered ? "panel_check" : "panel_cross", {320, rowY});
        // One resource that falls short is enough to gray the button. A covered one never turns it
        // back, so the order of the rows doesn't matter.
        if (!isCovered) setCanBuild(false);
    }

    void describeHeadquarters() {
        // Asked once and captured, so the confirmation offers the same thing, a move or a new
        // building, as the panel described.
        const bool isMove = allianceMod::checkCanMoveMain();
        addCommonPart(isMove ? officeMoveTexts : officeTexts, enums::horizonRangeType::OFFICE,
                      [tile = tile_, isMove] { offerHeadquarters(tile, isMove); });
        if (isMove) addMoveTerms();
    }

    void addMoveTerms() {
        constexpr Point place{HALF_W, 830};
        const int cost = construction::headquartersCost();
        const bool isAffordable = construction::canPayHeadquarters();
        // The price and the cooldown caption share one place, so they are never to be visible
        // together; countDown switches between them.
        const auto costLine = display::newGroup(this);
        const auto price = addLabel(costLine, {}, cost > 0 ? std::to_string(cost) : "本次免费", 24,
                                    isAffordable ? dialogParts::bodyColor : dialogParts::shortColor);
        dialogParts::lineUp({dialogParts::addIngot(costLine), price}, place, 0.5);

        const auto end = construction::headquartersCooldownEnd();
        // Without an end of the cooldown, the price line stays as it is, and neither a caption nor
        // a timer is made.
        if (!end) return;
        const auto cooldown = dialogParts::addCaption(this, place, "", 24, dialogParts::shortColor);
        // Returns true as long as the cooldown lasts, which keeps the timer going. With an end at
        // 5000, the clock at 4940 leaves 60 seconds; at 5000 it is still cooling, and at 5001 the
        // price appears and the button depends on isAffordable, as found when the panel was made.
        const auto countDown = [=, this] {
            const auto remaining = *end - serverClock::now();
            const bool isCooling = remaining >= 0;
            cooldown->setText("冷却:" + logicMod::transSecond(remaining, false));
            cooldown->isVisible = isCooling;
            costLine->isVisible = !isCooling;
            setCanBuild(!isCooling && isAffordable);
            return isCooling;
        };
        // The first call sets texts and button at once, and for a cooldown that is already over it
        // makes the timer unnecessary.
        if (countDown()) timer::repeatWhile(this, 1s, countDown);
    }

    MapTile tile_;
    ImageButton button_;
};

Group newCardPicture(Card card) {
    const auto picture = display::newGroup();
    // The ground goes in first, so that the building is drawn over it.
    imageMod::create(picture, mapArt::cityGround, {0, 42})->setScale(0.66);
    if (card == Card::tower) {
        imageMod::create(picture, mapArt::tower, {0, -8});
    } else {
        imageMod::create(picture, mapArt::headquarters)->setScale(0.7);
    }
    return picture;
}

class WorldBuildingDialog : public display::GroupObject {
public:
    void build(MapTile tile) {
        tile_ = tile;
        // The headquarters, if it can be built or moved, comes first and so gets page 1. The tower
        // is added in any case, so the list is never empty.
        if (allianceMod::checkCanBuildMain() || allianceMod::checkCanMoveMain()) cards_.push_back(Card::headquarters);
        cards_.push_back(Card::tower);

        box_ = gameUiMod::createPopupBoxBg({.parent = this, .height = 880, .titleText = "建筑建造"});
        myWidget::textButton({.parent = box_,
                              .x = HALF_W - 130,
                              .y = buttonY,
                              .text = "取   消",
                              .isRed = true,
                              .isInk = myWidget::Backing::ink,
                              .onRelease = [this] { box_->removeGroup(); }});
        const auto carousel = myWidget::newSlideView({.parent = box_, .y = 150, .height = 235, .showNum = 3});
        for (const Card card : cards_) carousel->insertNew(newCardPicture(card));
        carousel->finishListener = [this](int page) { showPanel(page); };
        // Makes the first panel without waiting for the carousel. Pages count from 1, and page_
        // starts at 0, so this call isn't taken for a repeat.
        showPanel(1);
    }

private:
    void showPanel(int page) {
        // Stores the new page and compares the old one in a single step. A swipe that ends on the
        // same page keeps its panel, along with a running countdown.
        if (std::exchange(page_, page) == page) return;
        display::remove(panel_);
        panel_ = display::make<InfoPanel>(box_, nth(cards_, page, Card::tower), tile_);
        panel_->onChosen = [this](std::function<void()> action) {
            // The listener must be in place before the box is removed. The action is held by the
            // box from here on, as the panel it came from goes too.
            box_->closeListener = std::move(action);
            box_->removeGroup();
        };
    }

    MapTile tile_;
    std::vector<Card> cards_;
    int page_ = 0;
    PopupBox box_;
    Shared<InfoPanel> panel_;
};

}  // namespace

Group create(int x, int y) {
    return display::make<WorldBuildingDialog>(globalGroup(), MapTile{x, y});
}

}  // namespace worldBuildingDialog
