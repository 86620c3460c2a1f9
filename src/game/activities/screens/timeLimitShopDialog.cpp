// The time-limited shop: gift packs for ingots, each with its purchases allowed a day, two cards to a row.
#include <fmt/format.h>

#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/screens/welfareDialogs.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/shineEffects.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace timeLimitShopDialog {
namespace {

namespace palette = uiMod::palette;

using namespace welfareParts;

// headerBottom is 90 + 300 = 390, so the list starts at 400. With listBottom at SCREEN_H - 106 the
// visible part is SCREEN_H - 506 high, and the strip under it holds the arrow and the footer line.
constexpr double listTop = headerBottom + 10;
constexpr double footerY = SCREEN_H - 46;
constexpr double listBottom = footerY - 60;
constexpr double columnPitch = 270;
constexpr double rowPitch = 290;
// Half a pitch left of the middle, so that the two columns stand at HALF_W - 135 and HALF_W + 135.
constexpr double firstColumn = HALF_W - columnPitch / 2;
// Measured inside the list's content, not on the screen: the rows are centred at 145, 435, 725 and
// so on.
constexpr double firstRow = rowPitch / 2;
// Two full rows. The arrow comes into play from the fifth product on.
constexpr int cardsWithoutArrow = 4;
constexpr Millis hintTime = 4000ms;
constexpr double descriptionWidth = 34;  // display units

// The two vectors run in parallel: colors[i] paints runs[i], so a hint needs as many colours as it
// has runs.
struct Hint {
    std::vector<std::string> runs;
    std::vector<int> colors;
};

constexpr int hintColor = uiMod::palette::title;
constexpr int markColor = uiMod::palette::green;

const std::vector<Hint> hints{
    {{"客官，商铺将于", "每日0点", "刷新限购次数。"}, {hintColor, markColor, hintColor}},
    {{"客官购买的礼包可在", "背包", "的", "宝箱", "界面里查看和使用~"},
     {hintColor, markColor, hintColor, markColor, hintColor}},
    {{"已售罄", "的商品", "不可购买", "，请客官明日再来。"}, {markColor, hintColor, markColor, hintColor}},
    {{"限时商铺将不定期开启，客官可在", "福利活动", "中查找活动入口。"}, {hintColor, markColor, hintColor}},
    {{"开张大吉,欢迎新老顾客光临!"}, {hintColor}},
};
// An index into `hints`, here the greeting at its end. It must stay below hints.size(), because
// showHint uses it without a check.
constexpr std::size_t firstHint = 4;

const std::vector<std::string> rules{
    "1、限时商铺开启期间，可点击商品图片或按钮花费元宝购买商品；",
    "2、限时商铺礼包当日限购次数已满时，将显示已售罄不可购买；",
    "3、活动期间，限时商铺的商品限购次数将于每日0点刷新；",
    "4、限时商铺内购买的商品可在背包-宝箱界面查看和使用。",
};

/// Down to 20 points below `top` and back, a leg at a time, without end.
void bobArrow(const Image& arrow, double top) {
    constexpr Millis leg = 1500ms;
    constexpr double depth = 20;
    // Each leg starts when the one before it completes, so a single tween runs on the arrow at a
    // time and the whole bob takes 3 seconds.
    tween::to(arrow, {.time = leg, .y = top + depth, .tag = "scrollArrowTag", .onComplete = [arrow, top] {
                          tween::to(arrow, {.time = leg, .y = top, .tag = "scrollArrowTag", .onComplete = [arrow, top] {
                                                // The same `top` is handed on rather than read from
                                                // the arrow, so the turns cannot drift.
                                                bobArrow(arrow, top);
                                            }});
                      }});
}

/// A product: its mark, icon, name and price, or the stamp once today's purchases are made.
class CardObject : public display::GroupObject {
public:
    // Set by the dialog after the card is built. Both the card's own tap and its price button end
    // up here.
    display::Callback<void()> onChosen{this};

