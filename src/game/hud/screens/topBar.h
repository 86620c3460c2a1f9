#pragma once

#include <optional>

#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace hud {

/// How far the bar slides up, out of the way of a screen that opens over the map.
inline constexpr double topBarSlide = 150;

/// The lord at a glance: resources, VIP level, portrait, experience, stamina, fight power and ingots.
class TopBar : public display::GroupObject {
public:
    void build();
    /// Everything but the fight power and the portrait, which are redrawn when they change.
    void updateElement();
    void updateTxtFightPower();
    void updateHeadImg();
    void updateTitleMark();
    /// The resources and the VIP mark always stay.
    void show(bool isShown) { details_->isVisible = isShown; }

private:
    struct Amount {
        int type = 0;
        StrokeText label;
    };

    void addResources();
    void addVip();
    void addLord();
    void addFightPower();
    void addRecharge();
    void updateBars();
    void updateLevel();
    void updateVip();
    void updateAmounts();
    void shrinkFightPower();

    std::vector<Amount> amounts_;
    Group vipMark_;
    Digits vipDigits_;
    Group details_;
    Group head_;
    Image roleRedBall_;
    Digits levelDigits_;
    Image levelMark_;
    ProgressBar experience_;
    ProgressBar stamina_;
    Group powerHolder_;
    StrokeText power_;
    Text ingots_;
    std::optional<int> drawnLevel_;
    std::optional<int> drawnVipLevel_;
    std::optional<std::int64_t> drawnPower_;
};

}  // namespace hud
