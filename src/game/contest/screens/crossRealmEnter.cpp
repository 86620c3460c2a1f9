/*
 * Shows the expedition's board and its notice page, both placed over the current scene. The board
 * is built once from a single reply, whose status picks the content: an empty view when closed,
 * greyed cards with a way in and a countdown before the start, and a winner with the best player
 * after the end. It keeps a copy of the reply, because its buttons use it long after building. The
 * notice page is a web view under a header with a close text, and its address passes through
 * noticeAddress first.
 */
#include "game/contest/screens/crossRealmEnter.h"

#include "core/buildSettings.h"
#include "core/common/dates.h"
#include "core/globals.h"
#include "game/common/activityBoard.h"
#include "game/common/headCards.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/contest/model/crossRealmMod.h"
#include "game/contest/sceneNames.h"
#include "game/contest/screens/crossRealmRank.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/native/webView.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"

namespace crossRealmEnterDialog {
namespace {

constexpr double cardsY = 560;
constexpr double stateY = 372;

class EnterBoardObject : public display::GroupObject {
public:
    // Everything is laid out first, at the final place; only then is the whole group moved down by
    // one screen height and slid up to 0.
    void build(const ContestReply& response) {
        response_ = response;
        onTap([] { return true; });
        onTouch([](const TouchEvent&) { return true; });
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        gameUiMod2::createActivityBoardBg({.parent = Group(this),
                                           .titleText = "荣耀远征",
                                           .imgPath = "assets/unpack/box/box_jianghu_1.jpg",
                                           .closeListener = [this] { close(); }});
        display::newRect(this, {HALF_W, stateY}, {600, 40}, Color::black(0.6));
        // A closed expedition gets no cards; its state line is still added below.
        if (response.ActivityStatus == ContestStatus::closed) {
            gameUiMod::createNullViewTips(this, 36, {HALF_W, cardsY + 40});
        } else {
            addCards();
        }
        addStateLine();
        gameUiMod::createStoneButton(
            {.parent = this, .x = 170, .y = SCREEN_H - 130, .label = "公   告", .onRelease = [this] {
                 crossRealmWebNoticeDialog::create(response_.NoticeUrl);
             }});
        gameUiMod::createStoneButton(
            {.parent = this, .x = SCREEN_W - 170, .y = SCREEN_H - 130, .label = "远征历史", .onRelease = [] {
                 crossRealmHistoryDialog::newView();
             }});
        gameUiMod::createDialogLight(this, SCREEN_H - 40);
        y = SCREEN_H;
        tween::to(Group(this), {.time = 300ms, .y = 0});
    }

private:
    void addCards() {
        // A copy, since changeServerInfo changes the list it is given. response_ stays as it was
        // sent, and that is what the entry button passes on to the contest scene.
        auto servers = response_.ServerInfo;
        crossRealmMod::changeServerInfo(servers);
        const bool waits = response_.ActivityStatus == ContestStatus::starting;
        std::vector<crossRealmRankDialog::ServerCard> cards;
        // Takes at most two servers, the own one on the left. A shorter list gives fewer cards, so
        // cards and servers share their first indices.
        for (std::size_t i = 0; i < std::min<std::size_t>(servers.size(), 2); ++i) {
            cards.push_back(crossRealmRankDialog::serverCard(this, servers[i], i == 0, waits,
                                                             {i == 0 ? 160.0 : SCREEN_W - 160.0, cardsY}));
        }
        const auto versus = imageMod::create(this, "other", 2, "pvp_vs", {HALF_W, cardsY});
        // Before the start the cards are grey and their scores hidden, and the entry button is
        // offered. The return keeps the result section, which needs final scores, from being
        // drawn.
        if (waits) {
            crossRealmRankDialog::greyCards(cards, versus);
            display::newRect(this, {HALF_W, cardsY + 170}, {520, 2}, Color::rgb(180, 140, 80));
            uiMod::plainText(
                {.parent = this, .x = HALF_W, .y = cardsY + 210, .str = "参赛资格 : 正殿Lv20", .size = 24, .color = 6});
            myWidget::textButton({.parent = this,
                                  .x = HALF_W,
                                  .y = cardsY + 290,
                                  .text = "进入战场",
                                  .isRed = true,
                                  .onRelease = [this] {
                                      contestScenes::showContest(response_);
                                      // The board stays for another 300 ms after the contest scene
                                      // has been asked for, then removes itself.
                                      timer::after(this, 300ms, [this] { removeSelf(); });
                                  }});
            return;
        }
        // The result needs an ended contest and two servers, as both are read by index below.
        if (response_.ActivityStatus != ContestStatus::ended || cards.size() < 2) return;
        const auto own = servers[0].Score;
        const auto other = servers[1].Score;
        // The index of the winning card, or -1 for a draw: 900 against 700 gives 0, 700 against
        // 900 gives 1, and 500 against 500 gives -1, which leaves both cards in colour and without
        // a stamp.
        const int winner = own > other ? 0 : own < other ? 1 : -1;
        if (winner >= 0) {
            imageMod::create(cards[std::size_t(winner)].card, "other", 2, "cross_win_stamp", {50, -60});
            // 1 - winner is the losing card's index: 0 becomes 1 and 1 becomes 0. The null versus
            // leaves the sign between the cards in colour.
            crossRealmRankDialog::greyCards({cards[std::size_t(1 - winner)]}, nullptr);
        }
        const auto best = display::newGroup(this, {HALF_W, cardsY + 240});
        uiMod::createRegularNinePatchImage({.parent = best, .width = 520, .height = 130});
        imageMod::create(best, "other", 2, "cross_best_flag", {-190, 0});
        uiMod::strokeText({.parent = best, .x = -190, .str = "本场最佳", .size = 20, .color1 = 21});
        // Without a head in the reply the picture of master 1 is used, and without a name the text
        // says that there is none.
        headMod::newRoleHead({.parent = best, .x = -60, .masterId = response_.MvpHead.value_or(1)})->setScale(0.8);
        uiMod::plainText({.parent = best,
                          .x = 10,
                          .str = response_.Mvp.empty() ? "暂无" : response_.Mvp,
                          .size = 26,
                          .color = winner == 0 ? 6 : 8,
                          .anchor = Anchor::left});
    }

