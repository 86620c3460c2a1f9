/*
 * Lets the player spend a bag item on one march, either to recall it or to speed it up. A `Kind`
 * record holds what differs between the two forms, and `open` uses it to choose between the dialog
 * and a tip for an empty bag. Inside the dialog each press looks the march up again by its fight
 * id, sends the request to the matching module and, once that succeeds, lowers the item count,
 * rebuilds the rows and closes the box.
 */
#include "game/common/speedUpCallBackDialog.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/smallWidgets.h"
#include "game/hud/model/ownMarches.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/speedMod.h"
#include "game/shop/model/goodsMod.h"
#include "platform/timer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace speedUpCallBackDialog {
namespace {

constexpr int recallTokenId = 5;
constexpr double rowStep = 185;

// `findItems` is a function and not a stored list, so every rebuild shows the bag as it is at that
// moment.
struct Kind {
    const char* title;
    double height;
    double firstRowY;
    Rows<BagEntry> (*findItems)();
    int emptyTip;
    const char* usedUpText;
    bool isLined;  ///< A line lies beneath the first row.
};

// Wraps the single lookup as a list of one row or none, which lets the dialog treat both kinds
// alike.
Rows<BagEntry> findRecallToken() {
    const auto token = logicMod::getItemInfo(enums::goodsType::SPECIAL_ITEM, recallTokenId);
    return token ? Rows<BagEntry>{token} : Rows<BagEntry>{};
}

Rows<BagEntry> findSpeedItems() {
    return speedMod::filtrateSpeedItems(speedMod::Kind::march);
}

// The recall form has one row, in the middle. The speed-up form starts half a step higher, so two
// rows lie 92.5 above and below the middle and the divider falls exactly on `HALF_H`.
constexpr Kind recall{"召回", 330, HALF_H, findRecallToken, 15, "当前没有召回令!", false};
constexpr Kind speedUp{"加速", 430, HALF_H - rowStep / 2, findSpeedItems, 14, "当前没有加速道具!", true};

void showEmptyTip(int tipNumber) {
    const auto tip = display::newGroup(globalGroup());
    // The removal waits for a timer so that the group is not destroyed while its own mask is still
    // handling the release.
    const auto close = [tip] { timer::after(tip, 1ms, [tip] { tip->removeSelf(); }); };
    uiMod::createMaskLayer({.parent = tip, .alpha = 0.5, .onRelease = close});
    gameUiMod::createNullViewTips(tip, tipNumber);
}

class MarchItemDialog : public display::GroupObject {
public:
    void build(const Kind& kind, WireId fightId) {
        kind_ = kind;
        fightId_ = std::move(fightId);
        box_ = gameUiMod::createPopupBoxBg({.parent = this, .height = kind.height, .titleText = kind.title});
        rows_ = display::newGroup(box_);
        // Needs `kind_`, `box_` and `rows_` to be set, so it comes last.
        updateDialog();
    }

private:
    // Rebuilds all rows from scratch. The caption for an empty bag appears when the last fitting
    // item has been used, since `open` does not create the dialog without items.
    void updateDialog() {
        rows_->removeChildren();
        const auto items = kind_.findItems();
        if (items.empty()) dialogParts::addCaption(rows_, SCREEN_CENTER, kind_.usedUpText);
        if (kind_.isLined && !items.empty())
            dialogParts::addDivider(rows_, {HALF_W, kind_.firstRowY + rowStep / 2}, 520);
        double rowY = kind_.firstRowY;
        for (const auto& item : items) {
            addRow(display::newGroup(rows_, {0, rowY}), item);
            rowY += rowStep;
        }
    }

    void addRow(const Group& row, const Row<BagEntry>& item) {
        constexpr double textLeft = 215;
        const ItemRow design = goodsMod::getItemCfg(item->ItemType, item->ItemId);
        goodsMod::getGoodsIcon(row, goodsMod::toAward(*item), 130, 130)->setPosition(130, 0);
        dialogParts::addLabel(row, {textLeft, -50}, design.ItemName, 26, dialogParts::headingColor);
        uiMod::plainText({.parent = row,
                          .x = textLeft,
                          .y = -28,
                          .str = design.Comment,
                          .color = dialogParts::bodyColor,
                          .anchor = Anchor::topLeft,
                          .width = 340});
        // The handler copies `item`: the list it comes from is local to `updateDialog` and gone by
        // the time of a press.
        myWidget::textButton(
            {.parent = row, .x = 500, .y = 46, .text = "使   用", .scaleNum = 2, .onRelease = [this, item] {
                 use(item);
             }});
    }

    // The march may have arrived or vanished while the dialog was open, so its record is fetched
    // at each press and not kept from the start.
    void use(const Row<BagEntry>& item) {
        const auto march = logicMod::getFightRecordData(fightId_);
        if (!march || march->Status == enums::fightStatus::COLLECT) return refuse("部队已到达目标!");

        // The rows hang below the box, so they are updated before the box is removed. `owned` ties
        // the closure to this dialog, as it is handed to a request's listener.
        const std::function<void()> finish = owned(this, [this] {
            updateDialog();
            box_->removeGroup();
        });
        // Runs as the request's listener, so a press alone costs no item. The new number is stored
        // before `finish`, whose rebuild reads the bag: a count of 3 is shown as 2.
        const auto onUsed = [item, finish] {
            goodsMod::updateItemNum(item->ItemType, item->ItemId, item->Count - 1);
            const ItemRow design = goodsMod::getItemCfg(item->ItemType, item->ItemId);
            gameUiMod::showMsgPopup(fmt::format("使用{}成功!", design.ItemName));
            finish();
        };
        // The item's type decides the request, not the dialog's kind. Anything that is not a speed
        // item is treated as a recall, which has a further condition on the march's status.
        if (item->ItemType == enums::goodsType::SPEED_ITEM) {
            return speedMod::march_speed({.itemId = item->ItemId, .fightId = fightId_, .listener = onUsed});
        }
        if (!ownMarches::canCallBack(march->Status)) return refuse("部队不在出战状态!");
        ownMarches::callBack(march, onUsed);
    }

    // Closes the dialog as well, because the march's state rules out this use.
    void refuse(const char* reason) {
        gameUiMod::showMsgPopup(reason);
        box_->removeGroup();
    }

    Kind kind_{};
    WireId fightId_;
    PopupBox box_;
    Group rows_;
};

// Without items only the tip's number goes into the timer, and the tip opens after the current
// event has been handled.
void open(const Kind& kind, const WireId& fightId) {
    if (kind.findItems().empty()) {
        timer::after(globalGroup(), 1ms, [tip = kind.emptyTip] { showEmptyTip(tip); });
    } else {
        display::make<MarchItemDialog>(globalGroup(), kind, fightId);
    }
}

}  // namespace

void newBuyCallBackDialog(const WireId& fightId) {
    open(recall, fightId);
}

void newBuySpeedUpDialog(const WireId& fightId) {
    open(speedUp, fightId);
}

}  // namespace speedUpCallBackDialog
