/*
 * Builds a folding list whose headers are buff kinds with a running clock and whose bodies are the
 * items that start them. BuffScreen copies the fixed list of kinds, moves the active ones to the
 * front and makes one KindRow and one group of BuffItemRow objects for each. Tapping an item leads
 * through a confirmation or cost dialog, then a warning if a running buff would be overwritten,
 * and only then to the request. On the reply the item row rebuilds its own button, and onUsed
 * makes the KindRow objects read their end times again.
 */
#include "game/services/screens/buffInfoScene.h"

#include <fmt/format.h>

#include "core/common/text.h"
#include "core/runtime/serverClock.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/services/screens/foldingList.h"
#include "game/services/screens/serviceParts.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/itemRequests.h"
#include "game/shop/model/itemUse.h"
#include "game/shop/model/roleRtUtils.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace {

using namespace dialogParts;
using enum enums::goodsType;

// Serves both as the header height given to FoldingList and as the base of the row picture, which
// is 6 shorter (144) so that neighbouring headers keep a gap.
constexpr double kindHeight = 150;
constexpr double itemHeight = 144;

struct BuffKind {
    int number;
    const char* name;
    const char* explanation;
    /// Of `TbRoleBuff`.
    const char* field;
    enums::goodsType itemType;
    /// In the items' table, from 1.
    std::vector<int> itemPlaces;

    std::string endTime() const { return rtUtils::roleBuff::getBuffLatestTime(field); }
    // Worked out from the server clock at each call, so two calls can differ if the buff runs out
    // between them.
    bool isActive() const { return serverClock::secondsUntil(endTime()) > 0; }
    // Resource buffs never count as replaced here, so using a collecting item while that buff runs
    // brings no warning.
    bool replacesRunningBuff() const { return itemType == FIGHT_BUFF_ITEM && isActive(); }

    std::vector<ItemRow> items() const {
        const auto& table = itemType == FIGHT_BUFF_ITEM ? logicMod::getAllFightBuffCfg() : logicMod::getAllResBuffCfg();
        std::vector<ItemRow> rows;
        for (const int place : itemPlaces) {
            // Places count from 1 and the table from 0, so place 5 reads table[4]. Places past the
            // end are skipped: {5, 6, 7} on a table of six rows gives two items. There is no lower
            // check, so a place must be at least 1.
            if (place <= std::ssize(table)) rows.push_back(table[place - 1]);
        }
        return rows;
    }
};

// The number is both the icon's id and what showBuffId is compared with, so it must stay unique.
// The order here is the order on screen among kinds that are equally active or inactive.
const std::vector<BuffKind> buffKinds{
    {1, "免战保护", "在保护期内,您不会被攻击或侦察", rtUtils::roleBuff::warProtect, FIGHT_BUFF_ITEM, {5, 6, 7}},
    {2, "攻击加成", "增加己方部队的伤害", "DamageImprove", FIGHT_BUFF_ITEM, {1, 2}},
    {3, "伤害减免", "降低敌方部队的伤害", "ProtectImprove", FIGHT_BUFF_ITEM, {3, 4}},
    {4, "采集速度加成", "增加野矿基础采集效率", "CollectImprove", RES_BUFF_ITEM, {1, 2}},
};

class KindRow : public display::GroupObject {
public:
    void build(const BuffKind& kind) {
        // Kept as a copy, because the list that BuffScreen iterates over is local to its build.
        kind_ = kind;
        imageMod::create(this, "box", 1, "box_list")->setSize({596, kindHeight - 6});
        headMod::newNamedIcon({.parent = this, .x = -222, .icontype = "buff", .itemId = kind.number});
        addLabel(this, {-146, -26}, kind.name, 28, headingColor);
        addLabel(this, {-146, 26}, kind.explanation, 22);
        clock_ = serviceParts::addClock(this, {70, -26}, enoughColor);
        refresh();
    }

    void refresh() {
        // The old countdown goes first, since it was started with an earlier end time and would
        // otherwise go on writing to the same clock beside the new one.
        timer::cancel(countdown_);
        clock_->isVisible = kind_.isActive();
        if (!clock_->isVisible) return;
        countdown_ = serviceParts::countDown(this, kind_.endTime(), [this](std::int64_t left) { clock_->show(left); });
    }

private:
    BuffKind kind_{};
    Shared<serviceParts::Clock> clock_;
    timer::Handle countdown_;
};

class BuffItemRow : public display::GroupObject {
public:
    display::Callback<void()> onUsed{this};

