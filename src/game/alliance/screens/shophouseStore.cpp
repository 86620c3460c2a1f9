// The storehouse tab of the alliance shophouse, and the board of the units on sale that it opens.
#include <fmt/format.h>

#include <algorithm>

#include "core/globals.h"
#include "game/alliance/screens/shophouseParts.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/goodsIcon.h"
#include "game/common/headMod.h"
#include "game/common/smallWidgets.h"
#include "game/rules/rounding.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace shophouse {
namespace {

/// The board of the units on sale, from which managers take them off.
class OnSaleBoard : public allianceSlidePanel::PanelObject {
public:
    // Runs through the panel's onClose, when the board starts to slide away. StoreTab assigns it
    // after the board is built; the handler given to PanelObject::build reads it at closing time,
    // so the late assignment still counts.
    display::Callback<void()> onChanged{this};

    // The board works on the tab's own Storehouse, not on a copy, so the counts changed here are
    // the ones the tab reads when the board closes.
    void build(std::shared_ptr<Storehouse> store) {
        store_ = std::move(store);
        PanelObject::build({.bgImgPath = "assets/unpack/bg/scene_bg_5.jpg",
                            .titleBgPath = "assets/unpack/bg/second_title_bg.jpg",
                            .titleImg = "text_title_on_shelves",
                            .onClose = [this] { onChanged(); }});
        footer_ = addRackFooter(this);
        refreshFooter();
        allianceShop::askOnSale(owned(this, [this](const OnSaleReply& reply) { show(reply.ItemData); }));
    }

private:
    void refreshFooter() { footer_->setText(fmt::format("已上架:{}/{}", store_->onSale, store_->capacity)); }

    void show(const std::vector<ShopItem>& items) {
        const auto list = display::make<TierList>(this, items, 3, true, 120.0, SCREEN_H - 240.0);
        // With no items there is no tier, and the tiers().begin()->first below would read past the
        // end, so the empty case shows a tip and leaves early.
        if (list->isEmpty()) {
            gameUiMod::createNullViewTips(this, 6);
            return;
        }
        list->show([this](const Group& cell, const ShopItem& item) { addCell(cell, item); },
                   list->tiers().begin()->first);
    }

    // A manager's cell holds two buttons in the same place: the live one, and a grey one hidden
    // until a take-off fails. Everyone else sees the grey one alone.
    void addCell(const Group& cell, const ShopItem& item) {
        const auto icon = goodsMod::addAwardCell(
                              {.parent = cell,
                               .y = -10,
                               .goods = {.Type = item.ItemType, .Id = item.ItemId, .Count = item.Count.value_or(0)},
                               .size = 86,
                               .count = item.Count ? goodsMod::CountBadge::always : goodsMod::CountBadge::none,
                               .name = nameOf(item),
                               .nameAt = {0, -52},
                               .nameSize = 20,
                               .nameColor = 1,
                               .nameAlign = Align::center})
                              .icon;
        const auto grey =
            myWidget::textButton({.parent = cell, .y = 52, .text = "下架", .size = 20, .scaleNum = 1, .isGray = true});
        if (store_->isManager == 0) return;
        grey->isVisible = false;
        const auto take = myWidget::textButton({.parent = cell, .y = 52, .text = "下架", .size = 20, .scaleNum = 1});
        // The item and the handles are captured by value, since the press and the reply come after
        // addCell has returned and its reference parameters are gone.
        take->onRelease = [this, item, icon, take, grey, cell] {
            allianceShop::takeOff(item, owned(this, [this, item, icon, take, grey, cell](const Reply& reply) {
                                      uiMod::setFillColor(icon);
                                      take->isVisible = false;
                                      // A failed reply is read as the unit having been bought, so
                                      // it leaves the rack on both outcomes: 3 on sale becomes 2
                                      // either way. That is why the count falls before the reply
                                      // is tested.
                                      --store_->onSale;
                                      refreshFooter();
                                      if (!reply.ok()) {
                                          // A bought unit does not return to stock, so the items
                                          // and needsRebuild stay as they were; the tab then has
                                          // just its labels to redraw.
                                          grey->isVisible = true;
                                          return gameUiMod::showMsgPopup(nameOf(item) + "已被购买!");
                                      }
                                      backToStore(item);
                                      imageMod::create(cell, "other", 1, "taken_off");
                                      // The tab's list is out of date from here on. The handler
                                      // set in openBoard finds the flag at closing and rebuilds
                                      // the list.
                                      store_->needsRebuild = store_->shopChanged = true;
                                      gameUiMod::showMsgPopup(nameOf(item) + "已下架!");
                                  }));
        };
    }

