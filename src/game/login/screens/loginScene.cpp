/*
 * Shows the start button, the chosen server and the version, and leads to the loading scene by a
 * tap or by itself. Whether and how soon it enters unasked is worked out once in create; didShow
 * then starts that delay directly, or after the notice has been closed. The tap and the automatic
 * entry share one flag, so the loading scene is opened once even if both happen. The server box
 * opens the server list, and its text is rebuilt when that list closes.
 */
#include "game/login/sceneNames.h"

#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/trackMod.h"
#include "game/common/loginBackground.h"
#include "game/common/serverNotice.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/playTimeMod.h"
#include "game/login/screens/serverLine.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace {

constexpr int trackShownWithoutRole = 2000;
constexpr int trackStartedWithoutRole = 2001;

// The page is opened before the program quits, as nothing could open it afterwards.
void downloadUpdate() {
    device::openUrl(sdkConfClass::getRouteData().Root.updateurl);
    engine::quit();
}

// A required update leaves no way past the dialog: it has neither a cancel nor a close button. An
// offered one can be declined, and with no update pending nothing is shown.
void offerUpdate(UpdateState state) {
    if (state == UpdateState::required) {
        gameUiMod::showConfirmDialog({.title = "获取更新",
                                      .content = "好消息！现在可以免费下载新版本了。",
                                      .haveCancel = false,
                                      .haveClose = false,
                                      .okListener = downloadUpdate});
    } else if (state == UpdateState::offered) {
        gameUiMod::showConfirmDialog(
            {.title = "提示更新", .content = "好消息！有新版本，是否现在免费下载？", .okListener = downloadUpdate});
    }
}

class LoginScene : public scenes::SceneWith<LoginSceneParams> {
public:
    void create() override {
        createLoginBackground(this);
        display::newImage(this, "assets/unpack/bg/bg_login_shade.png", {HALF_W, SCREEN_H})->anchorY = 1;
        uiMod::plainText({.parent = this,
                          .x = SCREEN_W - 16,
                          .y = 14,
                          .str = "ver " + sdkConfClass::getShowVersion(),
                          .anchor = Anchor::topRight});
        addStartButton();
        addServerBox();
        automaticEntryDelay_ = planAutomaticEntry();
    }

    void willShow() override {
        musicMod::play(sounds::loginMusic);
        playTimeMod::create();
    }

    // After a refusal the whole step is skipped: notice, automatic entry, update offer and
    // tracking. Otherwise the automatic entry waits for the notice to be closed, so that the scene
    // does not change under a player who is still reading. Debug runs show no notice and go
    // straight on.
    void didShow() override {
        if (params.isAfterRefusal) return;
        const auto& route = sdkConfClass::getRouteData().Root;
        if (!runtime::isDebug && route.noticestate != 0) {
            showServerNotice(route.noticeurl, owned(this, [this] { runAutomaticEntry(); }));
        } else {
            runAutomaticEntry();
        }
        offerUpdate(params.isUpdate);
        if (!loginMod::judgeHaveRole()) trackMod::sceneTrack(trackShownWithoutRole);
    }

private:
    void addStartButton() {
        const auto button = display::newGroup(this, {HALF_W, SCREEN_H - 126});
        display::newImage(button, "assets/unpack/button/btn_start_1.png");
        sprNewMod::playSprite(button, "btn_login");
        gameUiMod2::btnClick(button, [this] { start(); });
    }

    void addServerBox() {
        constexpr auto picture = "assets/unpack/box/box_server_info_bg_1.png";
        const bool isBound = sdkConfClass::getCurAccountInfo().RoleStatus != 0;
        serverBox_ = display::newGroup(this, {HALF_W, SCREEN_H - 246});
        const auto openList = [this] {
            const SelectServerParams list{.onClose = owned(this, [this] { setServerText(); })};
            loginScenes::serverList.show(list);
        };
        // Both button states use the same picture because the press is shown by the effect on the
        // whole box, which receives the opening of the list as its callback.
        const auto button = widget::newButton(
            {.parent = serverBox_, .defaultFile = picture, .overFile = picture, .onRelease = [this, openList] {
                 animations::imgBtnEffect(serverBox_, owned(this, openList));
             }});
        // Keeps the same margin of 34 on both sides: a button 400 wide puts the right-hand text's
        // edge at 166 and the server line's start at -166.
        const double innerRight = button->width() / 2 - 34;
        uiMod::plainText({.parent = serverBox_,
                          .x = innerRight,
                          .str = isBound ? "已绑定" : "查看区服",
                          .size = 22,
                          .color = 6,
                          .anchor = Anchor::right});
        // Must be set before setServerText, which places the line by it.
        lineLeft_ = -innerRight;
        setServerText();
    }

    // Builds a new line instead of changing the old one, since name, colours and lamp all depend
    // on the server. It runs once while the box is built and again whenever the server list
    // closes, even if the choice is the same.
    void setServerText() {
        display::remove(serverLine_);
        serverLine_ = display::make<ServerLine>(serverBox_, sdkConfClass::getServerInfo(), 24 + addTxtSize);
        serverLine_->x = lineLeft_;
    }

    // No value means that the player has to tap. A pending update or a server in state 0 rules the
    // automatic entry out. A bound server with a role on it gives 500 ms; an account without a
    // bound server gives 100 ms, but only after a quick start. A bound server without a role gets
    // no entry here, and start refuses it too.
    std::optional<Millis> planAutomaticEntry() const {
        if (params.isUpdate != UpdateState::current || sdkConfClass::serverState() == 0) return std::nullopt;
        const auto& boundServer = sdkConfClass::getCurAccountInfo().ServerId;
        if (!boundServer.empty() && loginMod::judgeServerHaveRole(boundServer)) return 500ms;
        if (boundServer.empty() && params.stateIndex == LoginKind::quickStart) return 100ms;
        return std::nullopt;
    }

    void runAutomaticEntry() {
        if (!automaticEntryDelay_) return;
        timer::after(this, *automaticEntryDelay_, [this] {
            // The flag is tested when the delay has run out, not when it begins, so a tap during
            // those 500 ms wins and the timer then does nothing.
            if (!std::exchange(starting_, true)) loginScenes::loading.go();
        });
    }

    // The flag is set only after the checks have passed, so a refused tap leaves the button usable
    // for another try. An account with no bound server may go on without a role, as the loading
    // scene then creates one. The tracking comes before the checks and therefore also counts
    // refused taps.
    void start() {
        if (starting_) return;
        if (!loginMod::judgeHaveRole()) trackMod::sceneTrack(trackStartedWithoutRole);
        if (sdkConfClass::serverState() == 0) return uiMod::prompt("服务器维护中");
        const auto& boundServer = sdkConfClass::getCurAccountInfo().ServerId;
        if (!boundServer.empty() && !loginMod::judgeServerHaveRole(boundServer)) return uiMod::prompt("该区服没有角色");
        starting_ = true;
        timer::after(this, 100ms, [] { loginScenes::loading.go(); });
    }

    Group serverBox_;
    Shared<ServerLine> serverLine_;
    double lineLeft_ = 0;
    std::optional<Millis> automaticEntryDelay_;
    bool starting_ = false;
};

const scenes::Entry<LoginScene> entry{loginScenes::login};

}  // namespace
