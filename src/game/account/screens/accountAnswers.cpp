// What the account layer asks of its screens.
#include "core/hooks.h"
#include "game/account/model/accountView.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/accountUi.h"
#include "game/account/screens/midScene.h"

namespace {

// Fills the function slots of `accountView`, through which the account model works the screens
// without including them. They must be filled before `sdkFunc::init`, which calls `createEntry`
// straight away. Where the screens have separate calls to show and to remove something, a lambda
// joins them under one flag.
const hookWiring::Answer answer{[] {
    accountView::setLoading = [](bool shown) { shown ? accountTools::createLoding() : accountTools::cancelLoading(); };
    accountView::alert = accountTools::showEnterAlert;
    accountView::stateInfo = [](std::string text) { accountTools::showStateInfo(text); };
    accountView::createEntry = [] {
        accountUi::create();
        accountUi::addTestAlert();
    };
    accountView::hideEntry = accountUi::hide;
    accountView::addLoginListener = accountUi::addLoginListener;
    accountView::passThrough = midScene::passThrough;
    accountView::setUserProtocol = [](bool shown) {
        shown ? accountUi::showUserProtocol() : accountUi::cancelUserProtocol();
    };
}};

}  // namespace
