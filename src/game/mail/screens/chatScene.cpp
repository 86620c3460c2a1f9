/*
 * Puts the chat scene together from a board, a title and three tabs, one for each channel. Every
 * tab registers a function that makes its channel view, under the number of the channel's enum
 * value, and the scene's parameters choose the tab shown first. Hiding the scene drops the
 * keyboard, empties the tabs and closes what the chat dialogs still have open.
 */
#include "game/common/alliancePop.h"
#include "game/common/refreshRedPointMod.h"
#include "game/common/smallWidgets.h"
#include "game/common/tabbedOverlay.h"
#include "game/mail/sceneNames.h"
#include "game/mail/screens/chatChannelView.h"
#include "game/rules/allianceRecords.h"
#include "platform/native/textField.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/smallTabPanel.h"

namespace {

class ChatScene : public scenes::SceneWith<mailScenes::ChatParams>, public convertMod::TabbedOverlay {
    void create() override {
        content_ = display::newGroup(this);
        gameUiMod::createBoardBg(
            {.parent = content_, .bgImgPath = "assets/unpack/bg/scene_bg_2.jpg", .closeListener = [this] {
                 refreshRedPointMod::reflashAllRedBall();
                 // The scene can be opened without a ticker callback, so it is tested first.
                 if (params.refreshTicker) params.refreshTicker();
                 gameUiMod::slideOverlayAway();
             }});
        imageMod::create(content_, "text", 1, "text_title_chat", {HALF_W, 28});
        const auto tabs = smallTabPanel::createSmallTabGroup(
            {.parent = content_, .tabCfg = {{"世   界"}, {"联   盟"}, {"远   征"}}, .topPadding = 95});
        for (const auto channel : {ChatChannel::world, ChatChannel::alliance, ChatChannel::expedition}) {
            // The functions must be registered before showTabContent below asks for a tab.
            tabs->addCreateFunc(static_cast<int>(channel), [this, channel](const Group& parent) -> Group {
                const auto view = display::make<chatDialog::ChannelViewObject>(parent, channel);
                view->localGroup = content_;
                // The view is still made and returned for a player who never joined an alliance;
                // the popup is an addition to it.
                if (channel == ChatChannel::alliance && allianceMod::checkIsNeverJoin()) {
                    gameUiMod::createAlliancePop(false);
                }
                return view;
            });
        }
        // A showTabId outside 1 to 3, such as 0, opens the first tab.
        const int first = params.showTabId >= 1 && params.showTabId <= 3 ? params.showTabId : 1;
        tabs->showTabContent(first);
        tabPanelGroup = tabs;
    }

    void willHide() override {
        native::dropKeyboardFocus();
        if (tabPanelGroup) tabPanelGroup->removeAllTabContents();
        chatDialog::closeAll();
        gameUiMod::mainUiGroupEffect(false);
    }

    Group content_;
};

const scenes::Entry<ChatScene> entry{mailScenes::chat};

}  // namespace
