#include "game/inn/model/innAction.h"
#include "tests/support/requestTest.h"

namespace {

using namespace expressMod;

class EscortListeners : public RequestTest {
protected:
    void TearDown() override {
        runtime::longmenCache = {};
        cleanNoticePush();
        cleanData();
        RequestTest::TearDown();
    }

    static void listen(const std::string& key) {
        addNewNoticePushListener(key, [](const EscortNotice&) {});
    }
};

// Each of the three ways of emptying the listener table empties it: its initialisation, its cleaning, and a fresh
// escort state, which starts from no listener at all.
TEST_F(EscortListeners, EveryWayOfEmptyingTheTableEmptiesIt) {
    listen("bottomNoicePush");
    listen("insideNoticePush");
    ASSERT_EQ(getNoticePusTable().size(), 2u);
    initNoticePush();
    EXPECT_TRUE(getNoticePusTable().empty());

    listen("bottomNoicePush");
    cleanNoticePush();
    EXPECT_TRUE(getNoticePusTable().empty());

    listen("insideNoticePush");
    innAction::askEscortState();
    answer(R"({"actionId": 12101})", R"({"Stat": 0, "ChargeStatus": 0})");
    EXPECT_TRUE(getNoticePusTable().empty());

    // Removing the one listener leaves none.
    listen("bottomNoicePush");
    removeItemPushListener("bottomNoicePush");
    EXPECT_TRUE(getNoticePusTable().empty());
}

}  // namespace
