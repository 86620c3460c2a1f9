/*
 * Slides up a panel with the VIP items of one kind, which can be used or, when none is held,
 * bought and used in one go. A card's button either sends the request at once or opens a box from
 * confirmPurchase() or confirmBatch(). Each of these ways ends in the card's onUsed, which calls
 * refresh() to update the standing, the ingots and the cards. Held counts are looked up anew for
 * each refresh, while items_ is loaded once and after that can only shrink.
 */
#include "game/shop/screens/vipItemDialog.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/itemRequests.h"
#include "game/shop/model/vipMod.h"
#include "game/shop/screens/goodsTabs.h"
#include "game/shop/screens/vipParts.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace vipItemDialog {
namespace {

using vipMod::VipItem;
using OnUsed = std::function<void()>;

constexpr Millis slideTime = 300ms;
constexpr double listTop = 226;
constexpr double descriptionWidth = 300;

// Looks the count up at each call, so cards and boxes show the present stock. An item without an
// entry counts as 0.
Award heldGoods(const VipItem& item) {
    const auto entry = logicMod::getItemInfo(item.ItemType, item.ItemId);
    return {item.ItemType, item.ItemId, entry ? entry->Count : 0};
}

/// A box that stays until the use has succeeded. `onConfirm` gets what to call then.
void addAnswers(const PopupBox& box, const char* question, OnUsed onUsed,
                std::function<void(const itemRequests::OnUsed&)> onConfirm) {
    // Serves as the reply handler of both boxes. It refreshes the panel through onUsed and then
    // takes the box away; the content of the reply is not needed.
    const auto finish = [box, onUsed](const ItemUseReply&) {
        onUsed();
        box->removeGroup();
    };
    dialogParts::addCaption(box, {HALF_W, 650}, question);
    dialogParts::addButtonPair({.parent = box,
                                .y = 745,
                                .onLeft = [box] { box->removeGroup(); },
                                .onConfirm = [onConfirm, finish] { onConfirm(finish); }});
}

PopupBox openConfirmation(const char* title, const VipItem& item) {
    // The box goes into the global group after the panel did, so it lies over the panel and is not
    // one of its children.
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 520, .titleText = title});
    goodsTabs::addGoodsHeading(box, 435, heldGoods(item));
    return box;
}

void confirmPurchase(const VipItem& item, OnUsed onUsed) {
    const auto box = openConfirmation("购买并使用", item);
    // The cost line decides this when the box opens. If ingots are short, confirming shows a
    // message, sends nothing and leaves the box open.
    const bool isShort = display::make<goodsTabs::CostLine>(box, 565, item.Price)->isShort();
    addAnswers(box, "是否购买并使用？", std::move(onUsed), [item, isShort](const itemRequests::OnUsed& finish) {
        if (isShort) return gameUiMod::showMsgPopup("元宝不足");
        itemRequests::buyAndUse(item.ItemType, item.ItemId, finish);
    });
}

void confirmBatch(const VipItem& item, OnUsed onUsed) {
    const auto box = openConfirmation("批量使用", item);
    // Taken once for the box, as both the slider's maximum and the second number of the label: 2
    // chosen out of 5 reads 2/5. addCard() opens this box only for more than one.
    const std::int64_t held = heldGoods(item).Count;
    const auto label = dialogParts::addSliderLabel(box, 535);
    const auto showChoice = [label, held](std::int64_t number) { label->setText(fmt::format("{}/{}", number, held)); };
    const auto slider =
        gameUiMod::createMySlider({.parent = box, .x = HALF_W, .y = 582, .maxValue = held, .updateUi = showChoice});
    // Reads the slider when the player confirms, not when the box is built.
    addAnswers(box, "是否使用？", std::move(onUsed), [item, slider](const itemRequests::OnUsed& finish) {
        itemRequests::use(item.ItemType, item.ItemId, slider->getValue(), finish);
    });
}