    void build(const BuffKind& kind, const ItemRow& item) {
        kind_ = kind;
        item_ = item;
        // Read once for the life of the row, while the number held is read again at each refresh.
        isOnSale_ = goodsMod::judgeBuyStatus(kind.itemType, item.ItemId);
        icon_ = headMod::newItemIcon(
            {.parent = this, .x = -220, .itemType = kind.itemType, .itemId = item.ItemId, .count = 0});
        addLabel(this, {-152, -44}, item.ItemName, 24, headingColor);
        // Dividing by 3600.0 keeps fractions: 5400 seconds fill {hour} with 1.5, where integer
        // division would give 1.
        const auto comment = common::fill(item.Comment, {{"{value}", fmt::format("{}", item.BuffValue)},
                                                         {"{hour}", fmt::format("{}", item.BuffSecond / 3600.0)}});
        uiMod::plainText({.parent = this,
                          .x = -152,
                          .y = -24,
                          .str = comment,
                          .size = 19,
                          .color = bodyColor,
                          .anchor = Anchor::topLeft,
                          .width = 262});
        // Holds just the parts that depend on the count, so refresh can empty and rebuild it
        // without touching the icon and texts. It must exist before the first refresh.
        offer_ = display::newGroup(this, {200, 18});
        refresh();
    }

private:
    // There are three outcomes. With two held, the button uses one; with none held but the item on
    // sale, a red button buys and uses, with the price above it; with none held and none on sale,
    // the use button is grey. A missing entry or a negative count is taken as 0.
    void refresh() {
        const auto entry = logicMod::getItemInfo(kind_.itemType, item_.ItemId);
        const std::int64_t count = entry ? std::max<std::int64_t>(entry->Count, 0) : 0;
        const bool buys = count == 0 && isOnSale_;
        icon_->setItemCount(count);
        offer_->removeChildren();
        if (buys) lineUp({addIngot(offer_), addCaption(offer_, {}, item_.Price, 24)}, {0, -54}, 0.5);
        myWidget::textButton({.parent = offer_,
                              .text = buys ? "购买使用" : "使   用",
                              .isRed = buys,
                              .scaleNum = 2,
                              .isGray = count == 0 && !isOnSale_,
                              .onRelease = [this, buys] { buys ? offerPurchase() : offerUse(); }});
    }

    void offerUse() {
        gameUiMod::showConfirmDialog({.title = "使   用",
                                      .content = fmt::format("确认要使用{}吗?", item_.ItemName),
                                      .cut = 30,
                                      .okListener = owned(this, [this] { warnAndSend(false); })});
    }

    void offerPurchase() {
        gameUiMod::showCostGameGoldDialog({.costNum = item_.Price,
                                           .title = "购买并使用",
                                           .okListener = owned(this, [this] { warnAndSend(true); }),
                                           .showInDialog = true});
    }

    void warnAndSend(bool buys) {
        // Asked after the first dialog is confirmed, so a buff that ended while that dialog was
        // open no longer causes the warning.
        if (!kind_.replacesRunningBuff()) return send(buys);
        gameUiMod::showConfirmDialog({.title = "道具使用",
                                      .content = "城主，此状态不可叠加，若使用该道具，之前的状态将被覆盖！",
                                      .okListener = owned(this, [this, buys] { send(buys); })});
    }

    void send(bool buys) {
        // The row updates itself before it tells the screen through onUsed. The success message
        // stays outside this bound part and needs only the captured flag, not the row.
        auto show = owned(this, [this] {
            refresh();
            onUsed();
        });
        const auto used = [show, buys](const ItemUseReply&) mutable {
            show();
            gameUiMod::showMsgPopup(buys ? "购买并使用成功" : "使用成功");
        };
        if (buys) return itemRequests::buyAndUse(kind_.itemType, item_.ItemId, used);
        itemRequests::use(kind_.itemType, item_.ItemId, {}, used);
    }

    BuffKind kind_{};
    ItemRow item_;
    bool isOnSale_ = false;
    FramedIcon icon_;
    Group offer_;
};

class BuffScreen : public display::GroupObject {
public:
    void build(int showBuffId, std::function<void()> closeListener) {
        serviceParts::addBoard(this, "text_title_buff", std::move(closeListener));
        const auto list = display::make<FoldingList>(this, serviceParts::boardTop + 6, kindHeight);
        auto kinds = buffKinds;
        // Stable, so each half keeps its order: if only number 3 is active, the rows run 3, 1, 2,
        // 4. The order is set once; a buff started later gets its clock but does not move up.
        std::ranges::stable_partition(kinds, &BuffKind::isActive);
        for (const auto& kind : kinds) {
            const auto row = rows_.emplace_back(display::make<KindRow>(this, kind));
            list->add(row, makeItems(kind));
        }
        // Searched after the reordering, because expand wants the place on screen and not the
        // buff's number. In the order 3, 1, 2, 4, showBuffId 1 opens place 2. An unknown number
        // opens nothing.
        const auto shown = std::ranges::find(kinds, showBuffId, &BuffKind::number);
        if (shown != kinds.end()) list->expand(static_cast<int>(shown - kinds.begin()) + 1);
    }

private:
    Group makeItems(const BuffKind& kind) {
        const auto body = display::newGroup(this);
        const auto items = kind.items();
        // At least one item's height, so a kind without items still unfolds to a visible panel.
        // Three items give 432, with row centres at 72, 216 and 360.
        const double height = itemHeight * std::max<std::size_t>(items.size(), 1);
        uiMod::createRegularNinePatchImage({.parent = body, .y = height / 2, .width = 580, .height = height});
        double top = 0;
        for (const auto& item : items) {
            // The first item has top 0 and gets no divider, so lines appear only between items.
            if (top > 0) addDivider(body, {0, top}, 540);
            const auto row = display::make<BuffItemRow>(body, kind, item);
            row->y = top + itemHeight / 2;
            row->onUsed = [this] {
                for (const auto& each : rows_) each->refresh();
            };
            top += itemHeight;
        }
        return body;
    }

    std::vector<Shared<KindRow>> rows_;
};

}  // namespace

Group buffInfoScene::create(const Group& parent, int showBuffId, std::function<void()> closeListener) {
    return display::make<BuffScreen>(parent, showBuffId, std::move(closeListener));
}
