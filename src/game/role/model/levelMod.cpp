#include "game/role/model/levelMod.h"

namespace levelMod {
namespace {

[[maybe_unused]] bool isOtherEffectShowing = false;

}  // namespace

void setOtherEffectStatus(bool isShowing) {
    isOtherEffectShowing = isShowing;
}

}  // namespace levelMod
