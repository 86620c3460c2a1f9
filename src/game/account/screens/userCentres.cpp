/*
 * Builds the two user centres: one shows the current account and a button to switch it, the other
 * offers the two channel logins. Both go through `openCentre`, which removes an earlier centre,
 * wires the back button and slides the new one in. Their buttons run the caller's callback first
 * and then slide the centre out.
 */
#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/accountUi.h"
#include "game/account/screens/screenBuilders.h"

namespace accountUi {
namespace {

using namespace accountStyle;

// The centre opened last. It may already be closed; it is kept so that the next opening can remove
// it.
Screen lastCentre;

Screen openCentre(ScreenIndex index, Size size, double titleY, std::function<void()> onBack) {
    // A resume shows the floating button even over an open centre.
    display::remove(lastCentre);
    // Made without a parent, outside `layer()`, so emptying that layer during a switch of account
    // does not take the centre with it.
    const auto centre = lastCentre = display::make<AccountScreen>({}, index);
    centre->addFrame("loginTitle", size, titleY);
    centre->addBackButton([centre, onBack = std::move(onBack)] {
        // The caller's code runs while the centre still covers the screen.
        onBack();
        transition(centre, {}, Direction::back);
    });
    transition({}, centre, Direction::forward);
    return centre;
}

}  // namespace

void userCenterView(std::function<void()> onBack, std::function<void()> onSwitch) {
    sdkConfClass::setSceneTrackStatus(false);
    const auto centre =
        openCentre(ScreenIndex::userCentre, AccountScreen::frameSize, AccountScreen::titleY, std::move(onBack));
    const auto& frame = centre->frame();

    constexpr double accountY = 185;
    newPicture(frame, "accountInput", {0, accountY});
    display::newText({.parent = frame,
                      .text = sdkConfClass::getCurAccount(),
                      .x = -160,
                      .y = accountY,
                      .size = 30,
                      .color = grey,
                      .anchorX = 0});
    centre->addContacts(300);

    newButton(frame, "qiehuan", {0, 484}, [centre, onSwitch = std::move(onSwitch)] {
        // Nothing changes until the server list has come; the centre stays open while the request
        // is under way.
        accountData::getServerList([centre, onSwitch] {
            onSwitch();
            // Clears old account screens before `accountLogin` adds the new one to the same layer.
            // The other way round, the new login screen would be removed too.
            layer()->removeChildren();
            transition(centre, accountLogin(), Direction::forward);
        });
    });
}

void thirdUsercenterView(std::function<void()> onBack, std::function<void(LoginChoice)> onChannelLogin) {
    // With 80 less height, `titleY` comes out 10 above the own centre's value: 50, less half of
    // 80.
    constexpr Size size{AccountScreen::frameSize.width - 25, AccountScreen::frameSize.height - 80};
    // The title stands 50 points lower on the screen than the own centre's, on a frame whose top is 40 lower.
    constexpr double titleY = AccountScreen::titleY + 50 - (AccountScreen::frameSize.height - size.height) / 2;
    const auto centre = openCentre(ScreenIndex::none, size, titleY, std::move(onBack));
    // Both buttons share this, so the two channels differ just in the choice they pass on.
    const auto choose = [centre, onChannelLogin = std::move(onChannelLogin)](LoginChoice choice) {
        onChannelLogin(choice);
        transition(centre, {}, Direction::forward);
    };
    newButton(centre->frame(), "qqlogin2", {0, 225}, [choose] { choose(LoginChoice::qq); });
    newButton(centre->frame(), "weixinlogin", {0, 350}, [choose] { choose(LoginChoice::wechat); });
}

}  // namespace accountUi
