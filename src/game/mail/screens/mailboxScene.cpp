/*
 * Registers a scene that shows the mail list and the report list as two tabs of one panel. On
 * creation the tabs are added first, then their unread badges are set from counts held in the
 * runtime, and the mail tab is opened before the panel plays its entrance. Closing the panel
 * refreshes the red points and then slides the overlay away.
 */
#include "core/runtime/runtime.h"
#include "game/common/refreshRedPointMod.h"
#include "game/common/smallWidgets.h"
#include "game/common/tabbedOverlay.h"
#include "game/mail/sceneNames.h"
#include "game/mail/screens/mailListTab.h"
#include "game/mail/screens/reportListTab.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "ui/widgets/tabPanel.h"

namespace {

// Tab numbers count from 1 in the order of the captions in tabCfg, so reordering the captions
// means changing these too.
constexpr int mailTab = 1;
constexpr int reportTab = 2;

class MailboxScene : public scenes::Scene, public convertMod::TabbedOverlay {
    void create() override {
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"邮   件"}, {"报   告"}},
                                                     .titleImg = "text_title_mail",
                                                     .isCloseEffect = true,
                                                     .closeListener = [] {
                                                         refreshRedPointMod::reflashAllRedBall();
                                                         gameUiMod::slideOverlayAway();
                                                     }});
        panel->addTab<mailDialog::MailListTabObject>(mailTab);
        panel->addTab<reportDialog::ReportListTabObject>(reportTab);
        // Both badges are set here, so the report tab has its number while the mail tab is the one
        // shown.
        panel->setRoundNum(mailTab, runtime::mail.unreadNum);
        panel->setRoundNum(reportTab, runtime::ui.unreadReportNum);
        panel->showTabContent(mailTab);
        panel->enterEffect();
        tabPanelGroup = panel;
    }

    void willHide() override {
        gameUiMod::mainUiGroupEffect(false);
        gameUiMod2::cancelViewEffect();
    }
};

const scenes::Entry<MailboxScene> entry{mailScenes::mailbox};

}  // namespace
