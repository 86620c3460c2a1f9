#include <fmt/format.h>

#include <map>
#include <set>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/allianceShop.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/headMod.h"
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
constexpr double headerHeight = 70;
constexpr double cellPitch = 150;
constexpr int shortColor = 9;
constexpr int metColor = 7;

/// What the storehouse tab and its board of racks share, and the shop reads.
struct Storehouse {
    int isManager = 0;
    std::vector<ShopItem> items;
    int capacity = 0;
    int onSale = 0;
    std::int64_t bills = 0;
    bool isLoaded = false;
    bool needsRebuild = false;
    bool shopChanged = false;
};

std::string nameOf(const ShopItem& item) {
    return goodsMod::getNewGoodsName({.Type = item.ItemType, .Id = item.ItemId});
}

/// Sections of items by tier, one open at a time, as a list that scrolls.
class TierList : public display::GroupObject {
public:
    using MakeCell = std::function<void(const Group& cell, const ShopItem& item)>;

    void build(std::vector<ShopItem> items, int perRow, bool compactHeader, double top, double height) {
        scroll_ = myWidget::customScrollView(
            {.parent = this, .left = 0, .top = top, .height = height, .horizontalScrollDisabled = true});
        perRow_ = perRow;
        compact_ = compactHeader;
        const auto tiers = allianceShop::thresholds();
        for (const auto& item : items)
            byTier_[allianceShop::tierOf(allianceShop::needDonate(item), tiers)].push_back(item);
        tiers_ = tiers;
    }

    bool isEmpty() const { return byTier_.empty(); }
    const std::map<int, std::vector<ShopItem>>& tiers() const { return byTier_; }

    void show(const MakeCell& makeCell, std::optional<int> openTier) {
        makeCell_ = makeCell;
        open_ = openTier;
        layout();
    }

    /// The header's count of a tier, which a purchase lowers.
    void setCount(int tier, int count) {
        counts_[tier] = count;
        layout();
    }

private:
    void layout() {
        scroll_->content()->removeChildren();
        double y = 0;
        for (const auto& [tier, items] : byTier_) {
            const auto header = scroll_->newRow({HALF_W, y + headerHeight / 2});
            imageMod::create(header, "box", 1, "box_alliance_shop_bg_2");
            const int count = counts_.contains(tier) ? counts_[tier] : static_cast<int>(items.size());
            uiMod::strokeText({.parent = header,
                               .x = -270,
                               .str = compact_ ? fmt::format("{}阶商品({})", tier, count)
                                               : fmt::format("{}阶商品 ( {} )", tier, count),
                               .size = 24,
                               .color1 = 2,
                               .color2 = 12,
                               .anchor = Anchor::left});
            imageMod::create(header, "icon", 1, "contribution", {120, 0});
            uiMod::plainText(
                {.parent = header, .x = 142, .str = nth(tiers_, tier), .size = 22, .color = 1, .anchor = Anchor::left});
            imageMod::create(header, "other", 1, "alliance_shop_arrow", {265, 0})->yScale = open_ == tier ? -1 : 1;
            gameUiMod2::btnClick({.target = header,
                                  .finishListener =
                                      [this, tier] {
                                          open_ = open_ == tier ? std::nullopt : std::optional(tier);
                                          layout();
                                      },
                                  .musicType = 1});
            y += headerHeight + 6;
            if (open_ != tier) continue;
            const double pitchX = SCREEN_W / (perRow_ + 0.5);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto cell = scroll_->newRow({pitchX * (0.75 + static_cast<double>(i % perRow_)),
                                                   y + cellPitch / 2 + (i / perRow_) * cellPitch});
                makeCell_(cell, items[i]);
            }
            y += ((items.size() + perRow_ - 1) / perRow_) * cellPitch;
        }
    }

    static std::int64_t nth(const std::vector<std::int64_t>& values, int index) {
        return index >= 1 && index <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index - 1)] : 0;
    }

    EffectScrollView scroll_;
    std::size_t perRow_ = 3;
    bool compact_ = false;
    std::vector<std::int64_t> tiers_;
    std::map<int, std::vector<ShopItem>> byTier_;
    std::map<int, int> counts_;
    std::optional<int> open_;
    MakeCell makeCell_;
};

void addFooter(const Group& parent, double y, const char* verb) {
    uiMod::plainText({.parent = parent,
                      .x = HALF_W,
                      .y = y,
                      .str = fmt::format("{}，{}%的银票会置入联盟", verb, allianceShop::sharePercent()),
                      .size = 20,
                      .color = 1,
                      .align = Align::center});
}

