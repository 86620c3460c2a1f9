#pragma once

#include <cstddef>

#include "platform/display.h"
#include "ui/widgets/tabSet.h"

namespace mailDialog {

/// What the mailbox's lists of mail and of reports share: rows at a fixed pitch in a scroll view, below the last one
/// the strip that asks for the next page, the tip of an empty list, and the two counters under the list.
class PagedListTab : public tabPanel::TabContent {
public:
    struct Look {
        int tab = 1;  ///< Its place in the mailbox, whose badge shows the unread.
        double rowPitch = 150;
        double showMoreBelow = 115;  ///< From the last row's centre to the strip's.
        int emptyTipNumber = 0;
    };

protected:
    void buildList(const Look& look);
    /// The next page, asked by a tap on the strip.
    virtual void loadMore() = 0;

    Point rowPlace(std::size_t index) const;
    template <class Rows>
    void layOutRows(const Rows& rows) {
        for (std::size_t index = 0; index < rows.size(); ++index) rows[index]->setPosition(rowPlace(index));
    }
    /// Puts the strip below `rowCount` rows, shown when `hasMore`, and lets the list scroll to it.
    void placeShowMore(std::size_t rowCount, bool hasMore);
    void hideShowMore();

    /// "N条未读" and "N条信息", the tab's badge, and the tip while the list counts nothing.
    void setCounters(int unread, int total);
    void setBadge(int unread);
    void setCountersVisible(bool visible);

private:
    void fitList();

    Look look_;
    Group showMore_;
    Group emptyTip_;
    Text unreadTxt_;
    Text totalTxt_;
};

}  // namespace mailDialog
