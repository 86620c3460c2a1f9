/*
 * Builds the screen that offers a quick start or the login with an account, with an animated
 * glitter over the first button. Its appearance and both presses are reported to `trackMod`. A
 * quick start ends in the shared `completion` callback, while the account login fetches the server
 * list and then puts the login screen in place of this one.
 */
#include "game/account/model/trackMod.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/screenBuilders.h"
#include "platform/sprite.h"

namespace accountUi {
namespace {

// The numbers 1, 2 and 3 are what `trackAccountScreen` gets, so a new point belongs at the end.
enum TrackPoint { shown = 1, quickStartPressed, accountLoginPressed };

/// Where a frame lies in the sheet, and in the picture that it was trimmed from.
struct TrimmedFrame {
    Point corner;
    Size size;
    Point offset;
};

constexpr Size untrimmedSize{470, 87};
// The offsets put the trimmed frames back where they lay in the 470 by 87 picture; without them
// the glitter would jitter. The first frame is 79 high at offset 8, so it ends at 87, the
// picture's lower edge.
constexpr TrimmedFrame quickstartBtn_attack[] = {
    {{344, 249}, {340, 79}, {73, 8}}, {{2, 168}, {340, 81}, {73, 6}},   {{2, 251}, {340, 79}, {73, 8}},
    {{344, 2}, {376, 79}, {74, 8}},   {{344, 166}, {340, 81}, {73, 6}}, {{2, 85}, {340, 81}, {73, 6}},
    {{344, 83}, {340, 81}, {73, 6}},  {{2, 2}, {340, 81}, {73, 6}},
};

void track(TrackPoint point) {
    trackMod::trackAccountScreen("quickStartView", point);
}

void addGlitter(const Group& parent, Point position) {
    const auto sheet = display::Frame::ofFile(accountStyle::imagePath("quickstart_sheet"));
    display::Sequence all{.name = "all", .time = 1500ms};
    for (const auto& [corner, size, offset] : quickstartBtn_attack) {
        // `cut` takes two opposite corners: the first frame runs from {344, 249} to {684, 328}.
        auto frame = sheet.cut({corner.x, corner.y, corner.x + size.width, corner.y + size.height});
        frame.size = untrimmedSize;
        frame.offset = offset;
        all.frames.push_back(std::move(frame));
    }
    display::newSprite(parent, std::make_shared<std::vector<display::Sequence>>(1, all), position)->play();
}

}  // namespace

Screen quickStart() {
    const auto screen = display::make<AccountScreen>(layer(), ScreenIndex::quickStart);
    constexpr Point quickStartPlace{HALF_W, SCREEN_H - 146};
    accountStyle::newPlainButton(screen->panel(), "quickStart", quickStartPlace, [screen] {
        track(quickStartPressed);
        accountData::quickStartFunc(completion(screen));
    });
    accountStyle::newPlainButton(screen->panel(), "accountLogin", {HALF_W, SCREEN_H - 76}, [screen] {
        track(accountLoginPressed);
        accountData::getServerList([screen] {
            // The screen stays until the server list has come, so there is still something to
            // press if the request brings no reply.
            screen->destroy();
            transition({}, accountLogin(LoginMode::fromQuickStart), Direction::forward);
        });
    });
    // Added after the button at the same place, so that it is drawn over it.
    addGlitter(screen->panel(), quickStartPlace);
    // Counts every building of the screen, also the one after the agreement is closed.
    track(shown);
    return screen;
}

}  // namespace accountUi