    void build(const Row<ProductRow>& product) {
        product_ = product;
        // The record's Value is the number bought before the dialog opened. Later purchases raise
        // bought_ and leave the record as it is.
        bought_ = product->Value;
        content_ = display::newGroup(this);
        imageMod::create(content_, "other", 1, "welfare_card_bg");
        addMark();
        icon_ = goodsMod::addAwardCell({.parent = content_,
                                        .y = -40,
                                        .goods = {.Type = enums::goodsType::BUSINESS_ITEM,
                                                  .Id = product->ItemId,
                                                  .ItemLv = product->ItemLv,
                                                  .ImgId = product->ImgId},
                                        .count = goodsMod::CountBadge::none,
                                        .name = product->ItemName,
                                        .nameAt = {0, 80},
                                        .nameSize = 22,
                                        .nameColor = palette::title,
                                        .outline = palette::outline})
                    .icon;
        addPrice();
        // A child of the card and not of content_, so it keeps its colours when refresh greys the
        // content. It takes the place of the price group, also at {0, 92}, and refresh shows one
        // of the two.
        stamp_ = imageMod::create(this, "other", 1, "sold_out", {0, 92});
        onTap([this] {
            // Asked at the moment of the tap, so the handler set here also fits a card that sells
            // out while the dialog is open.
            if (!isSoldOut()) onChosen();
            return true;
        });
        // Has to come last: refresh uses icon_, price_ and stamp_, which are all made above.
        refresh();
    }

    const ProductRow& product() const { return *product_; }
    int bought() const { return bought_; }
    // With a limit of 3, two purchases leave the card on sale and the third closes it. A count
    // above the limit, or a limit of 0, is sold out too.
    bool isSoldOut() const { return bought_ >= product_->Limit; }

    // Run when the server's purchase reply arrives, not when the player confirms, so the count
    // shown follows purchases that were answered.
    void countPurchase() {
        ++bought_;
        refresh();
    }

private:
    void addMark() {
        // Flag 0 gives the "new" ribbon and 1 the "hot" one. A product with another value has no
        // ribbon.
        if (product_->Flag != 0 && product_->Flag != 1) return;
        const bool isNew = product_->Flag == 0;
        const Group mark = display::newGroup(content_, {-88, -110});
        imageMod::create(mark, "other", 1, isNew ? "welfare_ribbon_new" : "welfare_ribbon_hot");
        uiMod::strokeText({.parent = mark,
                           .y = -2,
                           .str = isNew ? "新品" : "热卖",
                           .size = 20,
                           .color1 = palette::disabled,
                           .color2 = palette::outline});
    }

    void addPrice() {
        price_ = display::newGroup(content_, {0, 92});
        // This button calls onChosen without asking for the limit. It belongs to price_, which
        // refresh hides once the product is sold out.
        myWidget::createButton({.parent = price_,
                                .defaultFile = "btn_welfare_price",
                                .overFile = "btn_welfare_price_over",
                                .audioIndex = sounds::click.index,
                                .onRelease = [this] { onChosen(); }});
        dialogParts::addIngot(price_, {-62, 0});
        const auto listPrice = uiMod::plainText({.parent = price_,
                                                 .x = -38,
                                                 .y = -13,
                                                 .str = product_->Price,
                                                 .size = 18,
                                                 .color = palette::yellow,
                                                 .anchor = Anchor::left});
        const auto width = listPrice->contentBounds().width();
        display::newRect(price_, {-38 + width / 2, -13}, {width + 4, 2}, uiMod::getNewColorParams(palette::yellow));
        uiMod::plainText({.parent = price_,
                          .x = -38,
                          .y = 13,
                          .str = product_->Sale,
                          .size = 22,
                          .color = palette::yellow,
                          .anchor = Anchor::left});
    }

    // Derives everything from bought_ and the limit, so it can be called again after each change
    // of the count.
    void refresh() {
        icon_->setItemLimitCount(fmt::format("限购{}/{}", bought_, product_->Limit));
        const bool soldOut = isSoldOut();
        price_->isVisible = !soldOut;
        stamp_->isVisible = soldOut;
        // Nothing here turns the grey off again, and nothing needs to: bought_ only grows during
        // the card's life, so a sold-out card stays so until the dialog is built anew.
        if (soldOut) uiMod::setFillColor(content_);
    }

    Row<ProductRow> product_;
    int bought_ = 0;
    Group content_;
    FramedIcon icon_;
    Group price_;
    Image stamp_;
};

using Card = Shared<CardObject>;

class TimeLimitShopObject : public display::GroupObject {
public:
    // Lays out the fixed parts first and asks for the products at the end. The reply fills list_
    // and may show arrow_, so both must exist before the request goes out.
    void build(const Row<WelfareRow>& row) {
        row_ = row;
        addFrame(this, {.title = row->Name, .headerPath = "assets/unpack/other/activity_bg_2.jpg", .onClose = [this] {
                            close();
                        }});
        gameUiMod::createDialogLight(this, SCREEN_H - 40);
        addHeader();
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = listBottom - listTop,
                                       .horizontalScrollDisabled = true,
                                       .listener = [this](const widget::ScrollEvent&) { updateArrow(); }});
        arrow_ = imageMod::create(this, "other", 1, "arrow", {HALF_W, listBottom + 18});
        arrow_->rotation = 90;
        arrow_->isVisible = false;
        // The bob starts while the arrow is still hidden. From then on visibility alone decides
        // whether the player sees it.
        bobArrow(arrow_, arrow_->y);
        uiMod::plainText({.parent = this,
                          .x = HALF_W,
                          .y = footerY,
                          .str = "活动期间，每日0点刷新商铺限购次数",
                          .size = 22,
                          .color = palette::paper});
        activityMod::initProduct(owned(this, [this](const activityMod::ProductsReply&) { addCards(); }));
    }

