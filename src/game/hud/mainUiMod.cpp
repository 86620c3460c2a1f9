#include "game/hud/mainUiMod.h"

#include "base/fault.h"

namespace mainUiMod {
namespace {

class EmptyMainUi : public MainUiObject {
public:
    void build() { bottomGroup = display::newGroup(this); }
    void show(bool) override {}
    void change() override {}
    void removeChatTimer() override {}
    void updateHeadImg() override {}
    void updateTaskPanel() override {}
    bool isGiftShown() const override { return false; }
};

}  // namespace

MainUi createMainUi(const MainUiOptions& options) {
    notBuilt("mainUiMod.createMainUi");
    return display::make<EmptyMainUi>(options.parent);
}

MainUi currentMainUi() {
    return {};
}

void mainUiDynEffect(bool) {}

void updateEnterAllianceIcon(bool) {}

void clean() {}

}  // namespace mainUiMod
