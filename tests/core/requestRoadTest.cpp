/*
 * Follows requests from netProtocol and net::Action to a fake transport and back, then tests the
 * clock sync, the update task and the event hub. The RequestRoad fixture keeps each sent request
 * with its listener, and answer() completes the newest one by hand. Callbacks and hooks write into
 * one shared list, so a test can compare what ran and also in which order.
 */
#include "core/groupUpdateTask.h"
#include "core/net/action.h"
#include "core/net/dataNetMod.h"
#include "core/net/netProtocol.h"
#include "core/runtime/serverClock.h"
#include "game/city/model/events.h"
#include "game/pets/model/events.h"
#include "tests/core/coreTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RequestRoad : public CoreTest {
protected:
    struct Sent {
        Value data;
        netModule::Listener listener;
    };

    void SetUp() override {
        CoreTest::SetUp();
        buildSettings().BUILDVER = false;
        // Appears as `Rid` in the data that the tests expect to be sent.
        runtime::data::Role.RoleGuid = "r7";
        netModule::setTransport([this](const Value& data, auto listener) { sent.push_back({data, listener}); });
        hooks.prompt = [this](const std::string& text) { steps.push_back(text); };
        hooks.applyCommonFields = [this](const Value&) { steps.push_back("fields"); };
        hooks.afterReply = [this](const Exchange&) { steps.push_back("hooks"); };
        hooks.offerRelogin = [this] { steps.push_back("relogin"); };
        // The offered action is kept and not run, so a test chooses the moment of the retry; an
        // empty `retry` means that nothing was offered.
        hooks.offerReconnect = [this](std::function<void()> action) { retry = std::move(action); };
    }

    void request(int actionId, Value params = {}) {
        netProtocol::request(
            actionId, std::move(params), [this](const Reply&) { steps.push_back("success"); }, {},
            [this] { steps.push_back("unanswered"); });
    }

    void answer(const netModule::Completion& completion) {
        // Taken as a copy, because a listener that sends another request would grow `sent` and
        // could move the element it was called from.
        const auto listener = sent.back().listener;
        listener(completion);
    }

    std::vector<Sent> sent;
    std::vector<std::string> steps;
    std::function<void()> retry;
};

TEST_F(RequestRoad, TreatsEachStatusInItsWay) {
    // The type of the status matters for 999: as a number it drops the reply and only the
    // unanswered callback runs, while the text "999" is a plain failure that prompts its Info. For
    // 10002 the text form is enough to ask for a new login. A missing status counts as a failure,
    // and a body that is not JSON leads to a new login.
    const std::tuple<int, const char*, std::vector<std::string>> cases[] = {
        {10104, R"({"Stat": 0})", {"success", "fields", "hooks"}},
        {10104, R"({"Stat": 3, "Info": "no"})", {"no", "fields", "hooks"}},
        {10104, R"({"Stat": "999", "Info": "no"})", {"no", "fields", "hooks"}},
        {10104, R"({"Info": "no"})", {"no", "fields", "hooks"}},
        {10104, R"({"Stat": 999})", {"unanswered"}},
        {10104, R"({"Stat": "10002"})", {"relogin"}},
        {10104, "<html>", {"relogin"}},
    };
    for (const auto& [actionId, body, expected] : cases) {
        steps.clear();
        request(actionId);
        answer({.response = body});
        EXPECT_EQ(steps, expected) << body;
    }

    // The periodic sync applies its own reply, and skips the common fields and hooks.
    steps.clear();
    groupUpdateTask::periodicSync.exchange({}, [this](const Value&) { steps.push_back("success"); });
    answer({.response = R"({"Stat": 0})"});
    EXPECT_EQ(steps, std::vector<std::string>{"success"});
}

// A request without a declaration is offered again when lost; a declared action may be silent (below).
TEST_F(RequestRoad, RetriesTheSameData) {
    runtime::sessionId = "s1";
    request(10104, {{"Position", 105}});
    answer({.isError = true});
    retry();
    ASSERT_EQ(sent.size(), 2u);
    // The whole data is compared, so the retry has to carry the added `actionId`, `Rid` and `Sid`
    // as well as the caller's `Position`.
    EXPECT_EQ(sent[1].data, parse(R"({"actionId": 10104, "Position": 105, "Rid": "r7", "Sid": "s1"})"));
}

struct PositionRequest {
    int Position = 0;
};
// The member names are also the keys on the wire: `Position` is sent under that name, and
// `EndTime` below is read from the reply in the same way.
RECORD(PositionRequest, Position)

struct EndReply : Reply {
    std::string EndTime;
};
RECORD_EXTENDS(EndReply, Reply, EndTime)

