#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/alliance/model/allianceShop.h"
#include "platform/display.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/tabPanel.h"

/// The pieces that the alliance shophouse's two tabs share: the storehouse they read, the list of items by tier, and
/// the footers; and the storehouse tab itself.
namespace shophouse {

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

std::string nameOf(const ShopItem& item);

/// Sections of items by tier, one open at a time, as a list that scrolls.
class TierList : public display::GroupObject {
public:
    using MakeCell = std::function<void(const Group& cell, const ShopItem& item)>;

    void build(std::vector<ShopItem> items, int perRow, bool compactHeader, double top, double height);

    bool isEmpty() const { return byTier_.empty(); }
    const std::map<int, std::vector<ShopItem>>& tiers() const { return byTier_; }

    void show(const MakeCell& makeCell, std::optional<int> openTier);

    /// The header's count of a tier, which a purchase lowers.
    void setCount(int tier, int count);
    /// Draws the cells again with this item's new count; the sections stay as they are.
    void replaceCount(const ShopItem& item);
    /// Hears every touch that begins on the list.
    display::Callback<void()> onTouchBegan{this};

private:
    void layout();

    EffectScrollView scroll_;
    std::size_t perRow_ = 3;
    bool compact_ = false;
    std::vector<std::int64_t> tiers_;
    std::map<int, std::vector<ShopItem>> byTier_;
    std::map<int, int> counts_;
    std::optional<int> open_;
    MakeCell makeCell_;
};

/// The seller's footer: the part of the bills that goes to the alliance.
void addFooter(const Group& parent, double y, const char* verb);
/// "已上架:" with the units on sale, over the seller's footer.
Text addRackFooter(const Group& parent);

/// The alliance's storehouse, from which managers put units on sale.
class StoreTab : public tabPanel::TabContent {
public:
    void build(std::shared_ptr<Storehouse> store);

private:
    void refresh();
    void load();
    void rebuild();
    void addCell(const Group& cell, const ShopItem& item);
    void openDetail(const ShopItem& item, Point cellOnScreen);
    void putOnSale(const ShopItem& item, Point cellOnScreen);
    void openBoard();

    std::shared_ptr<Storehouse> store_;
    Text bills_;
    Text footer_;
    Shared<TierList> list_;
    Group empty_;
    Group popup_;
};

}  // namespace shophouse
