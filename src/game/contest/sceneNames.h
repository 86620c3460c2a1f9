#pragma once

#include "platform/scene.h"

/// The scenes of the contests, which are not built yet.
namespace contestScenes {

struct JianghuzhiParams {
    int showTabId = 1;
};
RECORD(JianghuzhiParams, showTabId)

/// The chronicle of events, which the city's events hall and the HUD open.
inline constexpr scenes::Door<JianghuzhiParams> jianghuzhi{"scene.jianghuzhi.jianghuzhiScene"};

}  // namespace contestScenes
