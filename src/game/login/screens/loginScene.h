#pragma once

#include "game/account/model/accountRecord.h"
#include "game/account/model/routeData.h"

struct LoginSceneParams {
    std::string uid;
    LoginKind stateIndex = LoginKind::login;
    UpdateState isUpdate = UpdateState::current;
    /// The server has just refused a login: the notice has been read, and entering again unasked would loop.
    bool isAfterRefusal = false;
};
RECORD(LoginSceneParams, uid, stateIndex, isUpdate, isAfterRefusal)