    // Writes the state on the dark strip. Closed and ended need only a word, a contest about to
    // start goes on to the countdown below the switch, and any other status leaves the strip
    // blank.
    void addStateLine() {
        const auto line = display::newGroup(this, {HALF_W, stateY});
        switch (response_.ActivityStatus) {
            case ContestStatus::closed:
                uiMod::plainText({.parent = line, .str = "暂未开始", .size = 22, .color = 8});
                return;
            case ContestStatus::ended:
                uiMod::plainText({.parent = line, .str = "已结束", .size = 22, .color = 8});
                return;
            case ContestStatus::starting:
                break;
            default:
                return;
        }
        const auto label = uiMod::plainText(
            {.parent = line, .x = -40, .str = "距离活动开启时间 : ", .size = 22, .color = 6, .anchor = Anchor::right});
        imageMod::create(line, "other", 1, "clock", {-22, 0})->setScale(0.5);
        const auto time = uiMod::plainText({.parent = line, .x = -4, .size = 22, .color = 6, .anchor = Anchor::left});
        // The server clock is read once; from then on the timer counts this number down itself. It
        // is shared so that every call of the timer changes the same value.
        auto left =
            std::make_shared<std::int64_t>(common::dateToSec(response_.StartTime) - logicMod::getNowServerTime());
        // A start time already past is shown as zero, not as a negative time.
        time->setText(logicMod::transSecond(std::max<std::int64_t>(*left, 0)));
        countdown_ = timer::every(this, 1000ms, [this, left, time] {
            // With 2 seconds left, the first two calls show 1 and 0 and the third cancels the
            // timer. Reaching zero changes nothing else on the board.
            if (*left <= 0) return timer::cancel(countdown_);
            --*left;
            time->setText(logicMod::transSecond(*left));
        });
    }

    // Slides the board down and removes it only when it has arrived. The callback holds its own
    // handle to the board, not a bare this.
    void close() {
        tween::to(Group(this),
                  {.time = 300ms, .y = SCREEN_H, .onComplete = [self = Group(this)] { display::remove(self); }});
    }

    ContestReply response_;
    timer::Handle countdown_;
};

}  // namespace

Group newView(const ContestReply& response) {
    return display::make<EnterBoardObject>(globalGroup(), response);
}

}  // namespace crossRealmEnterDialog

namespace crossRealmWebNoticeDialog {

// The test looks at the beginning of the text and minds its case: an empty text, or a scheme
// written in capitals, gives the address from the build settings.
std::string noticeAddress(const std::string& given) {
    // The address comes from the server: a page may be shown, but nothing else may be opened with it.
    const auto isWeb = given.starts_with("http://") || given.starts_with("https://");
    return isWeb ? given : buildSettings().expeditionNoticeUrl;
}

// Called without an address it shows the default page. The header takes the upper 80 units, and
// the dark ground and the web view share the rest, from 80 to SCREEN_H, which is why both are
// centred at HALF_H + 40.
Group create(const std::string& url) {
    const auto page = display::newGroup(globalGroup());
    uiMod::createMaskLayer({.parent = page, .alpha = 0.6});
    display::newRect(page, {HALF_W, 40}, {SCREEN_W, 80}, Color::rgb(27, 27, 32));
    display::newRect(page, {HALF_W, HALF_H + 40}, {SCREEN_W, SCREEN_H - 80}, Color::black(0.4));
    const auto view =
        display::make<native::WebViewObject>(page, native::WebViewOptions{.x = HALF_W,
                                                                          .y = HALF_H + 40,
                                                                          .width = SCREEN_W,
                                                                          .height = SCREEN_H - 80,
                                                                          .url = noticeAddress(url),
                                                                          .hasBackground = false,
                                                                          .textColor = Color::white(0.92),
                                                                          .headingColor = Color::rgb(240, 200, 90)});
    const auto closeText = uiMod::plainText({.parent = page,
                                             .x = SCREEN_W - 30,
                                             .y = 40,
                                             .str = "关闭",
                                             .size = 25,
                                             .color = Color::white(0.95),
                                             .anchor = Anchor::right});
    // Acts on the first touch event and does not wait for the finger to lift. The view is stopped
    // while its page still exists, then the page is removed with all it holds.
    closeText->onTouch([page, view](const TouchEvent&) {
        view->stop();
        display::remove(page);
        return true;
    });
    return page;
}

}  // namespace crossRealmWebNoticeDialog
