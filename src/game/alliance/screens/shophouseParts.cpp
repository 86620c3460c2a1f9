/*
 * Draws shop items as collapsible sections, one per tier, and supplies the footers shown beneath
 * such lists. TierList sorts the items into tiers once in build, then redraws everything from its
 * stored state whenever show, a count change or a header tap calls layout. The caller supplies the
 * cell contents through MakeCell, so build must be followed by show before cells can be drawn.
 */
#include "game/alliance/screens/shophouseParts.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"

namespace shophouse {
namespace {

constexpr double headerHeight = 70;
constexpr double cellPitch = 150;

// Counts from 1 and gives 0 outside the range: for {100, 500}, index 2 gives 500 and index 3 gives
// 0.
std::int64_t nth(const std::vector<std::int64_t>& values, int index) {
    return index >= 1 && index <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index - 1)] : 0;
}

}  // namespace

std::string nameOf(const ShopItem& item) {
    return goodsMod::getNewGoodsName({.Type = item.ItemType, .Id = item.ItemId});
}

void TierList::build(std::vector<ShopItem> items, int perRow, bool compactHeader, double top, double height) {
    scroll_ = myWidget::customScrollView({.parent = this,
                                          .left = 0,
                                          .top = top,
                                          .height = height,
                                          .horizontalScrollDisabled = true,
                                          .listener = [this](const widget::ScrollEvent& event) {
                                              if (event.phase == TouchPhase::began) onTouchBegan();
                                          }});
    perRow_ = perRow;
    compact_ = compactHeader;
    const auto tiers = allianceShop::thresholds();
    // The map keeps tiers in ascending order and items in their incoming order; a tier without
    // items gets no section.
    for (const auto& item : items) byTier_[allianceShop::tierOf(allianceShop::needDonate(item), tiers)].push_back(item);
    tiers_ = tiers;
}

// Stores the builder before layout runs, since calling an empty std::function for an open section
// would throw.
void TierList::show(const MakeCell& makeCell, std::optional<int> openTier) {
    makeCell_ = makeCell;
    open_ = openTier;
    layout();
}

void TierList::setCount(int tier, int count) {
    counts_[tier] = count;
    layout();
}

// Matches by type and id in all tiers, so several entries of the same item all take the new count.
void TierList::replaceCount(const ShopItem& item) {
    for (auto& [tier, items] : byTier_) {
        for (auto& each : items) {
            if (each.ItemType == item.ItemType && each.ItemId == item.ItemId) each.Count = item.Count;
        }
    }
    layout();
}

void TierList::layout() {
    scroll_->content()->removeChildren();
    double y = 0;
    for (const auto& [tier, items] : byTier_) {
        const auto header = scroll_->newRow({HALF_W, y + headerHeight / 2});
        imageMod::create(header, "box", 1, "box_alliance_shop_bg_2");
        // A count from setCount overrides the number of items, though the items themselves stay in
        // the section.
        const int count = counts_.contains(tier) ? counts_[tier] : static_cast<int>(items.size());
        uiMod::strokeText(
            {.parent = header,
             .x = -270,
             .str = compact_ ? fmt::format("{}阶商品({})", tier, count) : fmt::format("{}阶商品 ( {} )", tier, count),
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
                                      // Tapping the open tier closes it; tapping another moves the
                                      // single open slot there.
                                      open_ = open_ == tier ? std::nullopt : std::optional(tier);
                                      layout();
                                  },
                              .musicType = 1});
        y += headerHeight + 6;
        if (open_ != tier) continue;
        // The extra half pitch becomes the side margins: with 3 per row the centres lie at 0.75,
        // 1.75 and 2.75 of 3.5 pitches, leaving a quarter pitch free on each side.
        const double pitchX = SCREEN_W / (perRow_ + 0.5);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // With 3 per row, item 4 falls in column 1 of row 1, at y + 75 + 150.
            const auto cell = scroll_->newRow(
                {pitchX * (0.75 + static_cast<double>(i % perRow_)), y + cellPitch / 2 + (i / perRow_) * cellPitch});
            makeCell_(cell, items[i]);
        }
        // Rounds up to whole rows: 7 items at 3 per row take 3 rows, or 450 points.
        y += ((items.size() + perRow_ - 1) / perRow_) * cellPitch;
    }
}

void addFooter(const Group& parent, double y, const char* verb) {
    uiMod::plainText({.parent = parent,
                      .x = HALF_W,
                      .y = y,
                      .str = fmt::format("{}{}%的银票会置入联盟", verb, allianceShop::sharePercent()),
                      .size = 20,
                      .color = 1,
                      .align = Align::center});
}

/// "已上架:" with the units on sale, over the seller's footer.
Text addRackFooter(const Group& parent) {
    addFooter(parent, SCREEN_H - 45, "卖出商品");
    // Returned empty for the caller to fill in.
    return uiMod::plainText(
        {.parent = parent, .x = HALF_W, .y = SCREEN_H - 80, .str = "", .size = 22, .color = 1, .align = Align::center});
}

}  // namespace shophouse
