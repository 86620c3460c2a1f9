#include "game/shop/screens/giftCard.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/common/dialogParts.h"
#include "game/shop/screens/priceButton.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/toast.h"

namespace buyGiftDialog {
namespace {

constexpr double footY = 92;

/// The server chooses styles by number; one that this version lacks is the first.
Image addStyled(const Group& parent, const char* name, int style, Point center = {}) {
    const auto own = imageMod::tryCreate(parent, {"other", 2, fmt::format("{}_{}", name, style)}, center);
    return own ? own : imageMod::create(parent, "other", 2, fmt::format("{}_1", name), center);
}

std::string picturePath(int id) {
    return fmt::format("assets/unpack/gift/gift_bg_{}.png", id);
}

Image addWord(const Group& parent, const char* name, Point center = {}) {
    return imageMod::create(parent, "text", 3, name, center);
}

void addTwinkle(const Group& parent, Point center, Millis delay) {
    const auto star = imageMod::create(parent, "other", 1, "vip_start", center);
    star->setScale(0.01);
    const auto swell = [star](double share) { star->setScale(1.4 * (1 - std::abs(2 * share - 1))); };
    tween::to(star, {.time = 1400ms, .delay = delay, .rotation = 180, .iterations = 0, .onUpdate = swell});
}

}  // namespace

void GiftCard::build(const GiftOffer& gift, Form form) {
    gift_ = gift;
    picture = display::newImage(this, picturePath(display::imageExists(picturePath(gift.BgImgId)) ? gift.BgImgId : 1));
    addName();
    addRebate();
    addLimit();
    addCountdown(form == Form::large ? 1000ms : 500ms);
    if (form == Form::large) {
        addLargeButton();
    } else {
        priceButton::create(this, {200, footY}, gift.Price, [this] { buy(); });
    }
}

void GiftCard::addName() {
    constexpr Point center{-140, -90};
    addStyled(this, "gift_name", gift_.NameImgId, center);
    uiMod::strokeText(
        {.parent = this, .x = center.x, .y = center.y - 6, .str = gift_.Name, .size = 28, .color1 = 2, .color2 = 12});
}

void GiftCard::addRebate() {
    const Group badge = display::newGroup(this, {196, -36});
    addStyled(badge, "gift_star", gift_.StarLv);
    addWord(badge, "text_fanli", {0, -22});

    const auto figure = rechargeMod::rebateFigure(gift_.Desc);
    const bool hasPictures = std::ranges::all_of(figure, [](char c) { return c >= '0' && c <= '9'; });
    const Object number =
        hasPictures ? Object(uiMod::numberUsingImage({.parent = badge, .value = figure, .set = "gift_bag", .step = 19}))
                    : Object(uiMod::strokeText({.parent = badge, .str = figure, .size = 26, .color1 = 13}));
    dialogParts::lineUp({number, addWord(badge, "text_percent")}, {0, 16}, 0.5, 0);
}

void GiftCard::addLimit() {
    const bool wasBought = gift_.BuyNum > 0;
    const int limit = std::max(gift_.Limit, 0);
    const auto figure = wasBought ? fmt::format("{}/{}", gift_.BuyNum, limit) : std::to_string(limit);
    const auto digits = uiMod::numberUsingImage({.parent = this, .value = figure, .set = "num_vip", .step = 15});
    dialogParts::lineUp({addWord(this, wasBought ? "yigou" : "xiangou"), digits, addWord(this, "ci")}, {10, footY}, 0.5,
                        2);
}

void GiftCard::addCountdown(Millis interval) {
    imageMod::create(this, "other", 2, "shop_clock", {-258, footY});
    const auto label = uiMod::strokeText(
        {.parent = this, .x = -236, .y = footY, .size = 23, .color1 = 1, .color2 = 12, .anchor = Anchor::left});
    const auto refresh = [label, endTime = gift_.EndTime] {
        const auto left = serverClock::secondsUntil(endTime);
        label->setText(left > 0 ? common::formatTime(left) : "已结束");
        return left > 0;
    };
    if (refresh()) timer::repeatWhile(this, interval, refresh);
}

void GiftCard::addLargeButton() {
    constexpr double sweep = 200;
    const Group place = display::newGroup(this, {0, largeButtonY});
    myWidget::createButton({.parent = place,
                            .defaultFile = "btn_gift_buy",
                            .packIndex = 2,
                            .audioIndex = sounds::buy.index,
                            .onRelease = [this] { buy(); }});
    priceButton::addPrice(place, {}, gift_.Price)->setScale(1.3);

    effects_ = display::newGroup(place);
    const Group face = display::newGroup(effects_);
    face->clip = Bounds::centred({216, 64});
    const auto light = imageMod::create(face, "other", 2, "gift_button_light", {-sweep, 0});
    tween::to(light, {.time = 2s, .x = sweep, .iterations = 0});
    addTwinkle(effects_, {-98, -26}, 0ms);
    addTwinkle(effects_, {102, 22}, 700ms);
}

void GiftCard::buy() {
    if (serverClock::secondsUntil(gift_.EndTime) <= 0) return uiMod::prompt("礼包已过期");
    if (gift_.BuyNum >= gift_.Limit) return uiMod::prompt("购买次数已满");

    const std::function<void()> countPurchase = owned(this, [this] {
        display::remove(effects_);
        ++gift_.BuyNum;
        onBought();
    });
    const RechargeInfo purchase{.rmb = static_cast<double>(gift_.Price),
                                .productName = gift_.Name,
                                .payProductIndex = fmt::format("{}-{}", gift_.SellId, gift_.Id.value_or(0))};
    rechargeMod::pay(purchase, [countPurchase](const VerifiedOrder& order) {
        rechargeMod::credit(order, "购买礼包成功");
        countPurchase();
    });
}

}  // namespace buyGiftDialog