class ItemPanel : public display::GroupObject {
public:
    void build(const Options& options) {
        kind_ = options.nVipType;
        onClosing_ = options.onClosing;
        items_ = kind_ == Kind::points ? vipMod::getVipExpItemList() : vipMod::getVipActivityItemList();

        // Added first, so it lies behind the panel's own controls and keeps touches from what is
        // underneath.
        uiMod::createTouchBlocker(this);
        const auto board = gameUiMod::createBoardBg({.parent = this,
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_0.jpg",
                                                     .titleBgPath = "assets/unpack/bg/scene_tab_top_0.jpg",
                                                     .closeListener = [this] { close(); }});
        imageMod::create(board->topBgGroup, "text", 1, options.titleName, {HALF_W, 27});
        addTopPart();
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = SCREEN_H - listTop - 18,
                                       .horizontalScrollDisabled = true});
        // Needs standing_, ingots_ and list_, so it follows the creation of all three.
        refresh();
        // Starts below the screen and moves to the place the panel has now, the reverse of
        // close().
        tween::from(this, {.time = slideTime, .y = SCREEN_H});
    }

private:
    void addTopPart() {
        display::newImage(this, "assets/unpack/bg/vip_item_top.jpg", {HALF_W, 138});
        // Only one of bar and clock is set: points are shown on a bar, activation by a clock. The
        // other stays unset.
        vipParts::Standing::Layout layout{.mark = {140, 112}};
        if (kind_ == Kind::points) {
            layout.bar = Point{440, 122};
        } else {
            layout.clock = Point{440, 138};
        }
        standing_ = display::make<vipParts::Standing>(this, layout);
        dialogParts::addIngot(this, {95, 170});
        ingots_ = uiMod::strokeText(
            {.parent = this, .x = 120, .y = 170, .size = 24, .color1 = 1, .color2 = 12, .anchor = Anchor::left});
    }

    void refresh() {
        standing_->refresh();
        ingots_->setText(runtime::data::Role.GameGold);
        updateItemList();
    }

    void updateItemList() {
        // Drops what is neither held nor on sale. An item whose last piece was just used vanishes
        // here for as long as the panel is open, unless it can be bought again.
        std::erase_if(items_, [](const VipItem& item) {
            return heldGoods(item).Count <= 0 && !goodsMod::judgeBuyStatus(item.ItemType, item.ItemId);
        });
        // All cards are made anew, because a changed count can alter a card's button as well as
        // its number.
        list_->content()->removeChildren();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            addCard(display::newGroup(list_->content(), {HALF_W, (i + 0.5) * goodsTabs::rowPitch}), items_[i]);
        }
    }

    void addCard(const Group& card, const VipItem& item) {
        const Award held = heldGoods(item);
        // The reply may come after the panel has been closed, so the callback is tied to the panel
        // by owned().
        const OnUsed onUsed = owned(this, [this] {
            refresh();
            gameUiMod::showMsgPopup("使用成功！");
        });
        goodsTabs::addGoodsRow(card, held, descriptionWidth);
        // With none held and a price set, the card offers to buy and use. With none held and no
        // price, it goes on to the grey use button at the end.
        if (held.Count <= 0 && item.Price > 0) {
            goodsTabs::addPrice(card, -36, item.Price);
            goodsTabs::addRowButton(card, 22, "购买使用", [item, onUsed] { confirmPurchase(item, onUsed); });
            return;
        }
        // The number is asked only for points items of which more than one is held. A single one,
        // or an activation item in any number, is used one at a time with no question.
        const auto use = [item, onUsed, isBatch = kind_ == Kind::points && held.Count > 1] {
            if (isBatch) return confirmBatch(item, onUsed);
            itemRequests::use(item.ItemType, item.ItemId, 1, [onUsed](const ItemUseReply&) { onUsed(); });
        };
        goodsTabs::addRowButton(card, 0, "使   用", use, /*isGray=*/held.Count <= 0);
    }

    void close() {
        // Called before the slide starts, so the screen underneath is already up to date when it
        // comes into view.
        onClosing_();
        tween::to(this, {.time = slideTime, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    Kind kind_{};
    display::Callback<void()> onClosing_{this};
    // Filled in build() according to the kind and thinned out by updateItemList().
    std::vector<VipItem> items_;
    Shared<vipParts::Standing> standing_;
    StrokeText ingots_;
    widget::ScrollView list_;
};

}  // namespace

Group new_view(const Options& options) {
    return display::make<ItemPanel>(globalGroup(), options);
}

}  // namespace vipItemDialog