/// "已上架:" with the units on sale, over the seller's footer.
Text addRackFooter(const Group& parent) {
    addFooter(parent, SCREEN_H - 45, "卖出商品");
    return uiMod::plainText(
        {.parent = parent, .x = HALF_W, .y = SCREEN_H - 80, .str = "", .size = 22, .color = 1, .align = Align::center});
}

/// The items on sale, bought one unit at a time.
class ShopTab : public tabPanel::TabContent {
public:
    void build(std::shared_ptr<Storehouse> store) {
        store_ = std::move(store);
        imageMod::create(this, "icon", 1, "contribution", {60, 180});
        donate_ = uiMod::plainText(
            {.parent = this, .x = 85, .y = 180, .str = "", .size = 22, .color = 1, .anchor = Anchor::left});
        imageMod::create(this, "icon", 1, "drafts_player", {360, 180});
        bill_ = uiMod::plainText(
            {.parent = this, .x = 385, .y = 180, .str = "", .size = 22, .color = 1, .anchor = Anchor::left});
        addFooter(this, SCREEN_H - 50, "购买商品");
        ask();
    }

    void preShowTab() override {
        if (!store_->shopChanged) return;
        store_->shopChanged = false;
        ask();
    }

private:
    void ask() {
        allianceShop::askShop(owned(this, [this](const ShopReply& reply) { show(reply); }));
    }

    void show(const ShopReply& reply) {
        bills_ = reply.Bill;
        donate_value_ = reply.Donate;
        donate_->setText(std::to_string(reply.Donate));
        bill_->setText(std::to_string(reply.Bill));
        display::remove(list_);
        display::remove(empty_);
        bought_.clear();
        list_ = display::make<TierList>(this, reply.ItemData, 3, false, 220.0, SCREEN_H - 300.0);
        if (list_->isEmpty()) {
            empty_ = gameUiMod::createNullViewTips(this, 6);
            return;
        }
        std::optional<int> open;
        const auto tiers = allianceShop::thresholds();
        for (const auto& [tier, items] : list_->tiers()) {
            if (tier <= static_cast<int>(tiers.size()) && tiers[static_cast<std::size_t>(tier - 1)] <= reply.Donate) {
                open = tier;
            }
        }
        list_->show([this](const Group& cell, const ShopItem& item) { addCell(cell, item); }, open);
    }

    void addCell(const Group& cell, const ShopItem& item) {
        uiMod::plainText(
            {.parent = cell, .y = -60, .str = nameOf(item), .size = 20, .color = 1, .align = Align::center});
        const auto icon = headMod::newItemIcon(
            {.parent = cell, .y = -5, .itemType = item.ItemType, .itemId = item.ItemId, .width = 90, .height = 90});
        imageMod::create(cell, "icon", 1, "drafts_player", {-20, 58});
        uiMod::plainText({.parent = cell,
                          .x = 2,
                          .y = 58,
                          .str = allianceShop::costBill(item),
                          .size = 20,
                          .color = 1,
                          .anchor = Anchor::left});
        if (bought_.contains(item.RackId)) imageMod::create(cell, "other", 1, "sold_out");
        gameUiMod2::btnClick({.target = icon, .finishListener = [this, item] { tap(item); }, .musicType = 1});
    }

    Group details(const ShopItem& item) {
        const auto content = display::newGroup();
        const double top = HALF_H - 140;
        headMod::newItemIcon(
            {.parent = content, .x = 140, .y = top + 30, .itemType = item.ItemType, .itemId = item.ItemId});
        uiMod::plainText({.parent = content,
                          .x = 220,
                          .y = top,
                          .str = nameOf(item),
                          .size = 26,
                          .color = 10,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = content,
                          .x = 220,
                          .y = top + 36,
                          .str = goodsMod::getGoodsDesc({.Type = item.ItemType, .Id = item.ItemId}),
                          .size = 20,
                          .color = 10,
                          .anchor = Anchor::topLeft,
                          .width = 320});
        imageMod::create(content, "other", 1, "line_7", {HALF_W, top + 120});
        const auto needed = allianceShop::needDonate(item);
        const auto cost = allianceShop::costBill(item);
        uiMod::mulColorText({.parent = content,
                             .x = 110,
                             .y = top + 150,
                             .strs = {"条件 : 贡献值达到", fmt::format(" {}/{}", needed, donate_value_)},
                             .colors = {10, donate_value_ >= needed ? metColor : shortColor},
                             .size = 22});
        uiMod::mulColorText({.parent = content,
                             .x = 110,
                             .y = top + 185,
                             .strs = {"花费 : ", fmt::format("{}/{}", cost, bills_)},
                             .colors = {10, bills_ >= cost ? metColor : shortColor},
                             .size = 22});
        return content;
    }

