#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/model/reportRecords.h"
#include "game/mail/sceneNames.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/window.h"
#include "standin/server.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr int worldMessages = 300;
constexpr int framesPerFling = 40;

/// Half of them carry three emoticons.
Value worldChannel() {
    Value messages = Value::list();
    // All 300 share one time, so only the ids, rising from 1, give their order.
    for (int id = 1; id <= worldMessages; ++id) {
        const std::string text = id % 2 == 0 ? fmt::format("第{}句，300,200 集合<em_1012><em_1006><em_1021>", id)
                                             : fmt::format("第{}句，江湖路远，各位少侠多多关照", id);
        messages.editItems().push_back(Value{{"Id", id},
                                             {"Channel", 1},
                                             {"MsgType", 1},
                                             {"Rid", "neighbour-1"},
                                             {"Name", "柳如烟"},
                                             {"Image", 2},
                                             {"Content", text},
                                             {"Time", "2024-05-15 09:00:00"}});
    }
    return messages;
}

void fling(int frame) {
    // The finger is down from step 0 to step 6, and the remaining 33 frames of a fling leave the
    // list to itself.
    constexpr int fingerFrames = 6;
    const int step = frame % framesPerFling;
    const double way = frame / framesPerFling % 2 == 0 ? 1 : -1;
    // Frame 3 puts the finger at y = 560 + 210 = 770, and frame 43, in the next fling, at 350.
    // Flings alternate, so an even number of them goes as often one way as the other.
    const Point finger = Point{HALF_W, 560} + Point{0, 70} * (way * step);
    if (step == 0) input::postTouch(TouchPhase::began, finger);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

void scrollWorldChat() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    // Must be set before the chat opens, as the server answers the client from it.
    rig.server().game().hidden["Chat"] = worldChannel();
    // The step is timed along with the call, so that work put off until the next frame is counted
    // too.
    const auto opening = bench::timeOf([&] {
        mailScenes::chat.show({.showTabId = 1});
        engine::step();
    });
    // The first page, then a poll that brings the rest.
    rig.wait(17s);
    const auto frames = bench::measure(8 * framesPerFling, [](int frame) {
        fling(frame);
        engine::step();
    });
    bench::report("opening the world channel", opening.count(), 16, "ms");
    bench::reportFrames("world channel of 300, scrolled", frames, 2ms, 3);
}

// The store as pages of the server would have filled it: a full mailbox and 100 reports.
void fillMailbox() {
    // Drops whatever the login brought, so that the list holds these mails alone.
    runtime::data::TbAllMail.clear();
    for (int index = 0; index < mailScene::maxMails; ++index) {
        runtime::data::TbAllMail.push_back(makeRow(MailAbstract{.Id = fmt::format("bench-{}", index),
                                                                .Name = "江湖快报",
                                                                .Subject = "感谢少侠一路相伴<em_1013>，请收下这份薄礼",
                                                                .Time = "2024-05-15 09:00:00",
                                                                .Type = enums::mailType::SYSTEM,
                                                                .IsRead = index % 3 == 0 ? 0 : 1,
                                                                .index = index + 1}));
    }
    // Every third mail from index 0 is unread: 0, 3 and so on to 99 make 34 of 100. The number is
    // written out, so it has to change along with the rule above or the size of the mailbox.
    runtime::mail = {.unreadNum = 34, .mailNum = mailScene::maxMails};
    // Marks the mails as already fetched; the flag for the reports below does the same for them.
    runtime::ui.mailListIsGet = true;
    // Ids run from 800,000 to 800,099, and odd ones are won, which gives fifty wins and fifty
    // defeats.
    for (int index = 0; index < 100; ++index) {
        rtUtils::report::insertNewAllReport({.Id = 800'000 + index,
                                             .ReportType = enums::reportType::BATTLE_REPORT,
                                             .ReportId = 800'000 + index,
                                             .TargetName = "铁无双",
                                             .ReportTime = "2024-05-15 09:00:00",
                                             .IsWinner = index % 2});
    }
    runtime::ui.reportListIsGet = true;
}

void openFullMailbox() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    fillMailbox();
    // A first showing, untimed, takes the costs that arise only once. The scene is then hidden,
    // and the second showing is the one reported.
    mailScenes::mailbox.show();
    rig.wait(2s);
    scenes::hideOverlay();
    rig.wait(1s);

    const auto opening = bench::timeOf([&] {
        mailScenes::mailbox.show();
        engine::step();
    });
    rig.wait(2s);
    const auto frames = bench::measure(4 * framesPerFling, [](int frame) {
        fling(frame);
        engine::step();
    });
    const auto reportTab = bench::timeOf([&] {
        // The tap goes to a fixed place on the screen, so it reaches the reports only while their
        // tab lies there.
        rig.tap({246, 104});
        engine::step();
    });
    rig.wait(2s);
    const auto reportFrames = bench::measure(4 * framesPerFling, [](int frame) {
        fling(frame);
        engine::step();
    });
    // Reporting waits until everything is measured, so that no output falls between the timings.
    bench::report("opening the mailbox on 100 mails", opening.count(), 16, "ms");
    bench::reportFrames("mailbox of 100 mails, scrolled", frames, 2ms, 3);
    bench::report("showing the tab of 100 reports", reportTab.count(), 16, "ms");
    bench::reportFrames("100 reports, scrolled", reportFrames, 2ms, 3);
}

const bench::Case chatCase{"mail.worldChat", scrollWorldChat};
const bench::Case mailboxCase{"mail.mailbox", openFullMailbox};

}  // namespace
