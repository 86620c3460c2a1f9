/*
 * Sets the amount of a resource that is needed against the amount held, above a scrolling list of
 * items that yield it. Pressing a row leads to a use at once or to the use box, and both report
 * back through callbacks that renew the row's count and the amount held. The need stays fixed
 * while the box is open; only its colour changes.
 */
#include "game/common/resourceBox.h"

#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/valueItemViews.h"
#include "game/rules/numberText.h"
#include "game/rules/runtimeLookups.h"
#include "platform/scrollView.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"

namespace gameUiMod2 {
namespace {

using namespace dialogParts;

constexpr double listWidth = 520;
constexpr double rowHeight = 120;

class ResourceBox : public display::GroupObject {
public:
    void build(int resource, std::int64_t need, const std::function<void()>& update) {
        resource_ = resource;
        need_ = static_cast<double>(need);
        const auto name = valueItems::resourceName(resource);
        gameUiMod::createPopupBoxBg(
            {.parent = this, .height = 823, .titleText = "获取" + name, .closeListener = update});

        headMod::newNamedIcon({.parent = this, .x = 130, .y = 245, .icontype = "resource", .itemId = resource});
        // Made without a position, because `lineUp` places it after its caption, whose width
        // varies with the resource's name.
        needLabel_ = addLabel(this, {}, logicMod::transNumToLong(need_));
        lineUp({addLabel(this, {}, "需求" + name + " : "), needLabel_}, {205, 222});
        currentLabel_ = addLabel(this, {205, 268}, "");
        updateNum();
        addDivider(this, {HALF_W, 318});
        addList();
    }

private:
    /// `extra` previews a use that has not happened yet.
    void updateNum(double extra = 0) {
        // `extra` goes into the shown amount and is not stored, so the next call without it drops
        // the preview. With a need of 5000 and 4200 held, a preview of 800 gives 5000, which
        // counts as enough because the test below is strictly less.
        const double current = nth(logicMod::getResValue(), resource_) + extra;
        currentLabel_->setText("当前" + valueItems::resourceName(resource_) + " : " +
                               logicMod::transNumToLong(current));
        uiMod::setNewFontColorId(needLabel_, current < need_ ? shortColor : enoughColor);
    }

    void addList() {
        constexpr double listY = 643;
        uiMod::createRegularNinePatchImage(
            {.parent = this, .x = HALF_W, .y = listY, .width = listWidth + 16, .height = 620});
        const auto list = widget::newScrollView({.parent = this,
                                                 .x = HALF_W,
                                                 .y = listY,
                                                 .width = listWidth,
                                                 .height = 604,
                                                 .horizontalScrollDisabled = true});
        // Rows are placed by their centres: the first at 60, the second at 180, with a divider at
        // 120. The check on `top` leaves out a divider above the first row.
        double top = 0;
        for (const auto& item : valueItems::listed(resource_)) {
            if (top > 0) addDivider(list->content(), {listWidth / 2, top});
            const auto row = display::make<valueItems::RowObject>(
                list->content(), item, Point{listWidth / 2, top + rowHeight / 2}, listWidth - 10, 200);
            row->onPress = [this, item, row](bool isPurchase) { press(item, row, isPurchase); };
            top += rowHeight;
        }
    }

    void press(const ItemRow& item, const Shared<valueItems::RowObject>& row, bool isPurchase) {
        const auto showUse = owned(this, [this, row](std::int64_t count) {
            row->updateStatus(count);
            updateNum();
        });
        // With a single item there is no count to choose, so it is used without the box; a
        // purchase goes through the box whatever is owned.
        if (!isPurchase && valueItems::ownedCount(item) == 1) return valueItems::use(item, 1, showUse);
        // Closing the box refreshes without an extra, which takes back a preview that was not
        // carried out.
        valueItems::showUseBox({.item = item,
                                .isPurchase = isPurchase,
                                .isOverBox = true,
                                .onPreview = owned(this, [this](double amount) { updateNum(amount); }),
                                .onUsed = showUse,
                                .closeListener = owned(this, [this] { updateNum(); })});
    }

    int resource_ = 0;
    double need_ = 0;
    Text needLabel_;
    Text currentLabel_;
};

}  // namespace

void getResourceBox(int resource, std::int64_t need, std::function<void()> update) {
    display::make<ResourceBox>(globalGroup(), resource, need, update);
}

}  // namespace gameUiMod2