    // Reverses one putOnSale in memory, matching goods by type and id together. An entry that
    // putOnSale ran down to 0 is still in the list and is raised again; goods without an entry get
    // a new one with a count of 1.
    void backToStore(const ShopItem& item) {
        for (auto& kept : store_->items) {
            if (kept.ItemType == item.ItemType && kept.ItemId == item.ItemId) {
                kept.Count = logicMod::plusOne(kept.Count.value_or(std::int64_t{0}));
                return;
            }
        }
        store_->items.push_back({.ItemType = item.ItemType, .ItemId = item.ItemId, .Count = 1});
    }

    std::shared_ptr<Storehouse> store_;
    Text footer_;
};

}  // namespace

// The given Storehouse is cleared in place rather than replaced, so whoever shares the pointer
// goes on seeing the same object.
void StoreTab::build(std::shared_ptr<Storehouse> store) {
    store_ = std::move(store);
    *store_ = {};
    imageMod::create(this, "icon", 1, "drafts_player", {60, 180});
    bills_ = uiMod::plainText(
        {.parent = this, .x = 85, .y = 180, .str = "0", .size = 22, .color = 1, .anchor = Anchor::left});
    myWidget::textButton(
        {.parent = this, .x = 520, .y = 180, .text = "已上架", .size = 22, .scaleNum = 1.5, .onRelease = [this] {
             openBoard();
         }});
    // Both labels must exist before load(), which reaches refresh() on either of its paths.
    footer_ = addRackFooter(this);
    load();
}

void StoreTab::refresh() {
    footer_->setText(fmt::format("已上架:{}/{}", store_->onSale, store_->capacity));
    bills_->setText(std::to_string(store_->bills));
}

// Asks the server while the store is not loaded; after that it redraws from memory, where
// putOnSale and the board keep the numbers up to date.
void StoreTab::load() {
    if (store_->isLoaded) return rebuild();
    allianceShop::askStorehouse(owned(this, [this](const StorehouseReply& reply) {
        store_->isManager = reply.IsManager;
        store_->items = reply.ItemData;
        store_->capacity = allianceShop::rackCapacity(reply.ExtendRackCount);
        store_->onSale = reply.PutOnSaleNum;
        store_->bills = reply.Bill;
        store_->isLoaded = true;
        rebuild();
    }));
    // Shows the numbers the store holds now, without waiting for the reply, which refreshes them
    // again through rebuild().
    refresh();
}

void StoreTab::rebuild() {
    display::remove(list_);
    display::remove(empty_);
    // The popup is a child of the tab, not of the list, so it would outlive the list whose cell it
    // points at.
    display::remove(popup_);
    store_->needsRebuild = false;
    refresh();
    list_ = display::make<TierList>(this, store_->items, 4, true, 220.0, SCREEN_H - 320.0);
    if (list_->isEmpty()) {
        empty_ = gameUiMod::createNullViewTips(this, 5);
        return;
    }
    // The popup stands at a point fixed when it was opened and would not follow the list as it
    // scrolls, so a touch on the list closes it.
    list_->onTouchBegan = [this] { display::remove(popup_); };
    list_->show([this](const Group& cell, const ShopItem& item) { addCell(cell, item); },
                list_->tiers().begin()->first);
}

void StoreTab::addCell(const Group& cell, const ShopItem& item) {
    const auto icon = headMod::newItemIcon(
        {.parent = cell, .itemType = item.ItemType, .itemId = item.ItemId, .count = item.Count.value_or(0)});
    // The cell's position is taken at the tap, not when the cell is made, because scrolling may
    // have moved it in between.
    gameUiMod2::btnClick({.target = icon,
                          .finishListener = [this, item, cell] { openDetail(item, cell->localToContent()); },
                          .musicType = 1});
}

