/*
 * Presents the alliance shop and its storehouse as two tabs over one shared Storehouse. ShopTab
 * asks for the goods, and each reply rebuilds a TierList whose cells lead from a tap to a
 * confirmation and then to a purchase. A successful purchase is recorded in bought_ and the list
 * redrawn, without asking for the shop again. The scene itself creates the panel, chooses the
 * first tab and handles closing.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/allianceShop.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/shophouseParts.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/goodsIcon.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scene.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

namespace {

constexpr int shopTab = 1;
constexpr int storeTab = 2;
constexpr int shortColor = 9;
constexpr int metColor = 7;

using shophouse::addFooter;
using shophouse::nameOf;
using shophouse::Storehouse;
using shophouse::StoreTab;
using shophouse::TierList;

/// The items on sale, bought one unit at a time.
class ShopTab : public tabPanel::TabContent {
public:
    void build(std::shared_ptr<Storehouse> store) {
        store_ = std::move(store);
        imageMod::create(this, "icon", 1, "contribution", {60, 180});
        // Both balance labels stay blank until the first shop reply fills them.
        donate_ = uiMod::plainText(
            {.parent = this, .x = 85, .y = 180, .str = "", .size = 22, .color = 1, .anchor = Anchor::left});
        imageMod::create(this, "icon", 1, "drafts_player", {360, 180});
        bill_ = uiMod::plainText(
            {.parent = this, .x = 385, .y = 180, .str = "", .size = 22, .color = 1, .anchor = Anchor::left});
        addFooter(this, SCREEN_H - 50, "购买商品");
        ask();
    }

    // Coming back to the tab reloads the shop if the shared shopChanged flag is set; otherwise the
    // present list stays. The flag is cleared before the request, so a change flagged while the
    // reply is pending causes another reload next time.
    void preShowTab() override {
        if (!store_->shopChanged) return;
        store_->shopChanged = false;
        ask();
    }

private:
    void ask() {
        allianceShop::askShop(owned(this, [this](const ShopReply& reply) { show(reply); }));
    }

    // Each reply replaces the whole view: balances, list and the notice for an empty shop.
    void show(const ShopReply& reply) {
        donate_->setText(std::to_string(reply.Donate));
        bill_->setText(std::to_string(reply.Bill));
        display::remove(list_);
        display::remove(empty_);
        // Purchase marks belong to the list being replaced; the new reply decides what is on sale.
        bought_.clear();
        // The list runs from 220 to SCREEN_H - 80, which leaves room for the footer at SCREEN_H -
        // 50.
        list_ = display::make<TierList>(this, reply.ItemData, 3, false, 220.0, SCREEN_H - 300.0);
        if (list_->isEmpty()) {
            empty_ = gameUiMod::createNullViewTips(this, 6);
            // The empty list is never given a cell builder, as it has no section to open.
            return;
        }
        // Opens the highest stocked tier that the player's donation reaches. Tiers come in
        // ascending order, so the last match wins: with thresholds 0, 100 and 500 and a donation
        // of 150, tier 2 opens, or tier 1 if tier 2 has no items. Without a match all sections
        // start closed.
        std::optional<int> open;
        const auto tiers = allianceShop::thresholds();
        for (const auto& [tier, items] : list_->tiers()) {
            // Tiers count from 1 and the thresholds from 0, hence tier - 1; the size check comes
            // first, so a tier beyond the last threshold is skipped rather than read.
            if (tier <= static_cast<int>(tiers.size()) && tiers[static_cast<std::size_t>(tier - 1)] <= reply.Donate) {
                open = tier;
            }
        }
        list_->show([this](const Group& cell, const ShopItem& item) { addCell(cell, item); }, open);
    }

    // TierList calls this again at each layout for the open section, so a cell must be drawn
    // wholly from the item and bought_.
    void addCell(const Group& cell, const ShopItem& item) {
        const auto icon = goodsMod::addAwardCell({.parent = cell,
                                                  .y = -5,
                                                  .goods = {.Type = item.ItemType, .Id = item.ItemId},
                                                  .size = 90,
                                                  .count = goodsMod::CountBadge::none,
                                                  .name = nameOf(item),
                                                  .nameAt = {0, -55},
                                                  .nameSize = 20,
                                                  .nameColor = 1,
                                                  .nameAlign = Align::center})
                              .icon;
        imageMod::create(cell, "icon", 1, "drafts_player", {-20, 58});
        uiMod::plainText({.parent = cell,
                          .x = 2,
                          .y = 58,
                          .str = allianceShop::costBill(item),
                          .size = 20,
                          .color = 1,
                          .anchor = Anchor::left});
        if (bought_.contains(item.RackId.text())) imageMod::create(cell, "other", 1, "sold_out");
        // The item is captured by value, so the handler does not depend on the list's own storage.
        // A sold-out cell stays tappable, and tap answers it with a message.
        gameUiMod2::btnClick({.target = icon, .finishListener = [this, item] { tap(item); }, .musicType = 1});
    }

    /// A label, the currency's icon and "needed/held", the figure in palette 7 when it is met and 9 when not.
    static void addCondition(const Group& parent, double lineY, const char* label, const char* icon,
                             const Price& price) {
        const auto text = uiMod::plainText(
            {.parent = parent, .x = 110, .y = lineY, .str = label, .size = 22, .color = 10, .anchor = Anchor::left});
        // The icon follows the measured label: a label 180 wide starting at 110 puts the icon at
        // 308 and the figure at 328.
        const double iconX = text->x + text->width() + 18;
        imageMod::create(parent, "icon", 1, icon, {iconX, lineY});
        uiMod::plainText({.parent = parent,
                          .x = iconX + 20,
                          .y = lineY,
                          .str = fmt::format("{}/{}", price.amount, logicMod::heldOf(price)),
                          .size = 22,
                          .color = logicMod::canPay(price) ? metColor : shortColor,
                          .anchor = Anchor::left});
    }

    // Builds the item's description with its two requirements in a group without a parent; tap
    // inserts it into either the refusal popup or the purchase confirmation, so both show the same
    // details.
    Group details(const ShopItem& item) {
        const auto content = display::newGroup();
        // All the content hangs from this line, so moving it shifts the block as a whole.
        const double top = HALF_H - 140;
        goodsMod::addAwardCell({.parent = content,
                                .x = 140,
                                .y = top + 30,
                                .goods = {.Type = item.ItemType, .Id = item.ItemId},
                                .count = goodsMod::CountBadge::none,
                                .name = nameOf(item),
                                .nameAt = {80, -30},
                                .nameSize = 26,
                                .nameColor = 10,
                                .nameAnchor = Anchor::left});
        uiMod::plainText({.parent = content,
                          .x = 220,
                          .y = top + 36,
                          .str = goodsMod::getGoodsDesc({.Type = item.ItemType, .Id = item.ItemId}),
                          .size = 20,
                          .color = 10,
                          .anchor = Anchor::topLeft,
                          .width = 320});
        imageMod::create(content, "other", 1, "line_7", {HALF_W, top + 120});
        addCondition(content, top + 150, "条件 : 贡献值达到", "contribution", allianceShop::condition(item));
        addCondition(content, top + 185, "花费 : ", "drafts_player", allianceShop::price(item));
        return content;
    }

    // Checks in order: an item already bought gives a message, a shortage gives a popup with the
    // reason and no buy button, and the rest goes to the confirmation.
    void tap(const ShopItem& item) {
        if (bought_.contains(item.RackId.text())) return gameUiMod::showMsgPopup("已购买该商品");
        // The donation is a level to have reached, while the bills are the cost; they are tested
        // separately so that the popup can name either or both.
        const bool shortDonate = !logicMod::canPay(allianceShop::condition(item));
        const bool shortBills = !logicMod::canPay(allianceShop::price(item));
        if (shortDonate || shortBills) {
            const auto popup = gameUiMod::createPopupBoxBg({.height = 520, .titleText = "道具详情"});
            popup->insert(details(item));
            // The last choice needs no test: at least one shortage is certain here, so if it is
            // not the bills it is the donation.
            const char* reason = shortDonate && shortBills ? "个人银票不足 & 贡献值不足"
                                 : shortBills              ? "个人银票不足"
                                                           : "贡献值不足";
            uiMod::plainText({.parent = popup,
                              .x = HALF_W,
                              .y = HALF_H + 110,
                              .str = reason,
                              .size = 24,
                              .color = 8,
                              .align = Align::center});
            uiMod::plainText({.parent = popup,
                              .x = HALF_W,
                              .y = HALF_H + 145,
                              .str = "(可以在议事厅完成日常任务获得)",
                              .size = 20,
                              .color = 10,
                              .align = Align::center});
            return;
        }
        // Nothing is sent until the player confirms; the listener holds its own copy of the item.
        gameUiMod::showConfirmDialog({.title = "购买道具",
                                      .showG = details(item),
                                      .okText = "购   买",
                                      .height = 520,
                                      .okListener = owned(this, [this, item] { buy(item); })});
    }

    void buy(const ShopItem& item) {
        allianceShop::buy(
            item, owned(this, [this, item](const ShopBuyReply& reply) {
                // A refusal leaves the balance, the list and bought_ as they were, so the item is
                // not marked as sold out.
                if (!reply.ok()) return gameUiMod::showMsgPopup("商品已被别人买走");
                bill_->setText(std::to_string(reply.Bill));
                gameUiMod::showMsgPopup("购买成功");
                // Must come before the count and the redraw below, since both read bought_: the
                // count to leave this rack out, and addCell to put the sold-out mark on it.
                bought_.insert(item.RackId.text());
                // Computed with the same calls as in TierList::build, so it leads to the section
                // where the item was filed; at() throws for a tier the list does not hold.
                const int tier = allianceShop::tierOf(allianceShop::needDonate(item), allianceShop::thresholds());
                const auto& inTier = list_->tiers().at(tier);
                // Bought items stay in the section, so the remaining ones are counted anew: of 5
                // items with 2 bought, the header shows 3. Calling setCount then redraws the list
                // and keeps the open tier.
                const auto left = std::ranges::count_if(
                    inTier, [this](const ShopItem& each) { return !bought_.contains(each.RackId.text()); });
                list_->setCount(tier, static_cast<int>(left));
            }));
    }

    // Shared with the storehouse tab; this tab uses just its shopChanged flag.
    std::shared_ptr<Storehouse> store_;
    Text donate_;
    Text bill_;
    Shared<TierList> list_;
    Group empty_;
    /// The racks bought in this view, by their ids as text.
    std::set<std::string> bought_;
};

class ShophouseScene : public scenes::SceneWith<allianceScenes::TabParams> {
    void create() override {
        // One Storehouse goes to both tabs, which is how a change in one can be noticed by the
        // other.
        const auto store = std::make_shared<Storehouse>();
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"商   铺"}, {"仓   库"}},
                                                     .titleImg = "text_title_alliance_shop",
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                                     .titleBgPath = "assets/unpack/bg/scene_tab_top_1.jpg",
                                                     .closeListener = [] {
                                                         // Updates the map's top before the overlay starts
                                                         // its 300 ms slide down.
                                                         allianceMod::updateAllianceMapTop();
                                                         scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
                                                     }});
        panel->addTab<ShopTab>(shopTab, store);
        panel->addTab<StoreTab>(storeTab, store);
        // Any value other than storeTab opens the shop.
        panel->showTabContent(params.showTab == storeTab ? storeTab : shopTab);
        gameUiMod::createDialogLight(this, SCREEN_H - 100);
    }
};

const scenes::Entry<ShophouseScene> entry{allianceScenes::shophouse};

}  // namespace
