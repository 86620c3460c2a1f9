#include "game/tasks/model/guideMod.h"

namespace guideMod {

Status status = Status::idle;

void clean() {
    status = Status::idle;
}

}  // namespace guideMod
