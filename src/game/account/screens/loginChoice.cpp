/*
 * Covers the screen with a picture and two buttons, and hands the pressed button's choice to the
 * caller.
 */
#include "game/account/screens/loginChoice.h"

#include "game/account/screens/accountStyle.h"
#include "platform/timer.h"

namespace loginChoice {
namespace {

Group screen;

}  // namespace

void show(std::function<void(LoginChoice)> onChoice) {
    display::remove(screen);
    screen = display::newGroup();
    // Takes the touches that miss the buttons, so that nothing beneath reacts.
    display::newImageRect(screen, "Default.png", SCREEN_SIZE, SCREEN_CENTER)->swallowInput();

    const auto choose = [onChoice = std::move(onChoice)](LoginChoice choice) {
        // The removal is set before the callback runs, and the screen stays up for 251 ms
        // meanwhile.
        timer::exempt(timer::after(screen, 251ms, [] { display::remove(screen); }));
        onChoice(choice);
    };
    accountStyle::newButton(screen, "QQlogin", {HALF_W, 850}, [choose] { choose(LoginChoice::qq); });
    accountStyle::newButton(screen, "wxlogin", {HALF_W, 935}, [choose] { choose(LoginChoice::wechat); });
}

}  // namespace loginChoice
