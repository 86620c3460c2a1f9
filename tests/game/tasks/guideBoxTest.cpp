#include <gtest/gtest.h>

#include "core/globals.h"
#include "game/tasks/model/guideMod.h"
#include "game/tasks/model/guideView.h"
#include "platform/inspect.h"
#include "platform/shapes.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

using guideSteps::Line;

class GuideBox : public CommonScreenTest {
protected:
    void TearDown() override {
        guideMod::clean();
        CommonScreenTest::TearDown();
    }
};

/// Every line that a guide speaks.
std::vector<Line> allLines() {
    std::vector<const guideSteps::Steps*> guides = {guideSteps::levelGuide("3"), guideSteps::levelGuide("4"),
                                                    guideSteps::buildingLevelGuide("105", "12"),
                                                    &guideSteps::orderGuide()};
    for (const auto& [key, button] : std::vector<std::pair<std::string, std::string>>{
             {"107", "3"}, {"414", "1"}, {"A2", "1"}, {"A3", "1"}, {"A5", "1"}}) {
        guides.push_back(guideSteps::buildingGuide(key, button));
    }
    std::vector<Line> lines;
    for (int number = 1; number <= guideSteps::lastForcedStep; ++number) {
        lines.insert(lines.end(), guideSteps::forcedStep(number)->Dialog.begin(),
                     guideSteps::forcedStep(number)->Dialog.end());
    }
    for (const auto* guide : guides) {
        EXPECT_TRUE(guide);
        if (!guide) continue;
        for (const auto& step : *guide) lines.insert(lines.end(), step.Dialog.begin(), step.Dialog.end());
    }
    return lines;
}

// The box stands 200 high about 800, between two gold rules 12 high: every row of every line, and the name on its
// plate, stay between the rules, whichever end the advisor stands at.
TEST_F(GuideBox, EveryLineStaysInsideTheBox) {
    constexpr double insideTop = 800 - 100 + 12;
    constexpr double insideBottom = 800 + 100 - 12;
    int rows = 0;
    for (const int side : {1, 2}) {
        for (auto line : allLines()) {
            line.side = side;
            guideView::speak({line}, {}, false);
            wait(400ms);
            std::string said;
            for (const auto& item : inspect::visibleItems()) {
                if (item.kind != inspect::Item::Kind::text) continue;
                said += item.name;
                EXPECT_GE(item.bounds.yMin, insideTop) << item.name;
                // A text given an area fills it from the top with its rows.
                const auto text = item.object.as<display::TextObject>();
                const double rowsEnd = item.bounds.yMin + text->lineCount() * display::lineHeight(text->fontSize());
                EXPECT_LE(std::min(item.bounds.yMax, rowsEnd), insideBottom) << item.name;
                EXPECT_GE(item.bounds.xMin, 0) << item.name;
                EXPECT_LE(item.bounds.xMax, SCREEN_W) << item.name;
                rows = std::max(rows, static_cast<int>(std::round((item.bounds.center().y - insideTop) / 30)));
            }
            for (const auto& run : line.runs) EXPECT_NE(said.find(run.strs), std::string::npos) << run.strs;
        }
    }
    EXPECT_GE(rows, 3) << "the longest lines run to four rows";
}

// The name, the coloured runs and a plain line alike are 24 points and the text size offset.
TEST_F(GuideBox, EveryTextIsTwentyFourAndTheOffset) {
    bool sawColoured = false;
    bool sawPlain = false;
    for (const auto& line : allLines()) {
        if (line.isPlain ? sawPlain : sawColoured) continue;
        (line.isPlain ? sawPlain : sawColoured) = true;
        guideView::speak({line}, {}, false);
        wait(400ms);
        for (const auto& item : inspect::visibleItems()) {
            if (item.kind != inspect::Item::Kind::text) continue;
            EXPECT_EQ(item.object.as<display::TextObject>()->fontSize(), 24 + addTxtSize) << item.name;
        }
    }
    EXPECT_TRUE(sawColoured);
    EXPECT_TRUE(sawPlain);
}

// The finger bobs ten points above and below the centre of whatever target it is moved to, mid-bob or not.
TEST_F(GuideBox, TheFingerBobsAboutEachTargetsCentre) {
    const auto pointAt = [](double x, double y) {
        guideView::speak({}, {}, true);
        guideView::point({.Rect = std::array<double, 4>{x, y, 100, 100}}, {});
    };
    pointAt(200, 965);
    wait(50ms);
    pointAt(322, 571);
    const auto fingers = shown("finger");
    ASSERT_EQ(fingers.size(), 1U);
    const auto finger = fingers.front()->parent();
    double lowest = finger->y;
    double highest = finger->y;
    for (int tick = 0; tick < 100; ++tick) {
        wait(10ms);
        lowest = std::min(lowest, finger->y);
        highest = std::max(highest, finger->y);
    }
    EXPECT_NEAR(lowest, 571 - 10, 1);
    EXPECT_NEAR(highest, 571 + 10, 1);
}

}  // namespace

namespace {

using GuideMask = GuideBox;

// Four panels frame the target, whose centre and size are given; the spotlight over them is black at eight tenths.
TEST_F(GuideMask, PanelsFrameTheTargetUnderAnEightTenthsSpotlight) {
    guideView::speak({}, {}, true);
    guideView::point({.Rect = std::array<double, 4>{200, 400, 100, 60}}, {});
    wait(50ms);
    const auto targets = inspect::touchTargets();
    for (const Bounds panel : {Bounds{0, 0, SCREEN_W, 370}, Bounds{0, 430, SCREEN_W, SCREEN_H},
                               Bounds{0, 370, 150, 430}, Bounds{250, 370, SCREEN_W, 430}}) {
        const auto isPanel = [panel](const Bounds& target) {
            return target.xMin == panel.xMin && target.yMin == panel.yMin && target.xMax == panel.xMax &&
                   target.yMax == panel.yMax;
        };
        EXPECT_TRUE(std::ranges::any_of(targets, isPanel))
            << panel.xMin << "," << panel.yMin << " " << panel.xMax << "," << panel.yMax;
    }
    int spotlights = 0;
    display::forEachLeaf(display::stage(), [&](display::DisplayObject& object) {
        const auto* shape = dynamic_cast<const display::ShapeObject*>(&object);
        if (shape && shape->width() == 3 * SCREEN_W) {
            ++spotlights;
            EXPECT_EQ(shape->fill, (Color{0, 0, 0, 0.8}));
        }
    });
    EXPECT_EQ(spotlights, 1);
}

}  // namespace
