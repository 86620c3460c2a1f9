// Collect and exchange: goods gathered during the activity, or ingots, traded for other goods, each trade a number of
// times.
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/model/welfareRules.h"
#include "game/activities/screens/welfareDialogs.h"
#include "game/common/dialogParts.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace collectExchangeDialog {
namespace {

namespace palette = uiMod::palette;

using namespace welfareParts;

// The time strip is 48 points tall and centred here, so its lower edge falls exactly on the
// header's bottom.
constexpr double timeY = headerBottom - 24;
constexpr double stripY = headerBottom + 26;
constexpr double listTop = headerBottom + 52;
constexpr double listBottom = SCREEN_H - 20;
constexpr double rowGap = 18;
constexpr double rowHeight = 200;
// Fits a second line of costs, which starts 92 points below the first.
constexpr double tallRowHeight = 249;
constexpr int costsToALine = 3;
constexpr double iconSize = 80;
// Brings a 110-point icon down to `iconSize`: 80 / 110 is about 0.73.
constexpr double iconScale = iconSize / 110;
constexpr double iconPitch = 84;
// This and the two values below are measured from the row's middle, because addTiers puts each row
// at HALF_W. Three costs stand at -250, -166 and -82, which keeps them left of the arrow at -12.
constexpr double costLeft = -250;
constexpr double givenLeft = 40;
constexpr double controlX = 196;

const std::vector<std::string> rules{
    "1、活动期间集齐相应数量的道具即可兑换物品，兑换将消耗收集的相应物品；",
    "2、活动期间收集的道具仅在活动内可兑换，活动结束后无法再兑换，未兑换完的道具下次活动可继续使用；",
    "3、已达成兑换资格的物品需手动兑换，未兑换的物品将不再进行补发；",
    "4、活动期间可兑换次数为0时，不可再进行兑换。",
};

// `box` holds either a full asset path or a frame name of the "other" sheet. addBanner tells them
// apart by the "assets/" prefix, so a new path has to start with it.
struct Theme {
    std::string banner;
    std::string box;
};

// Image id 2 has its own pair of pictures; any other id falls back to the general pair.
Theme themeOf(int imageId) {
    if (imageId == 2) return {"assets/unpack/other/activity_bg_9_guoqing.jpg", "assets/unpack/box/box_guoqing.png"};
    return {"assets/unpack/other/activity_bg_9.jpg", "dialog_box_2"};
}

/// One trade: its costs with what the player holds, the goods it gives, the trades left and its control.
class TierRowObject : public display::GroupObject {
public:
    // Set by the dialog after build has run. The button's handler looks it up at the moment of
    // release, so the late assignment still counts.
    display::Callback<void()> onExchange{this};

    // The row keeps its own copy of the tier, so a later change to the dialog's data does not
    // reach it by itself: exchange writes the new count through tier(). The height is settled
    // first because the places of the costs, count line and button are worked out from it.
    void build(const WelfareTier& tier, const Business& business) {
        tier_ = tier;
        business_ = business;
        // Three costs still fit one line and keep 200; a fourth makes the row 249.
        height_ = std::ssize(tier.costs) > costsToALine ? tallRowHeight : rowHeight;
        const auto box = imageMod::create(this, "other", 1, "box_exchange_bg");
        // The one background picture is stretched downwards only, by 249 / 200 = 1.245 for a tall
        // row.
        box->setScale(1, height_ / rowHeight);
        const double top = -height_ / 2;
        for (std::size_t i = 0; i < tier.costs.size(); ++i) {
            const Point place{costLeft + iconPitch * static_cast<double>(i % costsToALine),
                              top + 62 + 92 * static_cast<double>(i / costsToALine)};
            // Kept in the order of the tier's costs, since refresh pairs the two lists by index.
            costs_.push_back(addCost(tier.costs[i], place));
        }
        // Arrow and awards line up with the first line of costs, not with the middle of the row,
        // so they keep their place in a tall row.
        const double middle = top + 62;
        imageMod::create(this, "other", 1, "green_arrow", {-12, middle});
        for (std::size_t i = 0; i < tier.awards.size(); ++i) {
            const auto icon = addAwardIcon({.parent = this,
                                            .position = {givenLeft + iconPitch * static_cast<double>(i), middle},
                                            .goods = tier.awards[i],
                                            .business = business,
                                            .scale = iconScale,
                                            .opensDetail = false});
            const Award given = welfareRules::toAward(tier.awards[i], business);
            // The award is captured by value because a tap comes long after this loop has ended.
            icon->onTap([given] {
                showGoodsPopup(
                    "兑换道具详情", given,
                    {{"兑换数量 : ", std::to_string(given.Count)}, {dialogParts::bodyColor, dialogParts::bodyColor}});
                return true;
            });
        }
        // Created without text; refresh writes it.
        countLine_ = uiMod::plainText({.parent = this,
                                       .x = costLeft - 40,
                                       .y = height_ / 2 - 26,
                                       .size = 20,
                                       .color = palette::light,
                                       .anchor = Anchor::left});
        button_ = myWidget::textButton({.parent = this,
                                        .x = controlX,
                                        .y = height_ / 2 - 50,
                                        .text = "兑  换",
                                        .scaleNum = 2.4,
                                        .onRelease = [this] { onExchange(); }});
        // Takes nearly the same place as the button. refresh shows one of the two and hides the
        // other.
        stamp_ = imageMod::create(this, "other", 1, "collect_over", {controlX, height_ / 2 - 60});
        // Has to come last: it touches the cost icons, the count line, the button and the stamp,
        // which must all exist by then.
        refresh();
    }