// Shows one item's details, replacing those already open. The popup's origin is the cell's
// position, so the frame, the arrow and the panel are all placed relative to the cell.
void StoreTab::openDetail(const ShopItem& item, Point cellOnScreen) {
    display::remove(popup_);
    popup_ = display::newGroup(this, contentToLocal(cellOnScreen));
    // The frame around the cell and the arrow from the panel below point at the item.
    uiMod::createRegularNinePatchImage({.parent = popup_,
                                        .imgPath = "assets/unpack/box/alliance_input.png",
                                        .width = 128,
                                        .height = 128,
                                        .cornerWidth = 12,
                                        .cornerHeight = 12})
        ->alpha = 0.5;
    // The panel keeps within the screen; its arrow stays under the cell.
    constexpr double panelHalfWidth = 210;
    // How far the panel moves sideways to keep 10 clear of either edge. A cell at x = 100 is
    // clamped to 220, so the shift is 120 and the panel spans 10 to 430; a cell well inside gives
    // 0. The clamp needs SCREEN_W to be at least 440.
    const double shift =
        std::clamp(cellOnScreen.x, panelHalfWidth + 10, SCREEN_W - panelHalfWidth - 10) - cellOnScreen.x;
    const auto panel = display::newGroup(popup_, {shift, 190});
    panel->swallowInput();
    uiMod::createRegularNinePatchImage(
        {.parent = panel, .width = 420, .height = 190, .cornerWidth = 20, .cornerHeight = 20});
    imageMod::create(popup_, "other", 1, "arrow", {0, 85})->rotation = 90;
    uiMod::plainText(
        {.parent = panel, .x = -190, .y = -70, .str = nameOf(item), .size = 24, .color = 11, .anchor = Anchor::left});
    uiMod::plainText({.parent = panel,
                      .x = -190,
                      .y = -40,
                      .str = goodsMod::getGoodsDesc({.Type = item.ItemType, .Id = item.ItemId}),
                      .size = 20,
                      .color = 10,
                      .anchor = Anchor::topLeft,
                      .width = 380});
    // Those who are not managers get the name and the description, without the button.
    if (store_->isManager == 0) return;
    const bool isEmpty = item.Count.value_or(0) <= 0;
    myWidget::textButton({.parent = panel,
                          .y = 60,
                          .text = "上架",
                          .size = 22,
                          .scaleNum = 1.5,
                          .isGray = isEmpty,
                          .onRelease = [this, item, cellOnScreen] { putOnSale(item, cellOnScreen); }});
}

// Checks the rack against the numbers in memory, so at 10 of 10 no request is sent. On success it
// moves one unit from stock to rack in memory instead of fetching the storehouse again.
void StoreTab::putOnSale(const ShopItem& item, Point cellOnScreen) {
    if (store_->onSale >= store_->capacity) return gameUiMod::showMsgPopup("货架已满!");
    allianceShop::putOnSale(item, owned(this, [this, item, cellOnScreen] {
                                // Starts as a copy of the item, so there is something to show even
                                // if no entry matches.
                                ShopItem left = item;
                                for (auto& kept : store_->items) {
                                    if (kept.ItemType == item.ItemType && kept.ItemId == item.ItemId) {
                                        // The entry stays at 0 instead of being erased: its cell
                                        // remains in the list, and backToStore can find it again.
                                        kept.Count = std::max<std::int64_t>(kept.Count.value_or(0) - 1, 0);
                                        left = kept;
                                    }
                                }
                                ++store_->onSale;
                                // The flag leaves the rebuild for later; rebuilding now would
                                // close the details and replace the list under the player's
                                // finger.
                                store_->needsRebuild = store_->shopChanged = true;
                                refresh();
                                // The cell shows the count left and its details stay open, "上架" grey at 0.
                                list_->replaceCount(left);
                                // Opens the details anew at the same cell with the lowered count,
                                // so that the button's state and the next press work from the new
                                // number.
                                openDetail(left, cellOnScreen);
                                gameUiMod::showMsgPopup(nameOf(item) + "上架成功!");
                            }));
}

void StoreTab::openBoard() {
    const auto board = display::make<OnSaleBoard>(globalGroup(), store_);
    // The labels are refreshed on every closing, because a unit found to be bought changes the
    // count without asking for a rebuild. load() then redraws from memory if the store was loaded.
    board->onChanged = owned(this, [this] {
        refresh();
        if (store_->needsRebuild) load();
    });
}

}  // namespace shophouse
