#include "game/shop/screens/goodsTabs.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/rules/prices.h"
#include "game/shop/model/goodsMod.h"
#include "platform/timer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/smallTabPanel.h"

namespace goodsTabs {
namespace {

using namespace dialogParts;

constexpr int smallTabCount = 4;
constexpr double listTop = 204;
constexpr double listHeight = SCREEN_H - listTop - 18;

FramedIcon addIcon(const Group& parent, Point center, const Award& goods) {
    return headMod::newItemIcon({.parent = parent,
                                 .x = center.x,
                                 .y = center.y,
                                 .itemType = goods.Type,
                                 .itemId = goods.Id,
                                 .imgId = goods.ImgId,
                                 .itemLv = goods.ItemLv,
                                 .count = goods.Count > 0 ? std::optional(goods.Count) : std::nullopt,
                                 .width = 120,
                                 .height = 120});
}

}  // namespace

FramedIcon addGoodsRow(const Group& row, const Award& goods, double descriptionWidth) {
    constexpr double textX = -154;
    uiMod::createRegularNinePatchImage({.parent = row, .width = 600, .height = rowPitch - 8});
    addLabel(row, {textX, -44}, goodsMod::getNewGoodsName(goods), 25, headingColor);
    uiMod::plainText({.parent = row,
                      .x = textX,
                      .y = -22,
                      .str = goodsMod::getGoodsDesc(goods),
                      .size = 19,
                      .color = bodyColor,
                      .anchor = Anchor::topLeft,
                      .width = descriptionWidth});
    return addIcon(row, {-224, 0}, goods);
}

void addRowButton(const Group& row, double y, const std::string& text, std::function<void()> onRelease, bool isGray) {
    myWidget::textButton({.parent = row,
                          .x = buttonX,
                          .y = y,
                          .text = text,
                          .size = 24,
                          .scaleNum = 1.5,
                          .isGray = isGray,
                          .onRelease = std::move(onRelease)});
}

Group addPrice(const Group& row, double y, std::int64_t price) {
    const Group line = display::newGroup(row, {buttonX, y});
    lineUp({addIngot(line), addLabel(line, {}, price)}, {}, 0.5);
    return line;
}

void addGoodsHeading(const Group& dialog, double y, const Award& goods) {
    const auto name = addLabel(dialog, {}, goodsMod::getNewGoodsName(goods), 28, headingColor);
    lineUp({addIcon(dialog, {}, goods), name}, {HALF_W, y}, 0.5, 20);
}

void CostLine::build(double lineY, std::int64_t cost, Coloured coloured) {
    setPosition(HALF_W, lineY);
    owned_ = logicMod::heldOf(Price::ingots(0));
    uiMod::anchored(addCaption(this, {-55, 0}, "花费: ", 24), Anchor::right);
    addIngot(this, {-35, 0});
    amount_ = addLabel(this, {-10, 0}, "");
    if (coloured == Coloured::costAlone) ownedText_ = addLabel(this, {}, fmt::format("/{}", owned_));
    setCost(cost);
}

bool CostLine::isShort() const {
    // Against the ingots that the line shows, read when it was built, whatever comes in while it stands.
    return !logicMod::canPay(Price::ingots(cost_), owned_);
}

void CostLine::setCost(std::int64_t cost) {
    cost_ = cost;
    uiMod::setNewFontColorId(amount_, isShort() ? shortColor : enoughColor);
    if (!ownedText_) return amount_->setText(fmt::format("{}/{}", cost_, owned_));
    amount_->setText(std::to_string(cost_));
    ownedText_->x = amount_->boundsInParent().xMax;
}

void GoodsList::showRows(int count) {
    if (!scrollView) {
        addList(listTop);
        timer::everyFrame(this, [this](Millis) { addRowsInReach(); });
    }
    rowCount_ = count;
    scrollView->content()->removeChildren();
    scrollView->setScrollHeight(count * rowPitch);
    const double lowest = std::min(0.0, listHeight - count * rowPitch);
    if (scrollView->contentPosition().y < lowest) scrollView->scrollToPosition({.y = lowest, .time = 0ms});
    addRowsInReach();
}

void GoodsList::addRowsInReach() {
    const double reach = listHeight + rowPitch - scrollView->contentPosition().y;
    for (int index = scrollView->content()->numChildren(); index < rowCount_ && index * rowPitch < reach; ++index) {
        fillRow(scrollView->newRow({HALF_W, (index + 0.5) * rowPitch}), index);
    }
}

void CategoryTabs::build(int showSmallTab, const std::function<Group(const Group&, int)>& makeList) {
    firstSmallTab_ = std::clamp(showSmallTab, 1, smallTabCount);
    smallTabPanel = smallTabPanel::createSmallTabGroup(
        {.parent = this, .tabCfg = {{"资   源"}, {"战   斗"}, {"宝   箱"}, {"其   它"}}, .topPadding = 160});
    for (int tab = 1; tab <= smallTabCount; ++tab) {
        smallTabPanel->addCreateFunc(tab, [makeList, tab](const Group& parent) { return makeList(parent, tab); });
    }
}

void CategoryTabs::preShowTab() {
    const auto leaving = panel()->tabGroup(panel()->getShowTabId()).as<CategoryTabs>();
    smallTabPanel->showTabContent(leaving ? leaving->smallTabPanel->getShowTabId() : firstSmallTab_);
}

}  // namespace goodsTabs
