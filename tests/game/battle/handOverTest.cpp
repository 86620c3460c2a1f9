// As the versus panel opens the name plates slide in from beyond both edges without a tag; when it ends the speed
// control and the skip button fade in over 400 ms with the playback's tag, after 1700 ms or 200 ms after a tap.
#include "game/battle/screens/battleDialog.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

struct Made {
    const display::DisplayObject* on;
    tween::Options values;
    double startX;
};

class HandOver : public CommonScreenTest {
protected:
    void TearDown() override {
        tween::setStartListener({});
        CommonScreenTest::TearDown();
    }

    void open() {
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            made.push_back({object.get(), options, object->x});
        });
        battleDialog::BattleParams params;
        params.setup.A.armys = {{1, 10, 1}};
        params.setup.B.armys = {{2, 10, 1}};
        screen = battleDialog::create(params);
        screen->start();
    }

    /// The group that holds the text.
    const display::DisplayObject* holderOf(std::string_view text) const {
        for (const auto& object : objectsUnder<display::TextObject>(screen)) {
            if (object->text().starts_with(text)) return object->parent().get();
        }
        return nullptr;
    }

    const display::DisplayObject* holderOfImage(std::string_view name) const {
        for (const auto& image : objectsUnder<display::ImageObject>(screen)) {
            if (image->frame().name.ends_with(name)) return image->parent().get();
        }
        return nullptr;
    }

    std::vector<Made> madeOn(const display::DisplayObject* object) const {
        std::vector<Made> found;
        for (const auto& move : made) {
            if (move.on == object) found.push_back(move);
        }
        return found;
    }

    Shared<battleDialog::BattleScreenObject> screen;
    std::vector<Made> made;
};

TEST_F(HandOver, ThePlatesSlideInAndTheControlsFadeIn) {
    open();
    for (int ms = 0; ms < 2000 && madeOn(holderOf("NPC Lv.")).empty(); ++ms) engine::step(1ms);
    for (const auto& [plate, from] : {std::pair{holderOf("NPC Lv."), -SCREEN_W}, {holderOf(" Lv."), SCREEN_W}}) {
        ASSERT_TRUE(plate);
        const auto slide = madeOn(plate);
        ASSERT_EQ(slide.size(), 1U);
        EXPECT_EQ(slide[0].startX, from);
        EXPECT_EQ(slide[0].values.time, 600ms);
        EXPECT_EQ(slide[0].values.delay, 100ms);
        EXPECT_EQ(slide[0].values.easing, easing::inQuart);
        EXPECT_EQ(slide[0].values.tag, "");
        EXPECT_DOUBLE_EQ(plate->alpha, 1);
    }
    // A touch on the panel cuts it short.
    tap({HALF_W, HALF_H});
    // The speed control is the group that holds the label's digits.
    const auto* digits = holderOfImage("small_blue_1");
    ASSERT_TRUE(digits);
    for (const display::DisplayObject* control : std::initializer_list<const display::DisplayObject*>{
             holderOfImage("btn_ignore_clicked"), digits->parent().get()}) {
        ASSERT_TRUE(control);
        const auto fade = madeOn(control);
        ASSERT_FALSE(fade.empty());
        EXPECT_EQ(fade.back().values.time, 400ms);
        EXPECT_EQ(fade.back().values.delay, 200ms);
        EXPECT_EQ(fade.back().values.alpha, 1);
        EXPECT_EQ(fade.back().values.tag, "battle");
    }
}

}  // namespace
