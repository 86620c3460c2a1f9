#include "game/shop/sceneNames.h"

#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/screens/giftCard.h"
#include "platform/timer.h"
#include "ui/media/musicMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/tabSet.h"

namespace buyGiftDialog {
namespace {

constexpr double listTop = 142;
constexpr double cardPitch = GiftCard::pictureSize.height + 14;

class GiftTab : public tabPanel::TabContent {
public:
    void build() {
        addList(listTop);
        emptyTip_ = uiMod::strokeText(
            {.parent = this, .x = HALF_W, .y = HALF_H, .str = "暂无礼包", .size = 32, .color1 = 1, .color2 = 12});
        emptyTip_->isVisible = false;
        createList();
    }

private:
    void createList() {
        rechargeMod::getGiftList(owned(this, [this](const std::vector<GiftOffer>& gifts) {
            scrollView->content()->removeChildren();
            emptyTip_->isVisible = gifts.empty();
            double rowY = cardPitch / 2;
            for (const auto& gift : gifts) {
                addCard(scrollView->newRow({HALF_W, rowY}), gift);
                rowY += cardPitch;
            }
        }));
    }

    void addCard(const Group& row, const GiftOffer& gift) {
        const std::function<void()> reload = owned(this, [this] { createList(); });
        const auto card = display::make<GiftCard>(row, gift, GiftCard::Form::small);
        card->onBought = reload;
        card->picture->onTap([gift, reload] {
            musicMod::play(sounds::click);
            createGiftDetailGroup(gift, reload);
        });
    }

    StrokeText emptyTip_;
};

void addContents(const Group& view, double top, const std::vector<AwardTriple>& contents) {
    constexpr Size pitch{280, 110};
    const auto list = widget::newScrollView({.parent = view,
                                             .left = HALF_W - pitch.width,
                                             .top = top,
                                             .width = 2 * pitch.width,
                                             .height = 4 * pitch.height,
                                             .horizontalScrollDisabled = true});
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const Award goods{contents[i].Type, contents[i].Id, contents[i].Count};
        const Group cell =
            display::newGroup(list->content(), uiMod::Grid{{58, pitch.height / 2}, pitch, 2}.at(static_cast<int>(i)));
        goodsMod::getGoodsIcon(cell, goods, 100, 100);
        uiMod::plainText({.parent = cell,
                          .x = 58,
                          .str = goodsMod::getNewGoodsName(goods),
                          .size = 22,
                          .color = dialogParts::bodyColor,
                          .anchor = Anchor::left,
                          .width = 160});
    }
}

}  // namespace

Group create(const Group& parent) {
    return display::make<GiftTab>(parent);
}

Group createGiftDetailGroup(const GiftOffer& gift, std::function<void()> onBought) {
    constexpr double boxTop = 130;
    constexpr double pictureY = boxTop + 146;
    const Group view = display::newGroup(globalGroup());
    const auto close = [view] { timer::after(view, 1ms, [view] { view->removeSelf(); }); };

    uiMod::createMaskLayer({.parent = view});
    uiMod::createRegularNinePatchImage({.parent = view,
                                        .x = HALF_W,
                                        .y = boxTop,
                                        .imgPath = uiMod::popupBoxPath,
                                        .width = 620,
                                        .height = 870,
                                        .cornerWidth = 70,
                                        .cornerHeight = 70,
                                        .anchor = Anchor::top});
    const auto card = display::make<GiftCard>(view, gift, GiftCard::Form::large);
    card->setPosition(HALF_W, pictureY);
    card->onBought = [onBought = std::move(onBought), close] {
        onBought();
        close();
    };
    addContents(view, pictureY + 146, gift.AwardList);
    myWidget::closeButton(view, {600, boxTop - 4}, close);
    return view;
}

}  // namespace buyGiftDialog
