#include "game/tasks/model/guideMod.h"

#include "base/fault.h"
#include "base/json.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"

namespace guideMod {

Status status = Status::idle;

void clean() {
    status = Status::idle;
}

void uploadData(int step, std::function<void()> onStored) {
    const auto& stored = runtime::data::Role.NewbieGuide;
    Value progress = stored.empty() || stored == "None" ? Value() : json::decode(stored).value_or(Value());
    if (!progress.isMap()) progress = Value{{"ver", sdkConfClass::getVersion()}};
    progress["id"] = step;
    const std::string text = json::encode(progress);
    netProtocol::request(10090, {{"NewbieGuide", text}}, [text, onStored](const Reply&) {
        runtime::data::Role.NewbieGuide = text;
        if (onStored) onStored();
    });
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
