/*
 * Joins the sect chooser, the cost line and the button into one view, and asks for the change when
 * the button is released. The request's callback refreshes the role panel, removes the view and
 * then tells the caller. The back button only removes the view, so `finishListener` runs only
 * after a change.
 */
#include "game/common/sectChange.h"

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/changeCost.h"
#include "game/common/sectChooser.h"
#include "game/role/model/roleChanges.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "ui/media/sounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/toast.h"

namespace gameUiMod2 {
namespace {

using runtime::data::Role;

void changeSect(int sect, bool usesItem, const Group& view, const SectChangeOptions& options) {
    // Choosing the present sect ends here with a message, before any change is requested.
    if (sect == Role.RegionId) return gameUiMod::showMsgPopup("当前门派与旧门派一致，无需更换");

    roleChanges::changeSect(sect, usesItem, [view, options](bool newHead) {
        // Each listener may be empty, and calling an empty `std::function` throws, hence the
        // tests.
        const auto& panel = options.roleInfoPanel;
        if (newHead && panel.updateRoleHead) panel.updateRoleHead();
        if (panel.updateRoleImage) panel.updateRoleImage();
        gameUiMod::showMsgPopup({.text = "门派更换成功！", .posy = 530});
        view->removeSelf();
        if (options.finishListener) options.finishListener();
    });
}

}  // namespace

Group changeRoleImage(const SectChangeOptions& options) {
    const auto view = display::newGroup(globalGroup());
    const auto chooser = createRoleImgView(view);
    myWidget::createButton({.parent = view,
                            .x = 6,
                            .y = -3,
                            .defaultFile = "btn_big_back_1",
                            .overFile = "btn_big_back_over_1",
                            .anchor = Anchor::topLeft,
                            .audioIndex = sounds::backClick.index,
                            .onRelease = [view] { view->removeSelf(); }});

    const ChangeCost cost{roleChanges::sectItem, "ChangeHeadCost"};
    cost.addLine(view, {HALF_W, 1015}, {.item = 1, .enough = 16, .lacking = 8});
    // The sect and the means of payment are read at release, so the choice is the one then on
    // show, whereas `isGray` below is worked out once while building.
    const auto change = [chooser, cost, view, options] {
        changeSect(chooser->curRoleIndex, cost.usesItem(), view, options);
    };
    myWidget::textButton({.parent = view,
                          .x = HALF_W,
                          .y = 1075,
                          .text = "更换门派",
                          .isRed = true,
                          .scaleNum = 4,
                          .isGray = !cost.isAffordable(),
                          .onRelease = change});
    return view;
}

}  // namespace gameUiMod2
