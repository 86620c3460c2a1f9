#include "tools/drive/openers.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/model/taskMod.h"
#include "ui/widgets/toast.h"

namespace {

const drive::Opener claim{
    "claimHomeTask", [](const Value& params) {
        const auto showFollower = [](const taskMod::ClaimReply& reply) {
            gameUiMod::showMsgPopup(
                taskMod::getTaskCfg(enums::taskBusinessType::HOME, *reply.NewTaskList.at(0))->TaskComment);
        };
        taskMod::submitTask(enums::taskBusinessType::HOME, {.id = params["id"].asText(), .listener = showFollower});
    }};

const drive::Opener claimDaily{
    "claimDailyTask", [](const Value& params) {
        taskMod::submitTask(enums::taskBusinessType::DAILY,
                            {.id = params["id"].asText(), .row = record::read<std::optional<int>>(params["row"])});
    }};

const drive::Opener claimStage{"claimAchievement", [](const Value& params) {
                                   achievementMod::submit(params["type"].asInt(), params["member"].asInt(), {});
                               }};

}  // namespace
