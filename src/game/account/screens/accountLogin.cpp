/*
 * Puts up the login screen: account and password fields filled from the first saved account, a
 * drop-down of saved accounts, and buttons that log in or lead to another screen. Choosing a row
 * copies its account into the fields, and its kind decides which of two buttons shows. Opening the
 * list turns the arrow and hides the password field, and removeAccountListView undoes all of that.
 * A login reads the fields through typed and leaves the rest to completion, which removes the
 * screen.
 */
#include "game/account/model/trackMod.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/screenBuilders.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/timer.h"

namespace accountUi {
namespace {

using namespace accountStyle;

// The values run from 1 to 7 and go out with the tracking call, so a new point put in the middle
// would renumber those after it.
enum TrackPoint {
    shown = 1,
    loginPressed,
    registerPressed,
    modifyPressed,
    bindingPressed,
    forgottenPressed,
    backPressed
};

constexpr double accountY = 175;
constexpr Size listSize{500, 300};
constexpr double rowHeight = 70;

void track(TrackPoint point) {
    trackMod::trackAccountScreen("loginView", point);
}

class LoginScreen : public AccountScreen {
public:
    void build(LoginMode mode) {
        AccountScreen::build(ScreenIndex::login);
        const auto first = nth(accountData::getAllAccount(), 1);
        addFrame("loginTitle");
        account_ = addField({FieldId::account, "请输入账号", first.name}, accountY);
        password_ = addField({FieldId::password, "请输入6-20位的密码", first.password}, accountY + 95);
        arrow_ = newPlainButton(frame(), "xialaBtn", {212, accountY}, [this] { toggleList(); });
        addButtons();
        // Needs addButtons first, as it reaches through binding_ and modifyPwd_.
        loginGroupBtnsShow(first.state);
        if (mode != LoginMode::fromQuickStart) return;
        addBackButton([this] {
            track(backPressed);
            transition(this, quickStart(), Direction::back);
        });
    }

private:
    void addButtons() {
        // The builder runs at the press, not here, so the next screen gets what the fields hold by
        // then.
        const auto leadingTo = [this](TrackPoint point, std::function<Screen()> builder) {
            return [this, point, builder = std::move(builder)] {
                track(point);
                transition(this, builder(), Direction::forward);
            };
        };
        // Two buttons share this spot; loginGroupBtnsShow keeps one of them visible.
        constexpr Point alternating{128, 492};
        newButton(frame(), "login2", {128, 388}, [this] { logIn(); });
        newButton(frame(), "regi0", {-128, 388}, leadingTo(registerPressed, registerView));
        newButton(frame(), "loginError", {-128, 492}, leadingTo(forgottenPressed, forgetPwdView));
        modifyPwd_ = newButton(frame(), "modifyPwd", alternating,
                               leadingTo(modifyPressed, [this] { return modifyPwdView(typed()); }));
        binding_ = newButton(frame(), "binding", alternating,
                             leadingTo(bindingPressed, [this] { return bindingView(typed()); }));
    }

    void loginGroupBtnsShow(AccountKind state) {
        binding_->isVisible = state == AccountKind::guest;
        modifyPwd_->isVisible = state != AccountKind::guest;
    }

    accountData::Credentials typed() const { return {account_->text(), password_->text()}; }

    void logIn() {
        // checkFields also strips spaces from the fields, so it must come before typed reads them.
        if (!checkFields()) return;
        track(loginPressed);
        accountData::loginFunc(typed(), completion(this));
    }

    // slideOut calls this first, so an open list does not ride out with the panel.
    void willLeave() override { display::remove(list_); }

    void fieldGotFocus(FieldId id) override {
        if (id != FieldId::account || !isPortrait() || accountData::getAllAccount().empty()) return;
        if (display::exists(list_)) return list_->toFront();
        openList();
    }

    void toggleList() {
        if (!display::exists(list_)) return openList();
        blockTouches();
        removeAccountListView();
    }

    void openList() {
        if (display::exists(list_)) return;
        blockTouches();
        tween::to(arrow_, {.time = 200ms, .rotation = -180});
        // The list spans y 215 to 515 in the frame, and the password field at 270 would lie within
        // it.
        password_->isVisible = false;

        list_ = display::newGroup(frame());
        // Centred on the frame's top edge rather than on the screen, so it is three screens high
        // to reach past both ends, even while the panel is lifted.
        const auto outside = display::newTouchArea(list_, {}, {SCREEN_W, 3 * SCREEN_H});
        outside->swallowInput();
        // For the first 200ms a tap outside is swallowed but closes nothing, so the touch that
        // opened the list cannot shut it at once.
        timer::after(outside, 200ms, [this, outside] { outside->onTap([this] { removeAccountListView(); }); });

        const Point center{0, accountY + 40 + listSize.height / 2};
        // Swallows taps that miss a row, which would otherwise reach the area outside and close
        // the list.
        display::newRoundedRect(list_, center, listSize, 6, Color::white(0.95))->swallowInput();
        const auto view = widget::newScrollView({.parent = list_,
                                                 .x = center.x,
                                                 .y = center.y,
                                                 .width = listSize.width,
                                                 .height = listSize.height,
                                                 .horizontalScrollDisabled = true});
        // Rows are placed by their middle: 35, 105, 175 and so on. The box shows a little over
        // four of them at 70 each.
        double y = rowHeight / 2;
        for (const auto& entry : accountData::getAllAccount()) {
            addRow(display::newGroup(view->content(), {0, y}), entry);
            y += rowHeight;
        }
    }

    void addRow(const Group& row, const SavedAccount& entry) {
        const double width = listSize.width;
        const auto area = display::newTouchArea(row, {width / 2, 0}, {width, rowHeight});
        area->onTap([this, entry] { choose(entry); });
        display::newText(
            {.parent = row, .text = entry.name, .x = 28, .size = 28, .color = Color::black(), .anchorX = 0});
        display::newLine(row, {14, rowHeight / 2}, {width - 14, rowHeight / 2}, Color::rgb(214, 210, 202), 1.5);
        newPlainButton(row, "close", {width - 40, 0}, [this, area, entry] {
            // The press must not choose the row as well; the field comes back, as the list may stay open.
            area->removeSelf();
            password_->isVisible = true;
            remove(entry.name);
        });
    }

    void choose(const SavedAccount& entry) {
        account_->setText(entry.name);
        password_->setText(entry.password);
        showPlaceholders();
        loginGroupBtnsShow(entry.state);
        removeAccountListView();
    }

    void remove(const std::string& name) {
        accountData::disableAccount(name, owned(this, [this, name] {
                                        // Clears the fields if they show the removed account when
                                        // the answer comes; any other text stays.
                                        if (account_->text() == name) {
                                            account_->setText("");
                                            password_->setText("");
                                            showPlaceholders();
                                        }
                                        removeAccountListView();
                                    }));
    }

    void removeAccountListView() {
        display::remove(list_);
        tween::to(arrow_, {.time = 200ms, .rotation = 0});
        password_->isVisible = true;
    }

    native::TextField account_;
    native::TextField password_;
    Object arrow_;
    Object modifyPwd_;
    Object binding_;
    // Doubles as the open state: the list is open while this group exists.
    Group list_;
};

}  // namespace

// Needs create to have run, as it uses the layer at once. The screen appears in place; a caller
// that wants it to slide in passes the result to transition.
Screen accountLogin(LoginMode mode) {
    layer()->toFront();
    layer()->isVisible = true;
    const Screen screen = display::make<LoginScreen>(layer(), mode);
    track(shown);
    makeCurrent(screen);
    raiseUserProtocol();
    return screen;
}

}  // namespace accountUi
