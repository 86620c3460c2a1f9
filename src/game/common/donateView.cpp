/*
 * Opens one of three dialogs for a donation task, picked by the ST number in the row's condition:
 * a set of resources, one item, or guards chosen with sliders. The arguments are packed into a
 * Donation, which the button callbacks copy because they run long after donateView has returned.
 * On release a dialog checks the holdings or the choice first, and a refusal leaves it open with a
 * message. What passes goes through Donation::send, whose callback deducts the goods locally,
 * shows the thanks, removes the box and then runs the caller's listener.
 */
#include "game/common/donateView.h"

#include <fmt/format.h>

#include "core/common/numbers.h"
#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/discipleInfoDialog.h"
#include "game/common/headMod.h"
#include "game/rules/prices.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/rules/troopCounts.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/tasks/model/taskMod.h"
#include "platform/scrollView.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace gameUiMod {
namespace {

using namespace dialogParts;

constexpr double goodsY = 475;

// The numbers match Condition.ST in the task table, because donateView casts that value straight
// to this type. Renumbering an entry would open the wrong dialog.
enum class DonationKind { resources = 1, guards = 2, item = 3 };

struct Donation {
    enums::taskBusinessType business{};
    std::string taskId;
    Ref<const TaskRow> row;
    // May be empty; send tests it before the call.
    std::function<void()> onDonated;

    /// `takeGoods` mirrors what the server has taken.
    void send(const PopupBox& box, const std::map<int, std::int64_t>& guards, const char* thanks,
              std::function<void()> takeGoods) const {
        // onDonated is copied into the callback because the Donation may be gone by the time it
        // runs. The goods are taken first, so the listener already finds the reduced counts. Until
        // the callback runs, the box stays open and nothing is deducted here.
        taskMod::donate(business, taskId, guards, [box, thanks, takeGoods, onDonated = onDonated] {
            takeGoods();
            showMsgPopup(thanks);
            box->removeGroup();
            if (onDonated) onDonated();
        });
    }
};

// Builds the frame that the resource and item dialogs share. A row without a name gets a general
// title. The button is left to the caller, since its callback needs the box that is returned here.
PopupBox createGoodsBox(const Donation& donation, const std::string& question) {
    const auto& name = donation.row->Name;
    const auto box = createPopupBoxBg({.parent = globalGroup(), .titleText = name.empty() ? "捐赠" : name});
    addDivider(box, {HALF_W, 558});
    addCaption(box, {HALF_W, 603}, question);
    return box;
}

void addDonateButton(const Group& box, std::function<void()> onRelease) {
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = 690,
                          .text = "捐  赠",
                          .isInk = myWidget::Backing::ink,
                          .onRelease = onRelease});
}

// The icon must be a child of `box`, since its bounds in its parent serve as coordinates for the
// text. The colour tells whether the price can be paid at this moment; it is chosen once and does
// not follow later changes.
void addNeedBadge(const Group& box, const Object& icon, const Price& price) {
    const Bounds bounds = icon->boundsInParent();
    uiMod::strokeText({.parent = box,
                       .x = bounds.xMax - 9,
                       .y = bounds.yMax - 7,
                       .str = price.amount,
                       .color1 = logicMod::canPay(price) ? 6 : 8,
                       .color2 = 12,
                       .anchor = Anchor::bottomRight});
}

