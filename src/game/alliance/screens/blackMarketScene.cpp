/*
 * Draws the alliance black market as a three-column grid of goods cards under a countdown to the
 * next refresh. create() builds the fixed parts and asks for the offer; each offer reply goes
 * through show(), which rebuilds the cards and restarts the countdown. When the countdown runs
 * out, tick() asks for the offer again, so the scene keeps itself current while it is open. A tap
 * on a card travels from the card's onBuy through askToBuy() and a confirm dialog to buy(), whose
 * reply updates the bills shown and the card. The countdown state, left_ and ticker_, is shared by
 * show(), tick() and willHide().
 */
#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceMarket.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/rulePopup.h"
#include "game/common/costDialog.h"
#include "game/common/goodsIcon.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/rules/numberText.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace {

using allianceMarket::ItemClass;

// The header strip, the scrolling grid and the cost line are placed from these three heights, so
// moving one changes the room left for the grid.
constexpr double gridTop = 240;
constexpr double headerY = 170;
constexpr double costY = 1075;
/// The first row of cards in the grid, which begins under the header.
constexpr double cardTop = 130;

// The refresh hours and the limit of one purchase are plain words here. The countdown follows
// NextRefreshTime and the limit follows isLimited(), so a change of either rule has to be repeated
// in this text.
constexpr std::array rules{"1、使用银票可兑换黑市道具；", "2、银票可在书院中捐献获得；",
                           "3、每天0、6、12、18点黑市将刷新道具，一定几率出现稀有道具和热卖道具；",
                           "4、稀有道具和热卖道具仅限购1次，售罄后需等待下次刷新，普通道具购买次数不限。"};

// Rare and hot goods can be bought once per offer; goods of another class have no limit. The
// card's label, its sold-out state after a purchase and the text in the buying dialog depend on
// this test.
bool isLimited(const MarketGoods& goods) {
    return goods.ItemClass == ItemClass::rare || goods.ItemClass == ItemClass::hot;
}

void showRules() {
    rulePopup::show("黑市详情", rules, 430, 130, 10);
}

/// One entry of the offer.
class GoodsCard : public display::GroupObject {
public:
    display::Callback<void()> onBuy{this};

    void build(const MarketGoods& goods) {
        // The card keeps its own copy, because the list it was built from is local to show() and
        // gone by the time the card is tapped.
        goods_ = goods;
        imageMod::create(this, "box", 1, "box_charge_bg");
        // Adds the purchase counter and the rare or hot ribbon, for limited goods alone. It holds
        // goods by reference, so it may run only while build() is still running.
        const auto addLimit = [this, &goods](const FramedIcon&) {
            if (!isLimited(goods)) return;
            // Set for limited goods only. On other cards limit_ stays empty, so code that touches
            // it must test isLimited() first.
            limit_ = uiMod::strokeText({.parent = this,
                                        .y = -2,
                                        .str = fmt::format("限购 {}/1", goods.HasBuy),
                                        .size = 16,
                                        .color1 = 1,
                                        .color2 = 12,
                                        .align = Align::center});
            imageMod::create(this, "other", 1, goods.ItemClass == ItemClass::rare ? "xiyou" : "remai", {-60, -90});
        };
        icon_ = goodsMod::addAwardCell({.parent = this,
                                        .y = -40,
                                        .goods = {.Type = goods.ItemType, .Id = goods.ItemId},
                                        .size = 92,
                                        .count = goodsMod::CountBadge::none,
                                        .between = addLimit,
                                        .name = allianceMarket::itemName(goods),
                                        .nameAt = {0, 68},
                                        .nameSize = 20,
                                        .nameColor = 10,
                                        .nameAlign = Align::center})
                    .icon;
        // The button, bill icon and amount share one group, so that hiding it takes the whole
        // price away at once. Its visibility also serves as the card's "still for sale" flag.
        price_ = display::newGroup(this, {0, 78});
        // The button has no text of its own; the icon and the amount are laid over it.
        myWidget::textButton({.parent = price_, .text = "", .scaleNum = 1, .onRelease = [this] { onBuy(); }});
        imageMod::create(price_, "icon", 1, "drafts_player", {-30, 0});
        uiMod::strokeText({.parent = price_,
                           .x = 12,
                           .str = goods.NeedBill,
                           .size = 20,
                           .color1 = 1,
                           .color2 = 12,
                           .align = Align::center});
        gameUiMod2::btnClick({.target = icon_,
                              .finishListener =
                                  [this] {
                                      // The icon stays on the card after a sale, so it has to
                                      // check that the price is still showing. Without this test a
                                      // sold-out card would open the buying dialog again.
                                      if (price_->isVisible) onBuy();
                                  },
                              .musicType = 1});
        // Goods already bought when the offer arrives are drawn sold out without the stamp's
        // animation, which is kept for a purchase made just now.
        if (goods.HasBuy == 1) soldOut(false);
    }

