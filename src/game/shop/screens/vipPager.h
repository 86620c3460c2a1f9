#pragma once

#include "platform/scrollView.h"

namespace vipDialog {

/// The privileges of one VIP level at a time; a swipe shows those of the next or the previous.
class Pager : public display::GroupObject {
public:
    /// It fills the screen below `top`.
    void build(double top);
    void updateScrollView(int level, Millis slideTime = 200ms);

private:
    void endSwipe(double travel);

    widget::ScrollView view_;
    int level_ = 0;
};

}  // namespace vipDialog
