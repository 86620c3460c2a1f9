/*
 * Runs queued announcements one at a time across a masked strip. A new notice calls `runNext`,
 * which does nothing while a text is still running; each finished run removes its text and calls
 * `runNext` again. Once the queue is empty the strip is taken down, and the next notice builds it
 * anew.
 */
#include "ui/widgets/noticeMod.h"

#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"

namespace noticeMod {
namespace {

constexpr int ordinary = 0;
constexpr int urgent = 1;
constexpr double pointsPerSecond = 80;

/// An entry's `PlayTime` counts its runs left.
std::deque<NoticeData> queue;
Group marquee;
Image background;
Group runningText;

void buildMarquee() {
    marquee = display::newGroup(globalGroup(), {135, 125});
    background = uiMod::anchored(imageMod::create(marquee, "uncompressed", 1, "notice_bg"), Anchor::left);
    marquee->setMask("assets/unpack/other/notice_mask.png");
    marquee->maskX = 200;
    marquee->maskScaleX = 0.92;
}

void runNext() {
    if (display::exists(runningText)) return;
    if (queue.empty()) return clean();
    // A strip that has lost its background goes whole, so that there is never a second one.
    if (!display::exists(background)) {
        display::remove(marquee);
        buildMarquee();
    }

    auto& notice = queue.front();
    runningText = uiMod::mulColorText(
        {.parent = marquee, .x = 380, .strs = notice.ContentList, .colors = notice.ColorList, .size = 20 + addTxtSize});
    // Counted as the run starts: a `PlayTime` of 2 runs twice and leaves the queue at the start of
    // the second run, while 0 or less is never popped. `notice` refers into the queue, so it must
    // not be used after this line.
    if (notice.PlayTime > 0 && --notice.PlayTime == 0) queue.pop_front();

    const double length = runningText->width();
    const auto finish = [] {
        runningText->removeSelf();
        runNext();
    };
    // Longer texts get more time: a background 340 wide and a text 300 long give 640 / 80 = 8
    // seconds.
    tween::to(runningText, {.time = (background->width() + length) / pointsPerSecond * 1s,
                            .x = 40 - length,
                            .tag = "noticeEffect",
                            .onComplete = finish});
}

}  // namespace

void addNoticeData(NoticeData notice) {
    auto place = queue.end();
    if (notice.Priority == urgent) {
        place = std::ranges::find(queue, ordinary, &NoticeData::Priority);
        if (place == queue.end()) place = queue.begin();
    }
    queue.insert(place, std::move(notice));
    runNext();
}

void clean() {
    queue.clear();
    display::remove(std::exchange(marquee, {}));
    background.reset();
    runningText.reset();
}

}  // namespace noticeMod
