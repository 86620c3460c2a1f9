#include "game/services/model/techMod.h"

#include "game/services/model/tech.h"

namespace techMod {

Row<Tech> getTechInfo(int techId) {
    return models::tech::getTechInfo(techId);
}

}  // namespace techMod