    double height() const { return height_; }
    // Gives write access to the row's own copy; a caller that changes it has to call refresh to
    // make the change visible.
    WelfareTier& tier() { return tier_; }

    /// Redraws what the goods held and the trades made decide.
    void refresh() {
        for (std::size_t i = 0; i < costs_.size(); ++i) {
            const auto& cost = tier_.costs[i];
            const auto held = activityMod::getItemCount(cost.Type, cost.Id);
            // The icon writes both numbers short, held in the short or the enough colour.
            costs_[i]->setItemLimitCount(fmt::format("{}/{}", held, cost.Count), true);
        }
        // With a limit of 5 and 2 trades made, the line reads 3/5.
        const int left = tier_.exchangeLimit - tier_.exchanged;
        countLine_->setText(fmt::format("可兑换次数:{}/{}", left, tier_.exchangeLimit));
        // `can` asks about the goods held as well as the limit, while `spent` looks at the limit
        // alone. The two visibility conditions below are exact opposites, so either the button or
        // the stamp shows. With trades left but too few goods, the button stays visible and turns
        // grey.
        const bool can = activityMod::canExchange(tier_.costs, tier_.exchangeLimit, tier_.exchanged);
        const bool spent = tier_.exchanged >= tier_.exchangeLimit;
        button_->isVisible = !spent || can;
        button_->setGray(!can);
        stamp_->isVisible = !can && spent;
    }

private:
    // Makes the icon without its held/needed text, which refresh adds once the icon is in
    // `costs_`. It reads `business_`, so build must have set that before.
    FramedIcon addCost(const AwardTriple& cost, Point place) {
        const Award goods = welfareRules::toAward(cost, business_);
        const auto icon = addGoodsIcon(this, goods, place);
        icon->setScale(iconScale);
        icon->onTap([goods, cost] {
            // Counted again at each tap, so the popup is right even after trades made since the
            // row was built.
            const auto held = activityMod::getItemCount(goods.Type, goods.Id);
            // The three text pieces pair with the three colours in order; the middle one, the
            // number held, changes colour with whether the cost is covered.
            showGoodsPopup(
                "收集道具详情", goods,
                {{"收集需求 : ", logicMod::transNum(static_cast<double>(held)), fmt::format("/{}", cost.Count)},
                 {dialogParts::bodyColor,
                  activityMod::holdsCost(cost) ? dialogParts::enoughColor : dialogParts::shortColor,
                  dialogParts::bodyColor}});
            return true;
        });
        return icon;
    }

    WelfareTier tier_;
    Business business_;
    double height_ = rowHeight;
    std::vector<FramedIcon> costs_;
    Text countLine_;
    ImageButton button_;
    Image stamp_;
};

using TierRow = Shared<TierRowObject>;

// The dialog itself: banner, time strip and a scrolling list of trades. It sends the trade
// requests for its rows and, on an answer, updates the goods held, its own data and the rows
// together.
class CollectExchangeObject : public display::GroupObject {
public:
    void build(const Row<WelfareRow>& row, const Business& business) {
        // Stored before anything is drawn, since the add methods below read these members and take
        // no arguments.
        row_ = row;
        business_ = business;
        addFrame(this, {.title = row->Name, .onClose = [this] { close(); }});
        addBanner();
        addTime();
        imageMod::create(this, "other", 1, "activity_exchange_bar", {HALF_W, stripY});
        uiMod::strokeText({.parent = this,
                           .x = 150,
                           .y = stripY,
                           .str = "兑换条件",
                           .size = 24,
                           .color1 = palette::title,
                           .color2 = palette::outline});
        uiMod::strokeText({.parent = this,
                           .x = 420,
                           .y = stripY,
                           .str = "兑换物品",
                           .size = 24,
                           .color1 = palette::title,
                           .color2 = palette::outline});
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = listBottom - listTop,
                                       .horizontalScrollDisabled = true});
        addTiers();
        // Only an entry still marked unopened is reported as read, so opening the dialog again
        // after that mark has changed sends nothing.
        if (row->Attention == WelfareRow::unopened) activityMod::unReadToRead(row->Type);
    }

