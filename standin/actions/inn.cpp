// The inn town: worshipping the last champion of the hegemony, once a day.
#include "standin/actions.h"
#include "standin/lords.h"

using namespace standin;

namespace {

/// What a worshipper receives: copper and a speed-up.
const Value worshipAward = Value::list({Value::list({7, 3, 2}), Value::list({4, 1, 1})});

}  // namespace

// The last champion until a hegemony crowns another.
ON_LOAD {
    // The portrait is the champion's own.
    if (const Value champion = findLord(game, {{"NickName", "燕归南"}}); !game.data.has("BeWorshipName")) {
        game.data["BeWorshipName"] = champion["NickName"].asText();
        game.data["BeWorshipRegion"] = champion["MasterId"].asInt();
    }
    setDefault(game.data["CanWorship"], 1);
}

ON_NEW_DAY {
    if (!game.data["BeWorshipName"].asText().empty()) game.data["CanWorship"] = 1;
}

ACTION(12215) {
    require(game.hidden["Worshipped"].asText() != game.timeIn().substr(0, 10), "今日已膜拜");
    game.hidden["Worshipped"] = game.timeIn().substr(0, 10);
    game.data["CanWorship"] = 0;
    reply["AwardList"] = grantAll(game, worshipAward);
}

// A new champion is crowned: `Name` and `Region`.
JOB("crownChampion") {
    merge(game.data, {{"BeWorshipName", request["Name"]}, {"BeWorshipRegion", request["Region"]}, {"CanWorship", 1}});
    game.push(12011, {{"Name", request["Name"]}, {"Region", request["Region"]}});
}
