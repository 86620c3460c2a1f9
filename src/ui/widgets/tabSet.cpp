/*
 * Keeps a row of tabs and the contents behind them, and switches between them. A tab's button
 * calls `showTabContent`, which makes the content if it is not there yet, changes the look of the
 * row, shows one content and hides the others, and calls the contents' hooks around that. `tabs_`
 * holds the row by position, so id 1 is at index 0, while the two maps are keyed by id and may
 * lack entries. Contents that are plain groups are shown and hidden too, but get no hooks.
 */
#include "ui/widgets/tabSet.h"

#include "platform/button.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"

namespace tabPanel {

Shared<TabSet> TabContent::panel() const {
    return parent().as<TabSet>();
}

int TabContent::tabId() const {
    const auto tabs = panel();
    if (!tabs) return 0;
    // Finds itself by address among the contents, as it does not store its id. While it is still
    // being built it is not in the map, so the answer is 0.
    const auto own = std::ranges::find(tabs->tabGroups_, this, [](const auto& entry) { return entry.second.get(); });
    return own == tabs->tabGroups_.end() ? 0 : own->first;
}

void TabContent::addList(double top, double bottomPadding) {
    scrollView = myWidget::customScrollView({.parent = this,
                                             .left = 0,
                                             .top = top,
                                             .height = SCREEN_H - top - 18,
                                             .bottomPadding = bottomPadding,
                                             .horizontalScrollDisabled = true});
}

void TabSet::addCreateFunc(int id, CreateFunc create) {
    // After removal nothing may be stored any more. A new function for an id whose content exists
    // has no effect on that content.
    if (!isRemoved()) tabCreateFunc_[id] = std::move(create);
}

void TabSet::addTabContent(int id, const Group& content) {
    insert(content);
    // A content made for a tab that is not shown yet starts hidden; `showTabContent` makes it
    // visible after `preShowTab`.
    content->isVisible = id == showTabId_;
    tabGroups_[id] = content;
}

Group TabSet::tabGroup(int id) const {
    const auto found = tabGroups_.find(id);
    return found == tabGroups_.end() ? Group{} : found->second;
}

void TabSet::showTabContent(int id) {
    if (isRemoved()) return;
    if (!tabGroup(id)) {
        // Copied, so that the function stays whole if the map changes while it runs. An id with
        // neither content nor function throws here.
        const auto create = tabCreateFunc_.at(id);
        addTabContent(id, create(this));
    }
    const auto content = contentOf(id);
    // Taken before the id changes. At the first showing the id is 0, which has no content, so this
    // is empty.
    const auto previous = contentOf(showTabId_);
    if (switchesIdFirst) showTabId_ = id;
    // The old content is still on the screen at this point; the new one may prepare itself before
    // it is seen.
    if (content) content->preShowTab();

    for (int each = 1; each <= tabCount(); ++each) showSelected(each, each == id);
    for (const auto& [each, group] : tabGroups_) group->isVisible = each == id;
    showTabId_ = id;

    if (content) content->afterShowTab();
    if (previous && tellsHiddenContent) previous->afterHideTab();
}

void TabSet::showSelected(int id, bool isSelected) {
    const auto& shown = tab(id);
    shown.button->isVisible = !isSelected;
    shown.selectedImage->isVisible = isSelected;
    // Showing a tab that had disappeared brings it back into the row.
    if (isSelected && shown.hasDisappeared) appearTabContent(id);
    if (!shown.label) return;
    shown.label->setFontColor(isSelected ? 2 : labelStyle.color, 12);
    // Worked out from the picture's place each time, not by moving the label, so repeated calls do
    // not add up.
    shown.label->y = shown.selectedImage->y + (isSelected ? labelStyle.selectedY : labelStyle.y);
    shown.shadow->y = shown.selectedImage->y + (isSelected ? labelStyle.selectedShadowY : labelStyle.shadowY);
}

void TabSet::removeTabContent(int id) {
    if (const auto content = contentOf(id)) content->removeTab();
}

void TabSet::removeAllTabContents() {
    // Goes through a copy, because a `removeTab` may change the map. Tabs whose content was never
    // made are passed over.
    for (const auto& [id, group] : std::map(tabGroups_)) removeTabContent(id);
}

void TabSet::appearTabContent(int id) {
    tabs_.at(id - 1).hasDisappeared = false;
    revealTab(id);
}

void TabSet::disappearTabContent(int id) {
    if (id == showTabId_) return;
    tabs_.at(id - 1).hasDisappeared = true;
    revealTab(id);
}

void TabSet::revealTab(int id) {
    // The one rule for a tab's visibility, used when tabs are added, appear, disappear or land
    // after flying in.
    tab(id).group->isVisible = !hidesTabs && !tab(id).hasDisappeared;
}

void TabSet::setRoundNum(int id, std::int64_t count) {
    if (tab(id).redBall) tab(id).redBall->resetNum(count);
}

void TabSet::setTabText(int id, const std::string& text) {
    // Only for tabs that got a label from `addLabel`; the shadow is a text of its own and must
    // change with it.
    tab(id).label->setText(text);
    tab(id).shadow->setText(text);
}

EffectScrollView TabSet::shownList() const {
    const auto content = contentOf(showTabId_);
    if (!content) return {};
    // Small tabs inside the content go first and are asked the same question, down to the
    // innermost shown content. The answer is empty if that one has no list.
    return content->smallTabPanel ? content->smallTabPanel->shownList() : content->scrollView;
}

Tab& TabSet::addTabGroup() {
    // The reference returned below holds only until the next tab is added, as the vector may then
    // move its tabs.
    tabs_.push_back({.group = display::newGroup(this)});
    revealTab(tabCount());
    return tabs_.back();
}

Tab& TabSet::addFrameTab(Point place, const std::string& frame, const std::string& selectedFrame, int audioIndex) {
    auto& added = addTabGroup();
    // The new tab is already counted, so the count caught in `onRelease` is its own id. It is
    // caught by value and does not change as more tabs come.
    added.button = myWidget::createButton({.parent = added.group,
                                           .x = place.x,
                                           .y = place.y,
                                           .defaultFile = frame,
                                           .overFile = selectedFrame,
                                           .anchor = Anchor::left,
                                           .audioIndex = audioIndex,
                                           .onRelease = [this, id = tabCount()] { showTabContent(id); }});
    added.selectedImage = imageMod::create(added.group, "button", 1, selectedFrame, place);
    // The picture is placed by its centre and the button by its left edge, so half a width lines
    // them up: a picture 140 wide at 25 moves to 95.
    added.selectedImage->x += added.selectedImage->width() / 2;
    added.selectedImage->isVisible = false;
    return added;
}

Tab& TabSet::addPictureTab(Point place, const PictureTabEntry& entry) {
    auto& added = addTabGroup();
    added.button = widget::newButton({.parent = added.group,
                                      .x = place.x,
                                      .y = place.y,
                                      .defaultFile = entry.imgPath,
                                      .overFile = entry.overImgPath,
                                      .onRelease = [this, id = tabCount()] { showTabContent(id); }});
    // The button moves before the selected picture is made, since that one copies its position.
    added.button->x += added.button->width() / 2;
    added.selectedImage = display::newImage(added.group, entry.overImgPath, added.button->position());
    added.selectedImage->isVisible = false;
    return added;
}

void TabSet::addLabel(Tab& tab, const std::string& text, double size, double shadowSize) {
    // Labels are centred on the selected picture, so it must be in its final place by now, and
    // `labelStyle` must be set.
    const Point center = tab.selectedImage->position();
    tab.shadow = uiMod::plainText({.parent = tab.group,
                                   .x = center.x,
                                   .y = center.y + labelStyle.shadowY,
                                   .str = text,
                                   .size = shadowSize,
                                   .color = Color::black(0.6)});
    tab.label = uiMod::strokeText({.parent = tab.group,
                                   .x = center.x,
                                   .y = center.y + labelStyle.y,
                                   .str = text,
                                   .size = size,
                                   .color1 = labelStyle.color,
                                   .color2 = 12});
}

void TabSet::addRedBall(Tab& tab, Point inset, Point numberShift) {
    // Measured in the group that also holds the red ball. With a right edge at 175, a top at 60
    // and an inset of 15 and 10, the ball lies at 160, 70.
    const Bounds image = tab.selectedImage->boundsInParent();
    tab.redBall = gameUiMod::createRedBallGroup({.parent = tab.group,
                                                 .x = image.xMax - inset.x,
                                                 .y = image.yMin + inset.y,
                                                 .numDeltaX = numberShift.x,
                                                 .numDeltaY = numberShift.y});
}

void TabSet::release() {
    // Drops the functions with whatever they captured, and the references to the contents. The row
    // itself stays, so `tabCount` and `tab` still answer.
    tabCreateFunc_.clear();
    tabGroups_.clear();
}

}  // namespace tabPanel
