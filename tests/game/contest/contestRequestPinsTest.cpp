#include "game/contest/model/crossRealmMod.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "tests/support/requestTest.h"

namespace {

using namespace pvpMod;

class ContestRequestPins : public RequestTest {
protected:
    void TearDown() override {
        cleanSave();
        RequestTest::TearDown();
    }
};

// The requests that the other tables leave out: the state asks for the lord alone, and only the expedition's short
// form says so; a withdrawal without a manor names manor 0; the reinforcement names its troops; the contributions go
// out without an alliance when the lord has none; the expedition's leave-and-attack and its past battles.
TEST_F(ContestRequestPins, TheRemainingRequestsCarryWhatTheyName) {
    const Formation lineUp{{.type = 2, .num = 30, .pos = 1}};
    role.RoleGuid = "role-3";
    getManorData({}, ContestKind::hegemony);
    answer(R"({"actionId": 12201, "Rid": "role-3", "Simple": null, "ActivityId": null})");
    getManorData({}, ContestKind::expedition, true);
    answer(R"({"actionId": 12601, "Simple": 1})");
    getManorData({}, ContestKind::expedition);
    answer(R"({"actionId": 12601, "Simple": null})");

    setPvpType(ContestKind::hegemony);
    setActivityId("77");
    setPvpRoleData({.Occupy = 0});
    withdrawManor({});
    answer(R"({"actionId": 12206, "ManorId": 0})");
    getCurrentDonate({});
    answer(R"({"actionId": 12217, "ActivityId": "77", "AllianceId": null})");
    getRoleRank({});
    answer(R"({"actionId": 12214, "AllianceId": null})");
    innAction::reinforce({}, TroopMap{{1, 40}, {3, 0}});
    answer(R"({"actionId": 12209, "ActivityId": "77", "Disciple": "{\"1\":40,\"3\":0}"})");

    setPvpType(ContestKind::expedition);
    setActivityId("78");
    setPvpRoleData({.Occupy = 12});
    withdrawAndAttack({}, {.targetId = 4, .embattle = lineUp, .isRaid = true});
    answer(R"({"actionId": 12610, "LeaveId": 12, "AttackId": 4, "IsRaid": 1, "ActivityId": "78"})");
    getCurrentDonate({});
    answer(R"({"actionId": 12608, "ActivityId": "78"})");
    crossRealmMod::getHistoryBattle({});
    answer(R"({"actionId": 12614, "Rid": "role-3"})");
}

}  // namespace