    // Called after a successful purchase. Unlimited goods return at once and remain for sale;
    // limited goods record the purchase in the card's copy, change the counter from 0/1 to 1/1 and
    // close the card.
    void bought() {
        if (!isLimited(goods_)) return;
        goods_.HasBuy = 1;
        limit_->setText("限购 1/1");
        soldOut(true);
    }

    const MarketGoods& goods() const { return goods_; }

private:
    void soldOut(bool withStamp) {
        // The fill is applied before the stamp is created, so the stamp is not among the children
        // being greyed at that moment.
        uiMod::setFillColor(this);
        price_->isVisible = false;
        const auto stamp = imageMod::create(this, "other", 1, "sold_out");
        if (withStamp) animations::apply8(stamp);
    }

    MarketGoods goods_;
    Object icon_;
    Group price_;
    StrokeText limit_;
};

class BlackMarketScene : public scenes::SceneWith<scenes::NoParams> {
    void create() override {
        // Closing refreshes the top of the alliance map before the overlay slides away.
        gameUiMod::createBoardBg({.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg", .closeListener = [] {
                                      allianceMod::updateAllianceMapTop();
                                      scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
                                  }});
        imageMod::create(this, "text", 1, "text_title_alliance_blackmark", {HALF_W, 28});
        display::newImageRect(this, "assets/unpack/bg/scene_tab_top_1.jpg", {SCREEN_W, 90}, {HALF_W, headerY});
        gameUiMod::createDialogLight(this, 200);
        uiMod::plainText({.parent = this,
                          .x = 30,
                          .y = headerY,
                          .str = "下次刷新时间 : ",
                          .size = 22,
                          .color = 1,
                          .anchor = Anchor::left});
        countdown_ = uiMod::plainText(
            {.parent = this, .x = 190, .y = headerY, .str = "", .size = 22, .color = 16, .anchor = Anchor::left});
        notes_ = uiMod::plainText(
            {.parent = this, .x = 522, .y = headerY, .str = "", .size = 22, .color = 1, .anchor = Anchor::right});
        noteIcon_ = imageMod::create(this, "icon", 1, "drafts_player", {500, headerY});
        myWidget::createButton(
            {.parent = this, .x = 567, .y = headerY, .defaultFile = "btn_info", .onRelease = showRules});
        // The grid's height is what remains between its top and the cost line, less a gap of 40:
        // 1075 - 240 - 40 = 795, so it ends at 1035.
        grid_ = myWidget::customScrollView({.parent = this,
                                            .left = 0,
                                            .top = gridTop,
                                            .height = costY - gridTop - 40,
                                            .horizontalScrollDisabled = true});
        // Groups the ingot icon with the renewal price so that redrawRenewalCost() can show or
        // hide both together.
        renewal_ = display::newGroup(this, {HALF_W, costY});
        imageMod::create(renewal_, "other", 1, "small_res_6", {-30, 0});
        renewalCost_ =
            uiMod::plainText({.parent = renewal_, .x = -5, .str = "", .size = 22, .color = 13, .anchor = Anchor::left});
        // Renewing by hand is offered by no button that shows; the stone button stays hidden.
        const auto renewButton = gameUiMod::createStoneButton(
            {.parent = this, .x = 520, .y = costY, .label = "立即刷新", .onRelease = [this] { renewByHand(); }});
        renewButton->isVisible = false;
        // The texts above were created empty and get their first values here.
        redrawNotes();
        redrawRenewalCost();
        // Asked last, because show() writes to the countdown, the renewal price and the grid,
        // which must exist by the time a reply is handled.
        allianceMarket::askOffer(owned(this, [this](const MarketReply& reply) { show(reply); }));
    }

    // The ticker calls back into this scene and asks for a new offer at zero, so it must not run
    // on once the scene starts to hide.
    void willHide() override { timer::cancel(ticker_); }

    // The amount is anchored at its right edge and grows to the left, so the icon has to follow
    // its width. With a text 60 wide the icon lands at 522 - 60 - 20 = 442. The text is set first
    // because the width is read from it.
    void redrawNotes() {
        notes_->setText(std::to_string(allianceMarket::bills()));
        noteIcon_->x = notes_->x - notes_->width() - 20;
    }

    // The price stays hidden until the day's first renewal has been used, which matches
    // renewByHand(), where that first one asks for no ingots.
    void redrawRenewalCost() {
        const int renewed = runtime::data::TbAllianceMember.TodayRefreshMarket;
        renewal_->isVisible = renewed > 0;
        renewalCost_->setText(std::to_string(allianceMarket::renewalCost(renewed)));
    }

    void show(const MarketReply& reply) {
        grid_->content()->removeChildren();
        cards_.clear();
        // The old ticker must go before a new one starts; two running together would take two
        // seconds off left_ each second.
        timer::cancel(ticker_);
        if (reply.GameGold) redrawRenewalCost();
        // Counted from the server's clock, so a wrong clock on the device does not shift it. A
        // refresh due at second 1000, seen at 940, gives 60. The result is negative if the time
        // has passed, which the next line shows as zero.
        left_ = common::dateToSec(reply.NextRefreshTime) - serverClock::now();
        countdown_->setText(logicMod::transSecond(std::max<std::int64_t>(left_, 0)));
        // A renewal time already passed would ask for the offer again every second.
        if (left_ > 0) ticker_ = timer::every(this, 1s, [this] { tick(); });
        const auto goods = allianceMarket::sorted(reply.ItemList);
        for (std::size_t i = 0; i < goods.size(); ++i) {
            const auto card = display::make<GoodsCard>(grid_->content(), goods[i]);
            // Columns stand at x 110, 310 and 510, and rows are 250 apart. Index 4 is column 1 of
            // row 1: x = 110 + 200 = 310, y = 130 + 250 = 380.
            card->setPosition(110 + static_cast<double>(i % 3) * 200, cardTop + static_cast<double>(i / 3) * 250);
            grid_->insertInto(card);
            card->onBuy = [this, card] { askToBuy(card); };
            cards_.push_back(card);
        }
    }

    // Counts down by one per tick rather than reading the clock again. The next offer sets left_
    // afresh.
    void tick() {
        if (--left_ <= 0) {
            left_ = 0;
            // Stopped before asking, so that no further tick can send a second request while the
            // reply is on its way. show() starts the next ticker.
            timer::cancel(ticker_);
            allianceMarket::askOffer(owned(this, [this](const MarketReply& reply) { show(reply); }));
        }
        countdown_->setText(logicMod::transSecond(left_));
    }

    /// The goods with their name and purchases, and their description between two lines; the height of the lower line.
    static double addGoodsDetails(const Group& content, const MarketGoods& goods, double top) {
        goodsMod::addAwardCell({.parent = content,
                                .x = 150,
                                .y = top + 40,
                                .goods = {.Type = goods.ItemType, .Id = goods.ItemId},
                                .size = 120,
                                .count = goodsMod::CountBadge::none,
                                .name = allianceMarket::itemName(goods),
                                .nameAt = {80, -30},
                                .nameSize = 28,
                                .nameColor = 10,
                                .nameAnchor = Anchor::left});
        // The counter is written for limited goods alone; others state that purchases are
        // unlimited.
        uiMod::plainText({.parent = content,
                          .x = 230,
                          .y = top + 55,
                          .str = isLimited(goods) ? fmt::format("购买次数 : {}/1", goods.HasBuy) : "购买次数 : 不限",
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = content,
                          .x = 100,
                          .y = top + 115,
                          .str = "● 商品详情",
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
        imageMod::create(content, "other", 1, "line_7", {HALF_W, top + 140});
        // Each line of the description moves the lower rule down by 30. Three lines put it at top
        // + 165 + 90 = top + 255, and a description without lines leaves it at top + 165. The
        // caller places the cost below the height returned.
        double lineY = top + 165;
        for (const auto& line : common::cut(allianceMarket::description(goods), 34)) {
            uiMod::plainText({.parent = content,
                              .x = 100,
                              .y = lineY,
                              .str = line,
                              .size = 22,
                              .color = 10,
                              .anchor = Anchor::left});
            lineY += 30;
        }
        imageMod::create(content, "other", 1, "line_7", {HALF_W, lineY});
        return lineY;
    }

    /// "花费 : " and the bills asked against those held, red while short.
    static void addBillCost(const Group& content, const MarketGoods& goods, double y) {
        // The colour comes from the same canPay() test that buy() makes, so the dialog and the
        // purchase agree on whether the bills suffice.
        const bool covers = logicMod::canPay(allianceMarket::price(goods));
        uiMod::plainText(
            {.parent = content, .x = 180, .y = y, .str = "花费 : ", .size = 22, .color = 10, .anchor = Anchor::left});
        imageMod::create(content, "icon", 1, "drafts_player", {270, y});
        uiMod::plainText({.parent = content,
                          .x = 295,
                          .y = y,
                          .str = fmt::format("{}/{}", goods.NeedBill, allianceMarket::bills()),
                          .size = 22,
                          .color = covers ? 7 : 9,
                          .anchor = Anchor::left});
    }

    void askToBuy(const Shared<GoodsCard>& card) {
        const auto& goods = card->goods();
        // Built without a parent and handed to the dialog as its content.
        const auto content = display::newGroup();
        const double top = HALF_H - 170;
        const double lineY = addGoodsDetails(content, goods, top);
        addBillCost(content, goods, lineY + 35);
        // The listener holds the card itself, so the card stays valid even if a refresh rebuilds
        // the grid while the dialog is open.
        gameUiMod::showConfirmDialog({.title = "购买道具",
                                      .showG = content,
                                      .okText = "购   买",
                                      .height = 500,
                                      .okListener = owned(this, [this, card] { buy(card); })});
    }

    void buy(const Shared<GoodsCard>& card) {
        // A copy, since the reply handler below still needs the name after this call has returned.
        const auto goods = card->goods();
        // Tested again at confirmation, because the dialog opens even when the bills are short and
        // merely colours the amount.
        if (!logicMod::canPay(allianceMarket::price(goods))) return gameUiMod::showMsgPopup("银票不足！");
        allianceMarket::buy(goods, owned(this, [this, card, goods] {
                                gameUiMod::showMsgPopup("成功购买" + allianceMarket::itemName(goods));
                                // The new balance is drawn from allianceMarket::bills(), not
                                // worked out here from the price.
                                redrawNotes();
                                card->bought();
                            }));
    }

    // The day's first renewal goes straight through. With renewed at 2, say, a dialog first asks
    // for renewalCost(2) ingots and runs the same renewal when confirmed. The reply comes back
    // through show() like any other offer.
    void renewByHand() {
        auto renew = owned(
            this, [this] { allianceMarket::renew(owned(this, [this](const MarketReply& reply) { show(reply); })); });
        const int renewed = runtime::data::TbAllianceMember.TodayRefreshMarket;
        if (renewed == 0) return renew();
        gameUiMod::showCostGameGoldDialog({.costNum = allianceMarket::renewalCost(renewed),
                                           .title = "刷   新",
                                           .desc = "是否刷新？",
                                           .okListener = renew});
    }

    Text countdown_;
    Text notes_;
    Image noteIcon_;
    EffectScrollView grid_;
    Group renewal_;
    Text renewalCost_;
    std::vector<Shared<GoodsCard>> cards_;
    // At most one countdown runs at a time; show(), tick() and willHide() cancel it through this
    // handle.
    timer::Handle ticker_;
    // Seconds until the next refresh. It rests at zero while tick() waits for a new offer, and is
    // negative after a reply whose refresh time has already passed; neither case has a ticker
    // running.
    std::int64_t left_ = 0;
};

// Ties the scene to its name in allianceScenes; nothing else here refers to the class.
const scenes::Entry<BlackMarketScene> entry{allianceScenes::blackMarket};

}  // namespace