void donateResourceView(const Donation& donation) {
    const auto resources = donation.row->Condition.donatedTypes();
    const auto amounts = donation.row->Condition.donatedAmounts();
    const auto box = createGoodsBox(donation, "是否捐赠资源？");

    // Indexed by resource number less one, so 500 of resource 3 is stored in need[2]. Resources
    // that the task does not ask for stay at 0.
    ResVector need{};
    for (int place = 1; place <= std::ssize(resources); ++place) {
        const int resource = nth(resources, place);
        if (resource >= 1 && resource <= std::ssize(need)) need.at(resource - 1) = nth(amounts, place);
        // Icons stand 110 apart and are centred as a group: three of them sit at -110, 0 and 110
        // from the middle, two at -55 and 55.
        const auto icon = headMod::newNamedIcon({.parent = box,
                                                 .x = HALF_W + 110 * (place - (std::ssize(resources) + 1) / 2.),
                                                 .y = goodsY,
                                                 .icontype = "resource",
                                                 .itemId = resource});
        addNeedBadge(box, icon, Price::resource(resource, nth(amounts, place)));
    }
    addDonateButton(box, [donation, box, need] {
        // Asked again on release, because the stock may have changed since the badges were
        // coloured.
        if (!logicMod::holdsAll(need)) return showMsgPopup("资源不足");
        donation.send(box, {}, "捐赠成功", [need] { rtUtils::role::reduceAllResNum(need); });
    });
}

void donatePropView(const Donation& donation) {
    const auto& condition = donation.row->Condition;
    // The same award supplies the question, the icon, the price and the later deduction, so these
    // agree on type, id and count. A condition without an item type or id falls back to a zero
    // type and id 0.
    const Award item{.Type = condition.ItemType.value_or(enums::goodsType{}),
                     .Id = condition.ItemId.value_or(0),
                     .Count = condition.Num.asInt64()};
    const auto price = Price::goods(item.Type, item.Id, item.Count);
    const auto box = createGoodsBox(donation, "是否捐赠" + goodsMod::getNewGoodsName(item) + "？");

    const auto icon =
        headMod::newItemIcon({.parent = box, .x = HALF_W, .y = goodsY, .itemType = item.Type, .itemId = item.Id});
    addNeedBadge(box, icon, price);
    addDonateButton(box, [donation, box, item, price] {
        if (!logicMod::canPay(price)) return showMsgPopup("道具不足");
        donation.send(box, {}, "捐赠成功", [item] { goodsMod::reduceItem(item.Type, item.Id, item.Count); });
    });
}

// Lets the player spread the wanted number of guards over the types owned, with a slider for each.
// The sliders themselves hold the choice; the total, the row labels and the caps are derived from
// them in update. wanted_ has to be set before the first update, which build ensures by reading it
// first.
class DonateDiscipleView : public display::GroupObject {
public:
    void build(const Donation& donation) {
        const auto& condition = donation.row->Condition;
        wanted_ = condition.Num.asInt64();
        box_ = createPopupBoxBg({.parent = this, .y = 590, .height = 860, .titleText = donation.row->Name});
        addCaption(this, {HALF_W, 208}, fmt::format("挑选{}个{}级以上侍卫", wanted_, condition.DiscipleLv), 26,
                   headingColor);
        uiMod::anchored(addCaption(this, {HALF_W + 15, 250}, "已选侍卫: ", 24), Anchor::right);
        totalLabel_ = addLabel(this, {HALF_W + 15, 250}, "", 24, enoughColor);
        addDivider(this, {HALF_W, 282});

        const auto list = widget::newScrollView(
            {.parent = this, .left = 0, .top = 295, .height = 600, .horizontalScrollDisabled = true});
        // A type is listed when its design is found, its unlock level reaches the wanted level and
        // at least one guard is owned. With a wanted level of 5, a type unlocked at 5 is listed
        // and one unlocked at 4 is not.
        for (const auto& troop : runtime::data::TbDisciple) {
            const auto design = logicMod::getDiscipleCfg(troop->DiscipleType);
            if (design && design->UnlockLevel >= condition.DiscipleLv && troop->Count > 0) {
                createItemDisciple(list->content(), *design, troop->Count);
            }
        }
        // Runs once all rows exist, to fill the empty labels and set the first caps.
        update();
        // `donation` is copied into the confirm callback, since the reference given to build need
        // not live that long.
        addButtonPair({.parent = this,
                       .y = 950,
                       .leftText = "重   置",
                       .onLeft = [this] { reset(); },
                       .onConfirm = [this, donation] { confirm(donation); }});
    }

private:
    struct GuardRow {
        int discipleType = 0;
        // The number owned when the dialog was built, shown after the slash in the row's label.
        std::int64_t leisureCount = 0;
        Text label;
        Slider slider;
    };

