/*
 * Puts up the daily sign-in box, with a cell for each day of the cycle and one button. SignInBox
 * draws everything once from its options and has no way to update, so it is removed after a
 * sign-in instead of redrawn. The button and the cell of the open day both lead to signIn(), which
 * sends the request and, on the reply, removes the box and plays the effect of the award.
 */
#include "game/city/screens/signInDialog.h"

#include <fmt/format.h>

#include "core/common/text.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/city/model/dailyAwards.h"
#include "game/common/dialogParts.h"
#include "game/common/gainEffects.h"
#include "game/common/headMod.h"
#include "game/rules/rounding.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/maskLayer.h"

namespace signInDialog {
namespace {

using namespace dialogParts;

constexpr int daysInCycle = 7;
constexpr Point iconPlace{0, -15};

/// Two rows of three, and the last day centred under them.
Point cellPlace(int day) {
    // Day 5 falls in column 1 of row 1, at HALF_W and 385 + 206 = 591. Day 7 would come out in
    // column 0 of row 2, so it is moved to the middle column.
    const int column = day == daysInCycle ? 1 : (day - 1) % 3;
    const int row = (day - 1) / 3;
    return {HALF_W + (column - 1) * 180, 385. + row * 206};
}

void addAwardName(const Group& cell, const Award& award) {
    // The first piece of the name has a line to itself, and the second shares the lower line with
    // the count.
    const auto lines = common::cutString(goodsMod::getNewGoodsName(award), 10);
    addCaption(cell, {0, 48}, nth(lines, 1), 20);
    lineUp({addCaption(cell, {}, nth(lines, 2), 20, enoughColor),
            addCaption(cell, {}, fmt::format("X{}", award.Count), 20, enoughColor)},
           {0, 75}, 0.5, 0);
}

class SignInBox : public display::GroupObject {
public:
    void build(const Options& options) {
        // Keeps the number shown and the marked cells within the cycle: a count of 9 is treated as
        // 7.
        const int signedDays = std::clamp(options.signInNum, 0, daysInCycle);
        const bool isSigned = options.todayIsSign != 0;
        uiMod::createMaskLayer({.parent = this, .alpha = 0.6});
        display::newImage(this, "assets/unpack/box/sign_in_bg.png", SCREEN_CENTER);
        // Closed, it hears no more touches: a sign-in tapped in the same frame is not sent.
        myWidget::closeButton(this, {578, 178}, [this] {
            uiMod::createTouchBlocker(this);
            timer::after(this, 1ms, [this] { removeSelf(); });
        });
        lineUp({addCaption(this, {}, "您已连续签到", 32, 2),
                uiMod::numberUsingImage({.parent = this, .value = signedDays, .set = "num_vip", .step = 9}),
                addCaption(this, {}, "次", 32, 2)},
               {HALF_W, 245}, 0.5);

        // A list shorter than the cycle ends the loop early. The type is named because size() is
        // unsigned and would not match daysInCycle.
        for (int day = 1; day <= std::min<int>(daysInCycle, options.itemList.size()); ++day) {
            addCell(day, nth(options.itemList, day), day <= signedDays,
                    !isSigned && day == logicMod::plusOne(signedDays));
        }

        constexpr Point buttonPlace{HALF_W, 952};
        myWidget::createButton({.parent = this,
                                .x = buttonPlace.x,
                                .y = buttonPlace.y,
                                .normal = myWidget::ButtonFace::red,
                                .scaleNum = 5,
                                .isGray = isSigned,
                                .onRelease = [this] { signIn(); }});
        const auto label = imageMod::create(this, "text", 1, "text_sign_in", buttonPlace - Point{0, 2});
        // The label is a separate picture on top of the button, so the button's isGray does not
        // reach it.
        if (isSigned) uiMod::setFillColor(label);
    }

private:
    void addCell(int day, const Award& award, bool hasGot, bool canGet) {
        const auto cell = display::newGroup(this, cellPlace(day));
        display::newImage(cell, "assets/unpack/box/box_sign_bg.png");
        addCaption(cell, {0, -77}, fmt::format("第{}天", day), 20);
        const auto icon = headMod::newItemIcon(
            {.parent = cell, .y = iconPlace.y, .itemType = award.Type, .itemId = award.Id, .width = 90, .height = 90});
        addAwardName(cell, award);
        if (hasGot) {
            uiMod::setFillColor(icon);
            imageMod::create(cell, "other", 1, "has_sign_in", iconPlace);
        } else if (canGet) {
            sprNewMod::playSprite(cell, "sign_in_effect", iconPlace);
            cell->onTap([this] { signIn(); });
        }
    }

    void signIn() {
        // The box stays until the reply arrives. Only the first award of the reply gets an effect,
        // and an empty reply just removes the box.
        buildingMod::signIn([box = Group(this)](const Awards& awards) {
            box->removeSelf();
            if (!awards.empty()) gameUiMod::onlineAwardEffect(awards.front());
        });
    }
};

}  // namespace

void create(const Options& options) {
    display::make<SignInBox>(globalGroup(), options);
}

}  // namespace signInDialog
