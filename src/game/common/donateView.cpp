#include "game/common/donateView.h"

#include "base/fault.h"

void gameUiMod::donateView(enums::taskBusinessType, const std::string&, Ref<const TaskRow>, std::function<void()>) {
    notBuilt("gameUiMod.donateView");
}