    void createItemDisciple(const Group& list, const DiscipleRow& design, std::int64_t owned) {
        constexpr double rowHeight = 142;
        const int type = design.DiscipleType;
        // The number of rows so far gives the place, so the centres fall at 71, 213, 355 and so
        // on. This relies on the new row being added to rows_ only at the end.
        const auto row = display::newGroup(list, {HALF_W, rowHeight * (std::ssize(rows_) + 0.5)});
        uiMod::createRegularNinePatchImage({.parent = row, .width = 540, .height = rowHeight - 6});
        headMod::newDiscipleIcon({.parent = row, .x = -200, .discipleType = type})->onTap([type] {
            showDiscipleInfoDialog(type);
        });
        addLabel(row, {-130, -32}, design.Name, 24, headingColor);
        const auto label = uiMod::anchored(addCaption(row, {245, -32}, "", 22), Anchor::right);
        const auto slider =
            createMySlider({.parent = row, .x = 58, .y = 22, .minNum = 0, .maxValue = owned, .barType = 5});
        // One slider's move refreshes all rows, because the room left for each depends on the sum
        // of all.
        slider->updateUi = [this](std::int64_t) { update(); };
        rows_.push_back({type, owned, label, slider});
    }

    std::int64_t total() const {
        std::int64_t sum = 0;
        for (const auto& row : rows_) sum += row.slider->getValue();
        return sum;
    }

    /// Shows the choices, and caps each slider so that together they cannot pass what is wanted.
    void update() {
        const auto chosen = total();
        totalLabel_->setText(fmt::format("{}/{}", chosen, wanted_));
        for (const auto& row : rows_) {
            const auto value = row.slider->getValue();
            row.label->setText(fmt::format("{}/{}", value, row.leisureCount));
            // Each slider may grow by what is still missing. With 10 wanted and sliders at 4 and
            // 3, 3 are missing, so the caps become 7 and 6. Once the total is reached, the caps
            // equal the present values and the sliders can only go down.
            row.slider->setNeedValue(value + std::max<std::int64_t>(wanted_ - chosen, 0));
        }
    }

    // Does not call update itself, so the labels and caps depend on the sliders reporting the
    // change through updateUi.
    void reset() {
        for (const auto& row : rows_) row.slider->setCurValue(0);
    }

    // Only the exact number is accepted; too many and too few are refused with different messages.
    void confirm(const Donation& donation) {
        if (total() > wanted_) return showMsgPopup("所选侍卫数量过多");
        if (total() < wanted_) return showMsgPopup("所选侍卫数量不足");

        // Types left at 0 are kept out of the map, so neither the request nor the local deduction
        // mentions them.
        TroopMap troops;
        for (const auto& row : rows_) {
            if (const auto number = row.slider->getValue(); number > 0) troops[row.discipleType] = number;
        }
        donation.send(box_, troops, "募兵成功", [troops] {
            // The counts are reduced before the totals of the same types are worked out again; the
            // other order would total the old counts.
            logicMod::handleDiscipleReduce(troops);
            logicMod::recountDiscipleTotals(common::getKey(troops));
        });
    }

    std::int64_t wanted_ = 0;
    PopupBox box_;
    Text totalLabel_;
    std::vector<GuardRow> rows_;
};

void donateDiscipleView(const Donation& donation) {
    display::make<DonateDiscipleView>(globalGroup(), donation);
}

}  // namespace

void donateView(enums::taskBusinessType kind, const std::string& taskId, Ref<const TaskRow> row,
                std::function<void()> onDonated) {
    const Donation donation{kind, taskId, row, std::move(onDonated)};
    // A number outside the three kinds matches no case, and no dialog opens.
    switch (static_cast<DonationKind>(row->Condition.ST)) {
        case DonationKind::resources:
            return donateResourceView(donation);
        case DonationKind::guards:
            return donateDiscipleView(donation);
        case DonationKind::item:
            return donatePropView(donation);
    }
}

}  // namespace gameUiMod
