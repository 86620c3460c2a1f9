/*
 * Pairs names with callbacks that claim tasks and achievements or start a guide, calling the
 * models without going through a screen. Only the home claim passes a listener that shows
 * something from the reply.
 */
#include "tools/drive/openers.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/model/taskMod.h"
#include "ui/widgets/toast.h"

namespace {

const drive::Opener claim{
    "claimHomeTask", [](const Value& params) {
        // Shows the comment of the first task that follows the claimed one, so the reply has to
        // bring at least one new task.
        const auto showFollower = [](const taskMod::ClaimReply& reply) {
            gameUiMod::showMsgPopup(
                taskMod::getTaskCfg(enums::taskBusinessType::HOME, *reply.NewTaskList.at(0))->TaskComment);
        };
        taskMod::submitTask(enums::taskBusinessType::HOME, {.id = params["id"].asText(), .listener = showFollower});
    }};

const drive::Opener claimDaily{
    "claimDailyTask", [](const Value& params) {
        // Read as an optional, which can tell no row from row 0.
        taskMod::submitTask(enums::taskBusinessType::DAILY,
                            {.id = params["id"].asText(), .row = record::read<std::optional<int>>(params["row"])});
    }};

const drive::Opener claimStage{"claimAchievement", [](const Value& params) {
                                   achievementMod::submit(params["type"].asInt(), params["member"].asInt(), {});
                               }};

}  // namespace

#include "game/tasks/model/guideMod.h"

namespace {

/// The later guides as their callers start them: `{"levels": [3, 4]}`, `{"building": "414", "button": 1}`,
/// `{"hall": 12}` or `{"orders": true}`.
const drive::Opener guide{"guide", [](const Value& params) {
                              // The first key found decides: with both "levels" and "building"
                              // given, only the levels are used. The value of "orders" is not
                              // looked at, as the last branch takes whatever has none of the three
                              // keys before it.
                              if (params.has("levels")) {
                                  auto levels = record::read<std::vector<int>>(params["levels"]);
                                  guideMod::lvGuide(levels);
                              } else if (params.has("building")) {
                                  guideMod::buildingGudie(params["building"].asText(), params["button"].asInt());
                              } else if (params.has("hall")) {
                                  guideMod::buildingLvGuide(105, params["hall"].asInt());
                              } else {
                                  guideMod::orderGudie();
                              }
                          }};

}  // namespace