TEST_F(RequestRoad, ADeclaredActionSendsItsRecordAndFollowsItsPolicy) {
    std::vector<std::string> views;
    hooks.setLoadingView = [&](bool shown) { views.push_back(shown ? "mask" : "unmask"); };
    hooks.setNoMaskLoadingView = [&](bool shown) { views.push_back(shown ? "spin" : "unspin"); };
    const net::Action<PositionRequest, EndReply> masked{10104};
    const net::Action<PositionRequest, EndReply> quiet{
        10104, {.loading = net::Loading::none, .silentWhenLost = true, .skipsReplyHooks = true}};

    masked.send({.Position = 105}, [&](const EndReply& reply) { steps.push_back("ends " + reply.EndTime); });
    // No session id is set in this test, so there is no `Sid` in the data.
    EXPECT_EQ(sent.back().data, parse(R"({"actionId": 10104, "Position": 105, "Rid": "r7"})"));
    answer({.response = R"({"Stat": 0, "EndTime": "10:00"})"});
    // The caller's callback comes first, before the common fields are applied and the hooks run.
    EXPECT_EQ(steps, (std::vector<std::string>{"ends 10:00", "fields", "hooks"}));
    EXPECT_EQ(views, (std::vector<std::string>{"mask", "unmask"}));

    steps.clear();
    views.clear();
    quiet.send({}, [&](const EndReply&) { steps.push_back("success"); });
    answer({.response = R"({"Stat": 0})"});
    quiet.send({}, {}, {}, [&] { steps.push_back("unanswered"); });
    answer({.isError = true});
    // For the quiet action, skipping the reply hooks drops the common fields too, so "success"
    // stands alone. The loss still reaches the unanswered callback, but no reconnect is offered.
    EXPECT_EQ(steps, (std::vector<std::string>{"success", "unanswered"}));
    EXPECT_THAT(views, IsEmpty());
    EXPECT_FALSE(retry);
}

TEST_F(RequestRoad, DropsTheRepliesOfAnEarlierLogin) {
    request(10104);
    // Raising the count between the request and its answer makes the reply belong to an earlier
    // login; neither the callback nor the fields nor the hooks may see it.
    ++LOGINCOUNT;
    answer({.response = R"({"Stat": 0})"});
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(RequestRoad, DoesNotRetryForAnEarlierLogin) {
    request(10104);
    answer({.isError = true});
    // The offer was made while the login was still current, so the count has to be compared again
    // when the retry is accepted.
    ++LOGINCOUNT;
    retry();
    EXPECT_EQ(sent.size(), 1u);
}

// Any action declared throttled: the core names none.
TEST_F(RequestRoad, SendsOnlyTheNewestWaitingThrottledRequest) {
    const net::Policy throttled{.throttled = true};
    const auto request = [&](int actionId, Value params = {}) {
        netProtocol::sendThrottled(actionId, std::move(params), {}, {}, throttled);
    };
    // X = 1 goes out at once, while 2 and 3 wait. After 2.9 s there is still one request; at 3.1 s
    // the second has gone with X = 3, and X = 2 is never sent.
    for (int x = 1; x <= 3; ++x) request(4242, {{"X", x}});
    engine::stepFor(2900ms);
    EXPECT_EQ(sent.size(), 1u);
    engine::stepFor(200ms);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].data["X"], Value(3));

    // An answer ends the wait: the next request goes out immediately, without another three
    // seconds.
    answer({.response = R"({"Stat": 0})"});
    request(4242);
    ASSERT_EQ(sent.size(), 3u);
    answer({.response = R"({"Stat": 0})"});
}

TEST_F(RequestRoad, TheClockSynchronisesOnceAMinute) {
    runtime::SysTime = "2016-07-24 10:48:30";
    runtime::alreadyLogin = true;
    groupUpdateTask::start();
    engine::stepFor(1100ms);
    ASSERT_EQ(sent.size(), 1u);
    answer({.response = R"({"Stat": 0, "SysTime": "2016-07-24 10:48:31"})"});

    // At 60.1 s after the start there is still one sync, and by 63.1 s there is a second.
    engine::stepFor(59s);
    EXPECT_EQ(sent.size(), 1u);
    engine::stepFor(3s);
    EXPECT_EQ(sent.size(), 2u);
    // The second sync was left unanswered; clearing its flag keeps it from holding back the syncs
    // of a later test.
    groupUpdateTask::resetSyncAskStatus();
}

// A dropped sync (999) is never answered: no other is sent until the next login clears the flag, and the clock runs on.
TEST_F(RequestRoad, TheClockWaitsForTheNextLoginAfterADroppedSync) {
    runtime::SysTime = "2016-07-24 10:48:30";
    runtime::alreadyLogin = true;
    groupUpdateTask::start();
    engine::stepFor(1100ms);
    ASSERT_EQ(sent.size(), 1u);
    answer({.response = R"({"Stat": 999})"});

    engine::stepFor(180s);
    EXPECT_EQ(sent.size(), 1u);
    // The clock starts at 10:48:30 and runs for 1.1 s and then 180 s, which gives 10:51:31; one
    // second less is accepted as well.
    EXPECT_THAT(serverClock::nowText(), testing::AnyOf("2016-07-24 10:51:30", "2016-07-24 10:51:31"));
    groupUpdateTask::resetSyncAskStatus();
    engine::stepFor(1s);
    EXPECT_EQ(sent.size(), 2u);
    groupUpdateTask::resetSyncAskStatus();
}

