#include "game/tasks/model/guideMod.h"

#include "base/fault.h"

namespace guideMod {

Status status = Status::idle;

void clean() {
    status = Status::idle;
}

bool forceGuide(int) {
    notBuilt("guideMod.forceGuide");
    return true;
}

void buildingGudie(const std::string&, int) {
    notBuilt("guideMod.buildingGudie");
}

void lvGuide(std::vector<int>&) {
    notBuilt("guideMod.lvGuide");
}

void buildingLvGuide(int, int) {
    notBuilt("guideMod.buildingLvGuide");
}

void orderGudie() {
    notBuilt("guideMod.orderGudie");
}

}  // namespace guideMod
