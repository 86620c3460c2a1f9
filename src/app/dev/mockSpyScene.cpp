// A spy report filled with samples, for trying the layout. The game does not open it.
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace {

constexpr int sampleCount = 15;
constexpr double itemHeight = 170;
constexpr double listWidth = 520;

void addSample(const Group& list, double top) {
    const Point iconCenter{listWidth / 2, top + 100};
    uiMod::plainText(
        {.parent = list, .y = top + 20, .str = "目标信息", .size = 24, .color = 10, .anchor = Anchor::left});
    const auto frame = display::newRoundedRect(list, iconCenter, {110, 110}, 8, Color::black(0.5));
    frame->stroke = uiMod::getNewColorParams(13);
    frame->strokeWidth = 2;
    uiMod::strokeText({.parent = list, .x = iconCenter.x, .y = iconCenter.y, .str = "test show"});
}

class MockSpyScene : public scenes::Scene {
public:
    void create() override {
        const auto box = gameUiMod::createPopupBoxBg({
            .parent = display::newGroup(this),
            .height = 860,
            .titleText = "侦察报告",
            .closeListener = [] { scenes::hideOverlay(scenes::Effect::slideDown, 300ms); },
        });
        const auto list = widget::newScrollView({.parent = box,
                                                 .x = HALF_W,
                                                 .y = HALF_H + 30,
                                                 .width = listWidth,
                                                 .height = 720,
                                                 .horizontalScrollDisabled = true});
        for (int i = 0; i < sampleCount; ++i) addSample(list->content(), i * itemHeight);
    }
};

const scenes::Entry<MockSpyScene> entry{"scene.worldMap.spyScene"};

}  // namespace
