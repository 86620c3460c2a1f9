#pragma once

#include <string>

#include "base/shared.h"

/// Empty answers in place of the pet, trials and world look-ups that are on their way.
namespace awaited {

struct Row {
    int NeedNum = 0, RankLevel = 0, RankColor = 1, ImageId = 1, ImgId = 1;
    std::string Name, Desc;
};

inline Ref<const Row> getPetCfg(int, int) {
    return {};
}
inline Row getPetPieceCfg(int) {
    return {};
}
inline Ref<const Row> getPetRankCfg(int) {
    return {};
}
inline Ref<const Row> getWorldNpcConfig(int) {
    return {};
}
inline std::string getPetCompleteName(int, int, int) {
    return {};
}
inline int getPetClassColor(int) {
    return 1;
}
inline int getTrialsReportReadStatus() {
    return 0;
}
inline bool checkTialsHasAward() {
    return false;
}

}  // namespace awaited