    void tap(const ShopItem& item) {
        if (bought_.contains(item.RackId)) return gameUiMod::showMsgPopup("已购买该商品");
        const bool shortDonate = allianceShop::needDonate(item) > donate_value_;
        const bool shortBills = bills_ < allianceShop::costBill(item);
        if (shortDonate || shortBills) {
            const auto popup = gameUiMod::createPopupBoxBg({.height = 520, .titleText = "道具详情"});
            popup->insert(details(item));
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
        gameUiMod::showConfirmDialog({.title = "购买道具",
                                      .showG = details(item),
                                      .okText = "购   买",
                                      .height = 520,
                                      .okListener = owned(this, [this, item] { buy(item); })});
    }

    void buy(const ShopItem& item) {
        allianceShop::buy(item, owned(this, [this, item](const ShopBuyReply& reply) {
                              if (!reply.ok()) return gameUiMod::showMsgPopup("商品已被别人买走");
                              bills_ = reply.Bill;
                              bill_->setText(std::to_string(reply.Bill));
                              gameUiMod::showMsgPopup("购买成功");
                              bought_.insert(item.RackId);
                              const int tier =
                                  allianceShop::tierOf(allianceShop::needDonate(item), allianceShop::thresholds());
                              const auto& inTier = list_->tiers().at(tier);
                              const auto left = std::ranges::count_if(
                                  inTier, [this](const ShopItem& each) { return !bought_.contains(each.RackId); });
                              list_->setCount(tier, static_cast<int>(left));
                          }));
    }

    std::shared_ptr<Storehouse> store_;
    Text donate_;
    Text bill_;
    Shared<TierList> list_;
    Group empty_;
    std::int64_t bills_ = 0;
    std::int64_t donate_value_ = 0;
    std::set<std::string> bought_;
};

/// The board of the units on sale, from which managers take them off.
class OnSaleBoard : public allianceSlidePanel::PanelObject {
public:
    display::Callback<void()> onChanged{this};

