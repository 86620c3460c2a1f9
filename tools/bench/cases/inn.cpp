/*
 * Measures the frames of two busy escort scenes: the road with eight carts and a robbery. Each
 * case logs in and hands a reply built here straight to the client's model or screen, without a
 * request to the server. A wait then leaves the opening out of the figures.
 */
#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/inn/model/expressMod.h"
#include "game/inn/sceneNames.h"
#include "game/inn/screens/expressUi.h"
#include "platform/engine.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

std::string in(std::int64_t seconds) {
    return common::secToDate(serverClock::now() + seconds);
}

/// The own cart and seven others on the rolling road, with a bandit waiting.
void road() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    expressMod::StateReply state;
    state.ChargeStatus = EscortStatus::onTheRoad;
    state.RecordId = "run-1";
    state.CurrentCarType = 3;
    // The own run ends in an hour and the others in two, so every cart stays on the road
    // throughout the measurement.
    state.ChargeEndTime = in(3600);
    state.BanditList = {1, 1000};
    state.BanditAppearTime = in(-60);
    // The cart types cycle through 1 to 5: places 1 to 7 get 2, 3, 4, 5, 1, 2, 3.
    for (int place = 1; place <= 7; ++place) {
        state.ChargerList.push_back(
            {.Id = place, .CarType = place % 5 + 1, .NickName = "镖师" + std::to_string(place), .EndTime = in(7200)});
    }
    // The state goes in before the scene is shown, so that the scene opens on it.
    expressMod::initExpresss(state);
    innScenes::express.show();
    rig.wait(3s);
    bench::reportFrames("the send panel with eight carts on the rolling road",
                        bench::measure(300, [](int) { engine::step(); }), 2ms, 3);
}

void robbery() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    escortActions::RobReply reply;
    reply.LootFlag = 1;
    reply.CarType = 4;
    reply.NickName = "燕归南";
    reply.AwardList = Awards{{.Type = enums::goodsType::VALUE_ITEM, .Id = 3, .Count = 4}};
    expressUi::showRobAnimation(reply);
    rig.wait(700ms);
    bench::reportFrames("a robbery: the road, the cart and six robbers",
                        bench::measure(150, [](int) { engine::step(); }), 2ms, 3);
}

const bench::Case roadCase{"inn.road", road};
const bench::Case robberyCase{"inn.robbery", robbery};

}  // namespace