private:
    void addBanner() {
        const auto theme = themeOf(row_->ImageId);
        display::newImage(this, theme.banner, {HALF_W, headerTop + headerHeight / 2});
        imageMod::create(this, "other", 1, "welfare_header_rim", {HALF_W, headerBottom});
        myWidget::createButton({.parent = this,
                                .x = 50,
                                .y = headerTop + 44,
                                .defaultFile = "btn_info",
                                .audioIndex = sounds::click.index,
                                .onRelease = [] { showRules("兑换规则", rules, 520); }});
        const Group box = display::newGroup(this, {430, headerTop + 120});
        // The text comes before its frame because the frame's height is taken from the wrapped
        // text. The frame, being created later, must then be sent to the back or it would cover
        // the words.
        const auto text = uiMod::plainText({.parent = box,
                                            .x = -130,
                                            .str = row_->Explain,
                                            .size = 20,
                                            .color = palette::light,
                                            .anchor = Anchor::left,
                                            .width = 260});
        const auto frame = theme.box.starts_with("assets/") ? display::newImage(box, theme.box)
                                                            : imageMod::create(box, "other", 1, theme.box);
        frame->toBack();
        const double height = text->contentBounds().height() + 30;
        // Scales from the picture's own height: a text 90 points tall wants 120, so a frame of 60
        // is stretched by 2.
        frame->setScale(1, height / frame->contentBounds().height());
    }

    void addTime() {
        display::newRect(this, {HALF_W, timeY}, {SCREEN_W, 48}, Color::black())->alpha = 0.7;
        const auto label = uiMod::strokeText({.parent = this,
                                              .x = 20,
                                              .y = timeY,
                                              .str = "活动时间:",
                                              .size = 22,
                                              .color1 = palette::light,
                                              .color2 = palette::outline,
                                              .anchor = Anchor::left});
        const auto clock = imageMod::create(this, "other", 1, "welfare_clock", {148, timeY});
        const auto text = uiMod::strokeText({.parent = this,
                                             .x = 172,
                                             .y = timeY,
                                             .size = 22,
                                             .color1 = palette::green,
                                             .color2 = palette::outline,
                                             .anchor = Anchor::left});
        auto left = welfareRules::secondsLeft(row_->EndTime);
        // Only a negative time counts as over at the start. Such an event gets no time text and
        // changes to the ended label on the first tick.
        auto ended = std::make_shared<bool>(left < 0);
        if (!*ended) text->setText(logicMod::transSecond(left));
        // The end takes two ticks. From 1 second left, the first tick writes zero and sets the
        // flag; the next one changes the label, removes the clock and the time, and returns false
        // to stop. Without that stop, a further tick would work on objects already removed.
        timer::repeatWhile(this, 1000ms, [label, clock, text, ended, left]() mutable {
            if (!*ended) {
                text->setText(logicMod::transSecond(--left));
                *ended = left <= 0;
                return true;
            }
            label->setText("活动已结束");
            label->setFontColor(palette::deepRed, palette::outline);
            display::remove(clock);
            display::remove(text);
            return false;
        });
    }

    // Rows are placed by their middle, so half the height is added to the running top. A first row
    // of 200 sits at 100 and moves the top to 218; a second of 249 then sits at 342.5.
    void addTiers() {
        double top = 0;
        for (std::size_t i = 0; i < row_->tiers.size(); ++i) {
            const auto item = display::make<TierRowObject>(list_->content(), row_->tiers[i], business_);
            item->x = HALF_W;
            item->y = top + item->height() / 2;
            top += item->height() + rowGap;
            // Trades are numbered from 1 in the request, so exchange takes one off again to reach
            // the lists.
            item->onExchange = [this, index = static_cast<int>(i) + 1] { exchange(index); };
            rows_.push_back(item);
        }
    }

    // Nothing changes on screen or in the goods held until the reply arrives. The reply brings the
    // awards to show; the costs paid and the trade count are worked out here.
    void exchange(int index) {
        activityMod::getAward(row_->Type, index, owned(this, [this, index](const activityMod::AwardReply& reply) {
                                  auto& tier = row_->tiers[index - 1];
                                  for (const auto& cost : tier.costs) pay(cost);
                                  ++tier.exchanged;
                                  // The row draws from its own copy of the tier, so the count has
                                  // to be written there too before the refresh.
                                  rows_[index - 1]->tier().exchanged = tier.exchanged;
                                  showClaimed(reply.Awards, business_);
                                  // Every row is redrawn, not just the one traded, because another
                                  // trade may ask for the goods that were just spent.
                                  for (const auto& row : rows_) row->refresh();
                              }));
    }

    // Game gold lives in the role data and the other goods in the item counts, so each has its own
    // update. Both take the new total, not the difference: 50 held and a cost of 20 pass 30.
    static void pay(const AwardTriple& cost) {
        if (cost.Type == enums::goodsType::GAME_GOLD) {
            return rtUtils::role::updateRoleGameGold(runtime::data::Role.GameGold - cost.Count);
        }
        goodsMod::updateItemNum(cost.Type, cost.Id, activityMod::getItemCount(cost.Type, cost.Id) - cost.Count);
    }

    void close() {
        rows_.clear();
        closeDialog(this);
    }

    Row<WelfareRow> row_;
    Business business_;
    widget::ScrollView list_;
    std::vector<TierRow> rows_;
};

}  // namespace

// Opens the dialog under `parent`; the arguments go on to build.
Group create(const Group& parent, const Row<WelfareRow>& welfareData, const Business& business) {
    return display::make<CollectExchangeObject>(parent, welfareData, business);
}

}  // namespace collectExchangeDialog
