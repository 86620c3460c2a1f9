/*
 * Looks up a fight record by the text in "Id" and opens the world defence dialog on it.
 */
#include "tools/drive/openers.h"

#include "game/hud/sceneNames.h"
#include "game/rules/runtimeLookups.h"

namespace {

const drive::Opener ownGarrison{
    "ownGarrison", [](const Value& params) {
        enemyFriendFightUi::createWorldDefendInofDialog(logicMod::getFightRecordData(params["Id"].asText()));
    }};

}  // namespace