using UpdateTask = CoreTest;

TEST_F(UpdateTask, RefreshesEachElementAtItsIntervalUntilItIsRemoved) {
    groupUpdateTask::start();
    const auto element = display::newGroup();
    int fast = 0;
    int slow = 0;
    groupUpdateTask::registerNewUiElement({.ui = element, .updateElement = [&] { ++fast; }});
    groupUpdateTask::registerNewUiElement({.ui = element, .updateElement = [&] { ++slow; }, .interval = 5s});
    // The extra half second keeps the end away from a tick: the default interval has fired ten
    // times, and the slow one at 5 s and 10 s.
    engine::stepFor(10500ms);
    element->removeSelf();
    engine::stepFor(5s);
    EXPECT_EQ(fast, 10);
    EXPECT_EQ(slow, 2);
}

using EventHub = CoreTest;

TEST_F(EventHub, CallsOnlyTheListenersThatAreStillThere) {
    using namespace eventManager;
    std::vector<int> heard;
    const auto screen = display::newGroup();
    Listener later;
    // Runs first and removes `later` while the event is already being dispatched, so `later` must
    // be skipped in that same round. It is captured by reference because it is assigned only on
    // the next line. The second dispatch removes it once more, which must do no harm.
    addEventListener(events::buildingLvUp, noOwner, [&] { removeEventListener(later); });
    later = addEventListener(events::buildingLvUp, noOwner, [&] { heard.push_back(-1); });
    addEventListener(events::buildingLvUp, screen, [&](const events::AtPosition& at) { heard.push_back(at.position); });
    addEventListener(events::petCall, noOwner, [&] { heard.push_back(-2); });

    dispatchEvent(events::buildingLvUp, {105});
    screen->removeSelf();
    dispatchEvent(events::buildingLvUp, {106});
    clean();
    dispatchEvent(events::petCall);
    EXPECT_THAT(heard, ElementsAre(105));
    // An event name that is not among the known ones is refused when the listener is added.
    EXPECT_THROW(addEventListener(Event<>{"buildingLevelUp"}, noOwner, [] {}), std::invalid_argument);
}

// Every listener of a name hears its payload together with the name it was dispatched under.
TEST_F(EventHub, TellsEachListenerTheNameBesideThePayload) {
    using namespace eventManager;
    std::vector<std::string> heard;
    const auto hear = [&](const events::AtPosition& at, std::string_view name) {
        heard.push_back(std::string(name) + " " + std::to_string(at.position));
    };
    addEventListener(events::buildingLvUp, noOwner, hear);
    addEventListener(events::buildingUpgrade, noOwner, hear);
    dispatchEvent(events::buildingLvUp, {105});
    dispatchEvent(events::buildingUpgrade, {107});
    EXPECT_THAT(heard, ElementsAre(std::string(events::buildingLvUp.name) + " 105",
                                   std::string(events::buildingUpgrade.name) + " 107"));
}

// A listener is held once by a name: the same callback with the same owner, added again, is called once; another
// owner's, another callback or another name is another listener.
TEST_F(EventHub, CallsAListenerAddedTwiceOnce) {
    using namespace eventManager;
    std::vector<int> heard;
    const auto screen = display::newGroup();
    const auto other = display::newGroup();
    const auto hear = [&](const events::AtPosition& at) { heard.push_back(at.position); };
    const Listener first = addEventListener(events::buildingLvUp, screen, hear);
    const Listener again = addEventListener(events::buildingLvUp, screen, hear);
    EXPECT_EQ(first.id, again.id);
    addEventListener(events::buildingLvUp, other, hear);
    addEventListener(events::buildingUpgrade, screen, hear);
    addEventListener(events::buildingLvUp, screen, [&] { heard.push_back(0); });
    // The rule holds without an owner too: two rounds leave one listener.
    for (int round = 0; round < 2; ++round) addEventListener(events::buildingLvUp, noOwner, hear);

    dispatchEvent(events::buildingLvUp, {105});
    std::ranges::sort(heard);
    // `hear` is held once each for `screen`, `other` and no owner, which gives three times 105;
    // the other lambda adds the 0. The upgrade listener belongs to a name that is not dispatched.
    // Sorting leaves the order of the calls out of the test.
    EXPECT_THAT(heard, ElementsAre(0, 105, 105, 105));

    removeEventListener(first);
    heard.clear();
    dispatchEvent(events::buildingLvUp, {106});
    std::ranges::sort(heard);
    EXPECT_THAT(heard, ElementsAre(0, 106, 106)) << "one removal takes it away";
}

}  // namespace
