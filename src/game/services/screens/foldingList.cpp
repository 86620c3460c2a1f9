/*
 * Stacks headers and bodies in an accordion and keeps each header's arrow in step with which body
 * is open.
 */
#include "game/services/screens/foldingList.h"

#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"

void FoldingList::build(double top, double headerHeight) {
    const double height = SCREEN_H - top - 16;
    headerHeight_ = headerHeight;
    list_ = myWidget::newListView({.parent = this, .x = HALF_W, .y = top + height / 2, .height = height, .difY = 6});
}

void FoldingList::add(const Group& header, const Group& body) {
    // The arrows already stored count the earlier headers. With headers of 72, the third has its
    // top at 144, its centre at 180 and its body at 216.
    const double top = headerHeight_ * arrows_.size();
    header->setPosition(HALF_W, top + headerHeight_ / 2);
    body->setPosition(HALF_W, top + headerHeight_);
    arrows_.push_back(imageMod::create(header, "button", 1, "btn_flex_over", {262, 0}));
    // Taken after the push, so the first header gets index 1.
    header->onTap([this, index = static_cast<int>(arrows_.size())] {
        musicMod::play(sounds::click);
        toggle(index, false);
    });
    list_->insertItems({{.header = header, .detail = body}});
}

void FoldingList::toggle(int index, bool isInstant) {
    // Read before showSubItem changes the open entry. Tapping the open header gives 0, which
    // matches no arrow, so all of them turn back.
    const int opened = list_->openIndex() == index ? 0 : index;
    for (int each = 1; each <= std::ssize(arrows_); ++each) arrows_[each - 1]->yScale = each == opened ? -1 : 1;
    list_->showSubItem(index, isInstant);
}
