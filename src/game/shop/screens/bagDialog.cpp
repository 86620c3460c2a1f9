#include "game/shop/screens/bagDialog.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "game/common/renameBox.h"
#include "game/common/sectChange.h"
#include "game/common/smallWidgets.h"
#include "game/rules/allianceRecords.h"
#include "game/shop/model/bagRules.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/itemRequests.h"
#include "game/shop/screens/goodsTabs.h"
#include "game/shop/screens/techDonationView.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace bagDialog {
namespace {

using enum enums::goodsType;

/// The empty-list tip of a small tab is this plus the tab's id.
constexpr int emptyTipBase = 18;

struct Wording {
    const char* button;
    const char* batchTitle;
};

Wording wordingOf(enums::goodsType type) {
    if (type == SKILL_PIECES) return {"合   成", "批量合成"};
    if (type == SKILL_BOOK) return {"打   开", "批量打开"};
    return {"使   用", "批量使用"};
}

void askHowMany(const BagEntry& entry, const bagRules::Batch& batch, std::function<void(std::int64_t)> onChosen) {
    const Group content = display::newGroup();
    goodsTabs::addGoodsHeading(content, 435, goodsMod::toAward(entry));
    const auto label = dialogParts::addSliderLabel(content, 535);
    const auto showChoice = [label, batch](std::int64_t steps) {
        label->setText(fmt::format("{}/{}", steps * batch.step, batch.maximum * batch.step));
    };
    const auto slider = gameUiMod::createMySlider(
        {.parent = content, .x = HALF_W, .y = 582, .maxValue = batch.maximum, .updateUi = showChoice});
    slider->setCurValue(batch.preset);
    dialogParts::addCaption(content, {HALF_W, 645}, "是否使用?");
    gameUiMod::showConfirmDialog(
        {.title = wordingOf(entry.ItemType).batchTitle, .showG = content, .height = 520, .okListener = [=] {
             onChosen(slider->getValue() * batch.step);
         }});
}

void settleDonation(const ItemUseReply& reply) {
    const auto result = techDonation::resultOf(reply);
    techDonationView::show(result);
    allianceMod::addAllianceMemberAtt(&AllianceMembership::Bill, result.Bill);
    allianceMod::addAllianceMemberAtt(&AllianceMembership::TotalDonate, result.Donate);
}

class BagList : public goodsTabs::GoodsList {
public:
    void build(int tab) { tab_ = tab; }
    void preShowTab() override { rebuild(); }

private:
    /// An entry, and the icon that shows its count.
    struct Slot {
        Row<BagEntry> entry;
        FramedIcon icon;
    };

    void rebuild() {
        entries_ = goodsMod::getShowTabItemList(tab_);
        showRows(static_cast<int>(entries_.size()));
        display::remove(emptyTip_);
        if (entries_.empty()) emptyTip_ = gameUiMod::createNullViewTips(this, emptyTipBase + tab_);
    }

    void fillRow(const Group& row, int index) override {
        const auto entry = entries_.at(index);
        const Slot slot{entry, goodsTabs::addGoodsRow(row, goodsMod::toAward(*entry),
                                                      bagRules::keepsButtonRoom(*entry) ? goodsTabs::besideButtons
                                                                                        : goodsTabs::acrossButtons)};
        if (bagRules::hasUseButton(*entry))
            goodsTabs::addRowButton(row, 0, wordingOf(entry->ItemType).button, [this, slot] { offer(slot); });
    }

    void offer(const Slot& slot) {
        const auto plan = bagRules::planUse(*slot.entry, tab_);
        if (!plan.refusal.empty()) return gameUiMod::showMsgPopup(plan.refusal);
        if (!plan.batch) return use(slot, 1);
        askHowMany(*slot.entry, *plan.batch, owned(this, [this, slot](std::int64_t number) { use(slot, number); }));
    }

    void use(const Slot& slot, std::int64_t number) {
        const auto rebuildAfter = owned(this, [this] { rebuild(); });
        if (bagRules::isSpecialItem(*slot.entry, bagRules::renameItem)) {
            gameUiMod2::roleRenameBox(rebuildAfter);
        } else if (bagRules::isSpecialItem(*slot.entry, bagRules::sectChangeItem)) {
            gameUiMod2::changeRoleImage({.finishListener = rebuildAfter});
        } else if (bagRules::overwritesBuff(*slot.entry)) {
            gameUiMod::showConfirmDialog({.title = "道具使用",
                                          .content = "城主，此状态不可叠加，若使用该道具，之前的状态将被覆盖！",
                                          .okListener = owned(this, [this, slot] { send(slot, {}); })});
        } else {
            send(slot, number);
        }
    }

    void send(const Slot& slot, std::optional<std::int64_t> number) {
        const BagEntry used = *slot.entry;
        const std::function<void(std::int64_t)> redraw = owned(this, [this, slot](std::int64_t left) {
            slot.icon->setItemCount(slot.entry->Count);
            if (left <= 0 || slot.entry->ItemType == SKILL_PIECES) rebuild();
        });
        itemRequests::use(used.ItemType, used.ItemId, number, [used, number, redraw](const ItemUseReply& reply) {
            redraw(reply.Count);
            if (!bagRules::showsOwnEffect(used.ItemType)) {
                const auto name = goodsMod::getNewGoodsName(goodsMod::toAward(used));
                gameUiMod::showMsgPopup(fmt::format("使用{}个{}成功!", number.value_or(1), name));
            }
            if (bagRules::isSpecialItem(used, bagRules::donationItem)) settleDonation(reply);
        });
    }

    int tab_ = 1;
    Rows<BagEntry> entries_;
    Group emptyTip_;
};

}  // namespace

Group create(const Group& parent, int showSmallTab) {
    const auto makeList = [](const Group& tabs, int tab) -> Group { return display::make<BagList>(tabs, tab); };
    return display::make<goodsTabs::CategoryTabs>(parent, showSmallTab, makeList);
}

}  // namespace bagDialog
