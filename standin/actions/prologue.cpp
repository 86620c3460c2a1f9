// The tutorial's progress, which the prologue stores when it ends, with the goods that it has shown at its exit.
#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/goods.h"
#include "standin/rows.h"

using namespace standin;

namespace {

constexpr std::int64_t exitAward = 50000;

}  // namespace

ACTION(10090) {
    const auto progress = decoded(request["NewbieGuide"]);
    require(progress.isMap(), "数据有误");
    const bool isFirstStep = progress["id"].asInt() == 1 && !game.hidden.has("PrologueAwarded");
    game.role("NewbieGuide") = request["NewbieGuide"].asText();
    if (!isFirstStep) return;
    game.hidden["PrologueAwarded"] = true;
    grant(game, static_cast<int>(enums::goodsType::WOOD), 0, exitAward);
    grant(game, static_cast<int>(enums::goodsType::FOOD), 0, exitAward);
}
