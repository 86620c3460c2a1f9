// A spy report filled with samples, for trying the layout. The game does not open it.
#include "game/mail/screens/reportDialog.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "ui/widgets/labels.h"

namespace {

constexpr int sampleCount = 15;
constexpr double sampleHeight = 120;

/// A "test show" text over an icon frame.
Group createSample(const Group& parent) {
    const auto sample = display::newGroup(parent);
    const Point iconCenter{0, sampleHeight / 2};
    const auto frame = display::newRoundedRect(sample, iconCenter, {110, 110}, 8, Color::black(0.5));
    frame->stroke = uiMod::getNewColorParams(13);
    frame->strokeWidth = 2;
    uiMod::strokeText({.parent = sample, .x = iconCenter.x, .y = iconCenter.y, .str = "test show"});
    return sample;
}

class MockSpyScene : public scenes::Scene {
public:
    void create() override {
        const auto viewer = reportDialog::createReportDialog({
            .reportType = enums::reportType::SPY_REPORT,
            .closeListener = [] { scenes::hideOverlay(); },
        });
        insert(viewer);
        for (int i = 0; i < sampleCount; ++i) viewer->insertItemReport("目标信息", createSample(viewer), sampleHeight);
    }
};

const scenes::Entry<MockSpyScene> entry{"scene.worldMap.spyScene"};

}  // namespace