    void build(std::shared_ptr<Storehouse> store) {
        store_ = std::move(store);
        PanelObject::build({.bgImgPath = "assets/unpack/bg/scene_bg_5.jpg",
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
        if (list->isEmpty()) {
            gameUiMod::createNullViewTips(this, 6);
            return;
        }
        list->show([this](const Group& cell, const ShopItem& item) { addCell(cell, item); },
                   list->tiers().begin()->first);
    }

    void addCell(const Group& cell, const ShopItem& item) {
        uiMod::plainText(
            {.parent = cell, .y = -62, .str = nameOf(item), .size = 20, .color = 1, .align = Align::center});
        const auto icon = headMod::newItemIcon({.parent = cell,
                                                .y = -10,
                                                .itemType = item.ItemType,
                                                .itemId = item.ItemId,
                                                .count = item.Count,
                                                .width = 86,
                                                .height = 86});
        const auto grey =
            myWidget::textButton({.parent = cell, .y = 52, .text = "下架", .size = 20, .scaleNum = 1, .isGray = true});
        if (store_->isManager == 0) return;
        grey->isVisible = false;
        const auto take = myWidget::textButton({.parent = cell, .y = 52, .text = "下架", .size = 20, .scaleNum = 1});
        take->onRelease = [this, item, icon, take, grey, cell] {
            allianceShop::takeOff(item, owned(this, [this, item, icon, take, grey, cell](const Reply& reply) {
                                      uiMod::setFillColor(icon);
                                      take->isVisible = false;
                                      --store_->onSale;
                                      refreshFooter();
                                      if (!reply.ok()) {
                                          grey->isVisible = true;
                                          return gameUiMod::showMsgPopup(nameOf(item) + "已被购买!");
                                      }
                                      backToStore(item);
                                      imageMod::create(cell, "other", 1, "sold_out");
                                      store_->needsRebuild = store_->shopChanged = true;
                                      gameUiMod::showMsgPopup(nameOf(item) + "已下架!");
                                  }));
        };
    }

    void backToStore(const ShopItem& item) {
        for (auto& kept : store_->items) {
            if (kept.ItemType == item.ItemType && kept.ItemId == item.ItemId) {
                kept.Count = kept.Count.value_or(0) + 1;
                return;
            }
        }
        store_->items.push_back({.ItemType = item.ItemType, .ItemId = item.ItemId, .Count = 1});
    }

    std::shared_ptr<Storehouse> store_;
    Text footer_;
};

/// The alliance's storehouse, from which managers put units on sale.
class StoreTab : public tabPanel::TabContent {
public:
    void build(std::shared_ptr<Storehouse> store) {
        store_ = std::move(store);
        *store_ = {};
        imageMod::create(this, "icon", 1, "drafts_player", {60, 180});
        bills_ = uiMod::plainText(
            {.parent = this, .x = 85, .y = 180, .str = "0", .size = 22, .color = 1, .anchor = Anchor::left});
        myWidget::textButton(
            {.parent = this, .x = 520, .y = 180, .text = "已上架", .size = 22, .scaleNum = 1.5, .onRelease = [this] {
                 openBoard();
             }});
        footer_ = addRackFooter(this);
        load();
    }

private:
    void refresh() {
        footer_->setText(fmt::format("已上架:{}/{}", store_->onSale, store_->capacity));
        bills_->setText(std::to_string(store_->bills));
    }

    void load() {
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
        refresh();
    }

    void rebuild() {
        display::remove(list_);
        display::remove(empty_);
        display::remove(popup_);
        store_->needsRebuild = false;
        refresh();
        list_ = display::make<TierList>(this, store_->items, 4, true, 220.0, SCREEN_H - 320.0);
        if (list_->isEmpty()) {
            empty_ = gameUiMod::createNullViewTips(this, 5);
            return;
        }
        list_->show([this](const Group& cell, const ShopItem& item) { addCell(cell, item); },
                    list_->tiers().begin()->first);
    }

    void addCell(const Group& cell, const ShopItem& item) {
        const auto icon = headMod::newItemIcon(
            {.parent = cell, .itemType = item.ItemType, .itemId = item.ItemId, .count = item.Count.value_or(0)});
        gameUiMod2::btnClick(
            {.target = icon, .finishListener = [this, item, cell] { openDetail(item, cell); }, .musicType = 1});
    }

    void openDetail(const ShopItem& item, const Group& cell) {
        display::remove(popup_);
        popup_ = display::newGroup(this, cell->localToContent() + Point{0, 190});
        popup_->swallowInput();
        uiMod::createRegularNinePatchImage(
            {.parent = popup_, .width = 420, .height = 190, .cornerWidth = 20, .cornerHeight = 20});
        imageMod::create(popup_, "other", 1, "arrow", {0, -105})->rotation = 90;
        uiMod::plainText({.parent = popup_,
                          .x = -190,
                          .y = -70,
                          .str = nameOf(item),
                          .size = 24,
                          .color = 2,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = popup_,
                          .x = -190,
                          .y = -40,
                          .str = goodsMod::getGoodsDesc({.Type = item.ItemType, .Id = item.ItemId}),
                          .size = 20,
                          .color = 1,
                          .anchor = Anchor::topLeft,
                          .width = 380});
        if (store_->isManager == 0) return;
        const bool isEmpty = item.Count.value_or(0) <= 0;
        myWidget::textButton({.parent = popup_,
                              .y = 60,
                              .text = "上架",
                              .size = 22,
                              .scaleNum = 1.5,
                              .isGray = isEmpty,
                              .onRelease = [this, item] { putOnSale(item); }});
    }

    void putOnSale(const ShopItem& item) {
        if (store_->onSale >= store_->capacity) return gameUiMod::showMsgPopup("货架已满!");
        allianceShop::putOnSale(item, owned(this, [this, item] {
                                    for (auto& kept : store_->items) {
                                        if (kept.ItemType == item.ItemType && kept.ItemId == item.ItemId) {
                                            kept.Count = std::max<std::int64_t>(kept.Count.value_or(0) - 1, 0);
                                        }
                                    }
                                    ++store_->onSale;
                                    store_->needsRebuild = store_->shopChanged = true;
                                    gameUiMod::showMsgPopup(nameOf(item) + "上架成功!");
                                    rebuild();
                                }));
    }

    void openBoard() {
        const auto board = display::make<OnSaleBoard>(globalGroup(), store_);
        board->onChanged = owned(this, [this] {
            refresh();
            if (store_->needsRebuild) load();
        });
    }

    std::shared_ptr<Storehouse> store_;
    Text bills_;
    Text footer_;
    Shared<TierList> list_;
    Group empty_;
    Group popup_;
};

class ShophouseScene : public scenes::SceneWith<allianceScenes::TabParams> {
    void create() override {
        const auto store = std::make_shared<Storehouse>();
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"商   铺"}, {"仓   库"}},
                                                     .titleImg = "text_title_alliance_shop",
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                                     .titleBgPath = "assets/unpack/bg/scene_tab_top_1.jpg",
                                                     .closeListener = [] {
                                                         allianceMod::updateAllianceMapTop();
                                                         scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
                                                     }});
        panel->addTab<ShopTab>(shopTab, store);
        panel->addTab<StoreTab>(storeTab, store);
        panel->showTabContent(params.showTab == storeTab ? storeTab : shopTab);
        gameUiMod::createDialogLight(this, SCREEN_H - 100);
    }
};

const scenes::Entry<ShophouseScene> entry{allianceScenes::shophouse};

}  // namespace
