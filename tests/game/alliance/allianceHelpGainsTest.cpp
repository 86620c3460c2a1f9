// What helping an ally shows: the contribution rising 180 high after 1.3 s, the alliance's experience 260 high after
// 1.2 s, each only when there is some.
#include "game/alliance/model/allianceAction.h"
#include "game/common/model/celebrate.h"
#include "tests/support/requestTest.h"

namespace {

using namespace allianceAction;
using namespace runtime::data;

using AllianceHelpGains = RequestTest;

TEST_F(AllianceHelpGains, EachGainRisesAtItsHeightAfterItsWait) {
    TbAllianceMember = {.AllianceId = "a", .AuthLv = 5};
    std::vector<celebrate::AllianceGain> gains;
    const auto wired = celebrate::allianceGain;
    // The recorder stands in for the hook and keeps the gains in the order they are raised, so the
    // checks below can go by index.
    celebrate::allianceGain = [&gains](celebrate::AllianceGain gain) { gains.push_back(gain); };
    // Both ways of helping must raise the same gains from the same reply, so one body checks the
    // two.
    for (const int action : {11103, 11104}) {
        SCOPED_TRACE(action);
        const auto help = [this, action](const std::string& reply) {
            if (action == 11103) {
                request_11103("h", {});
            } else {
                request_11104({});
            }
            answer("{}", reply);
        };
        gains.clear();
        help(R"({"Stat": 0, "MasterId": 2, "DonateAdd": 5, "AllianceLv": 4, "AllianceExpAdd": 2})");
        // The contribution is raised first although it waits 100 ms longer than the experience;
        // the order of the calls is not the order in which they appear.
        ASSERT_EQ(gains.size(), 2U);
        EXPECT_EQ(gains[0].num, 5);
        EXPECT_EQ(gains[0].txt, "donate");
        EXPECT_EQ(gains[0].setY, 180);
        EXPECT_EQ(gains[0].delay, 1300ms);
        EXPECT_EQ(gains[1].num, 2);
        EXPECT_EQ(gains[1].txt, "reputation");
        EXPECT_EQ(gains[1].setY, 260);
        EXPECT_EQ(gains[1].delay, 1200ms);
        gains.clear();
        // The list was emptied just before, so anything in it now would come from the gains of
        // nought.
        help(R"({"Stat": 0, "MasterId": 2, "DonateAdd": 0, "AllianceLv": 4, "AllianceExpAdd": 0})");
        EXPECT_TRUE(gains.empty());
    }
    // The recorder refers to the local list, which ends with the test, so the hook kept above goes
    // back in.
    celebrate::allianceGain = wired;
}

}  // namespace
