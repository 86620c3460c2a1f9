/*
 * Opens a panel with tabs for portrait, tags and titles, which slides up from below the screen and
 * back down on closing. The tabs' create functions are registered before the first tab is shown,
 * as its content comes from them. Events about gained and viewed titles keep the mark on the title
 * tab current.
 */
#include "game/role/screens/individuationDialog.h"

#include "core/globals.h"
#include "game/role/model/events.h"
#include "game/role/model/titleMod.h"
#include "game/role/screens/roleChangeHeadDialog.h"
#include "game/role/screens/roleLabelSetDialog.h"
#include "game/role/screens/titleDialog.h"
#include "platform/tween.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"

namespace individuationDialog {

Group create(const Options& options) {
    // Static, so the close listener can use it without a capture.
    static constexpr Millis slideTime = 300ms;
    constexpr int titleTab = 3;
    const Group popup = display::newGroup(globalGroup());
    uiMod::createTouchBlocker(popup);
    const auto panel = tabPanel::createTabPanel({.parent = popup,
                                                 .tabCfg = {{"头   像"}, {"标   签"}, {"称   号"}},
                                                 .titleImg = "text_gexing",
                                                 .isCloseEffect = true});
    // The popup goes only when the slide has ended, so its touch blocker still covers the screen
    // during the movement.
    panel->closeListener = [popup, panel] {
        tween::to(panel, {.time = slideTime, .y = SCREEN_H, .onComplete = [popup] { popup->removeSelf(); }});
    };
    panel->addCreateFunc(1, [onChanged = options.finishListener](const Group& parent) {
        return roleChangeHeadDialog::new_view(parent, onChanged);
    });
    panel->addCreateFunc(2, roleLabelSetDialog::new_view);
    panel->addCreateFunc(titleTab, titleDialog::create);
    panel->showTabContent(options.showTabId);
    tween::from(panel, {.time = slideTime, .y = SCREEN_H});

    // The mark only tells whether there are new titles: four of them still give 1.
    const auto showNewTitles = [panel] { panel->setRoundNum(titleTab, titleMod::getNewTitleNum() > 0 ? 1 : 0); };
    showNewTitles();
    eventManager::addEventListener(events::titleAchieve, panel, showNewTitles);
    eventManager::addEventListener(events::titleNewToOld, panel, showNewTitles);
    return popup;
}

}  // namespace individuationDialog
