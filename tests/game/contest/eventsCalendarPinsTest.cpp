#include "core/runtime/runtime.h"
#include "game/contest/model/jianghuzhiMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace jianghuzhiMod;
using testing::ElementsAre;

class EventsCalendarPins : public RequestTest {
protected:
    void TearDown() override {
        runtime::ui = {};
        RequestTest::TearDown();
    }
};

// Each event advertised alone: started, it is named with codes 1 to 5; coming, it has codes 6 to 10 and the seconds
// until it; at the very second of its start it is neither.
TEST_F(EventsCalendarPins, EachEventAloneIsAdvertisedByItsOwnCodes) {
    struct Case {
        const char* event;
        int targetKind;
        AdvertisedEvent started, coming;
    };
    const Case cases[] = {
        {"expedition", 0, {"yuanzheng", 1}, {"", 6, 40}},
        {"hegemony", 0, {"longmen", 2}, {"", 7, 40}},
        {"boss", 0, {"boss", 3}, {"", 8, 40}},
        {"competition", 0, {"competition", 4}, {"", 9, 40}},
        {"competition", 1, {"competition", 5}, {"", 10, 40}},
    };
    for (const auto& c : cases) {
        const std::string_view event = c.event;
        const auto place = [&](std::int64_t seconds) {
            runtime::ui = {.IsTargetActivity = c.targetKind};
            auto& ui = runtime::ui;
            if (event == "expedition") ui.LongMenCrossStartTime = in(seconds);
            if (event == "hegemony") ui.LongMenStartTime = in(seconds);
            if (event == "boss") ui.WorldBossStartTime = in(seconds);
            if (event == "competition") ui.recentCompeteTime = in(seconds);
        };
        place(-1);
        EXPECT_EQ(getCurActType(), c.started) << event << " " << c.targetKind;
        place(40);
        EXPECT_EQ(getCurActType(), c.coming) << event << " " << c.targetKind;
        place(0);
        EXPECT_FALSE(getCurActType()) << event << " " << c.targetKind;
    }
}

// Among several started events the expedition comes first, then the hegemony, then the world boss; among coming ones
// likewise, whatever their waits.
TEST_F(EventsCalendarPins, TheKindsOrderDecidesAmongStartedAndAmongComingEvents) {
    runtime::ui = {.recentCompeteTime = in(-9), .LongMenStartTime = in(-5), .WorldBossStartTime = in(-50)};
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"longmen", 2}));
    runtime::ui = {.recentCompeteTime = in(-9), .WorldBossStartTime = in(-50)};
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"boss", 3}));
    runtime::ui = {.recentCompeteTime = in(9), .LongMenStartTime = in(500), .WorldBossStartTime = in(20)};
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"", 7, 500}));
    runtime::ui = {.recentCompeteTime = in(9), .WorldBossStartTime = in(20)};
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"", 8, 20}));
}

// Running events stand in their own order before the coming ones, and events without a record last, from the highest
// index down; the calendar is asked for the player.
TEST_F(EventsCalendarPins, TheBoardsOrderAndTheCalendarsRequest) {
    const auto span = [](int start, int end) { return Occurrence{in(start), in(end)}; };
    EXPECT_THAT(sortActivity({{}, span(-9, 9), {}, span(-5, 5)}), ElementsAre(1, 3, 2));
    EXPECT_THAT(sortActivity({{}, {}, span(-9, 9), {}}), ElementsAre(2, 3, 1));
    EXPECT_THAT(sortActivity({{}, span(-20, -10), span(-20, -10), span(30, 40)}), ElementsAre(3, 1, 2));
    role.RoleGuid = "role-9";
    requestData({});
    answer(R"({"actionId": 11261, "Rid": "role-9", "Type": 0})", R"({"Stat": 0})");
}

}  // namespace