private:
    void addHeader() {
        myWidget::createButton({.parent = this,
                                .x = 50,
                                .y = headerTop + 44,
                                .defaultFile = "btn_info",
                                .audioIndex = sounds::click.index,
                                .onRelease = [] { showRules("规   则", rules, 480); }});
        bubble_ = display::newGroup(this, {430, headerTop + 130});
        imageMod::create(bubble_, "other", 1, "dialog_box_2");
        showHint(firstHint);
        // Goes round the hints in order: from the greeting at index 4, (4 + 1) % 5 leads to 0,
        // then 1, 2 and 3. The handle is kept because both ways out of the dialog cancel it.
        hintTimer_ = timer::every(this, hintTime, [this] { showHint((hint_ + 1) % hints.size()); });
    }

    void showHint(std::size_t hint) {
        hint_ = hint;
        // The old text goes before the new one is made, otherwise the hints would pile up in the
        // bubble. On the first call hintText_ is still empty.
        display::remove(hintText_);
        hintText_ = uiMod::mulColorText({.parent = bubble_,
                                         .x = -135,
                                         .y = -18,
                                         .strs = hints[hint].runs,
                                         .colors = hints[hint].colors,
                                         .size = 22,
                                         .width = 270,
                                         .yOffset = 28});
    }

    void addCards() {
        // Done before the products are looked at, so an activity the player had not opened yet is
        // marked as read even when there is nothing to sell.
        if (row_->Attention == WelfareRow::unopened) activityMod::unReadToRead(row_->Type);
        const auto& products = activityMod::getProduct();
        // Without products the list stays empty and lowerLimit_ unset, which keeps the arrow
        // hidden.
        if (!products) return;
        const int count = static_cast<int>(products->size());
        for (int i = 0; i < count; ++i) {
            const auto card = display::make<CardObject>(list_->content(), (*products)[i]);
            // Fills row by row: the product at index 3 has 3 % 2 = 1 and 3 / 2 = 1, so it lands in
            // the second column of the second row, at y 435.
            card->x = firstColumn + columnPitch * (i % 2);
            card->y = firstRow + rowPitch * (i / 2);
            card->onChosen = [this, card] { offer(card); };
        }
        if (count > cardsWithoutArrow) {
            // Adding 1 before halving rounds an odd count up to full rows. Five or six products
            // make 3 rows and a limit of 650 - 870 = -220, seven or eight make 4 rows and -510.
            lowerLimit_ = 650 - rowPitch * ((count + 1) / 2);
            updateArrow();
        }
    }

    void updateArrow() {
        // No limit means four products or fewer, or scrolling before the products have arrived.
        if (!lowerLimit_) return;
        // The content's y falls as the player scrolls on. With a limit of -220 the arrow shows
        // from 0 down to -220 and goes out beyond that.
        arrow_->isVisible = list_->contentPosition().y >= *lowerLimit_;
    }

    // Shows what would be bought and what it costs, and leaves the purchase to buy, which runs on
    // confirmation. The card is passed along so that the reply can update its count.
    void offer(const Card& card) {
        const auto& product = card->product();
        const auto price = activityMod::salePrice(product);
        const auto gold = logicMod::heldOf(price);
        const Group content = display::newGroup(this);
        constexpr double top = HALF_H - 130;
        // The product recast as an award, the form that the icon and the goodsMod lookups take.
        const Award goods{.Type = enums::goodsType::BUSINESS_ITEM,
                          .Id = product.ItemId,
                          .Count = 1,
                          .ItemName = product.ItemName,
                          .Comment = product.Comment,
                          .ItemLv = product.ItemLv,
                          .ImgId = product.ImgId};
        addGoodsIcon(content, goods, {150, top});
        // The product's own name comes first, and the goods table is asked when it is empty. The
        // description below follows the same rule.
        const auto name = product.ItemName.empty() ? goodsMod::getNewGoodsName(goods) : product.ItemName;
        dialogParts::addLabel(content, {225, top - 22}, name, 26, dialogParts::headingColor);
        dialogParts::addLabel(content, {225, top + 22}, fmt::format("限购数量 : {}/{}", card->bought(), product.Limit),
                              22);
        dialogParts::addHeading(content, top + 80, "● 商品详情");
        const auto description = product.Comment.empty() ? goodsMod::getGoodsDesc(goods) : product.Comment;
        // Runs down the popup as lines are added. Two description lines take it from top + 118 to
        // top + 170, which puts the divider at top + 174 and the cost at top + 210.
        double y = top + 118;
        for (const auto& line : common::cut(description, descriptionWidth)) {
            dialogParts::addLabel(content, {80, y}, line, 20);
            y += 26;
        }
        dialogParts::addDivider(content, {HALF_W, y + 4});
        const Group cost = display::newGroup(content);
        const auto label = dialogParts::addLabel(cost, {}, "花费 : ", 22);
        const auto ingot = dialogParts::addIngot(cost);
        // Price over ingots held, in red when they do not suffice. The popup can still be
        // confirmed then, as buy deals with the shortage.
        const auto figures = dialogParts::addLabel(cost, {}, fmt::format("{}/{}", product.Sale, gold), 22,
                                                   logicMod::canPay(price) ? palette::walnut : palette::deepRed);
        // The three parts are created without a position. They get one here, once all of them
        // exist and their widths are known.
        dialogParts::lineUp({label, ingot, figures}, {HALF_W, y + 40}, 0.5);
        gameUiMod::showConfirmDialog({.title = "购买商品",
                                      .showG = content,
                                      .okText = "购   买",
                                      .height = 560,
                                      .okListener = owned(this, [this, card] { buy(card); })});
    }

    void buy(const Card& card) {
        const auto& product = card->product();
        // Asked again on confirmation, since the figures in the popup date from when it was
        // opened.
        if (!logicMod::canPay(activityMod::salePrice(product))) {
            // Closing the shortage dialog takes the whole shop away too, at once and without the
            // slide.
            gameUiMod::showCostGameGoldDialog(
                {.costNum = product.Sale, .title = "购买商品", .closeListener = owned(this, [this] { remove(); })});
            return;
        }
        // Nothing is counted or announced before the reply. The card is updated first, then the
        // toast and the popup of the goods follow.
        activityMod::buyProduct(product.ItemId, owned(this, [card](const activityMod::PurchaseReply&) {
                                    card->countPurchase();
                                    const auto& bought = card->product();
                                    showBoughtToast();
                                    goodsMod::newAwardGoods({.Type = enums::goodsType::BUSINESS_ITEM,
                                                             .Id = bought.ItemId,
                                                             .Count = 1,
                                                             .ItemName = bought.ItemName,
                                                             .Comment = bought.Comment,
                                                             .ItemLv = bought.ItemLv,
                                                             .ImgId = bought.ImgId},
                                                            true);
                                }));
    }

    static void showBoughtToast() {
        const Group runs = display::newGroup();
        uiMod::mulColorText({.parent = runs,
                             .strs = {"礼包购买成功，可在", "背包-宝箱", "中查看和使用。"},
                             .colors = {palette::light, palette::warning, palette::light},
                             .size = 24,
                             .anchor = Anchor::center,
                             .outline = Color::black()});
        gameUiMod::showMsgPopup({.showGroup = runs});
    }

    // The abrupt way out, used after the shortage dialog. The timer is stopped first so that no
    // hint is drawn into a bubble that is gone.
    void remove() {
        timer::cancel(hintTimer_);
        display::remove(this);
    }

    // The way out through the close button. The dialog lives on for the 300 ms of its slide, so
    // the arrow and the hints are stopped before it begins.
    void close() {
        tween::cancel(arrow_);
        timer::cancel(hintTimer_);
        closeDialog(this);
    }

    Row<WelfareRow> row_;
    widget::ScrollView list_;
    Image arrow_;
    // Lowest content position at which the arrow still shows. Empty until more than four cards
    // have been added.
    std::optional<double> lowerLimit_;
    Group bubble_;
    Group hintText_;
    std::size_t hint_ = firstHint;
    timer::Handle hintTimer_;
};

}  // namespace

// The business records go unnamed because a product row brings its own name, picture and
// description.
Group create(const Group& parent, const Row<WelfareRow>& welfareData, const Business&) {
    return display::make<TimeLimitShopObject>(parent, welfareData);
}

}  // namespace timeLimitShopDialog
