#include <gmock/gmock.h>

#include "game/trials/screens/lostSkillParts.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using ClassHeadFocus = CommonScreenTest;

Image imageNamed(const Object& root, std::string_view ending) {
    for (const auto& image : objectsUnder<display::ImageObject>(root)) {
        const auto names = inspect::namesUnder(image, 1);
        if (!names.empty() && names.front().name.ends_with(ending)) return image;
    }
    return {};
}

/// The scale an object is drawn at, with its parents'.
double drawnScale(const Object& object) {
    double scale = 1;
    for (Object at = object; at; at = at->parent()) scale *= at->xScale;
    return scale;
}

// A focused head shows its frame and the arrow below it, its light at 0.8 and the rest at 1.1; unfocused, the frame
// and arrow go, the light is at 0.75 and the rest at its own size.
TEST_F(ClassHeadFocus, FocusGrowsTheHeadAndShowsItsFrameAndArrow) {
    const auto holder = display::newGroup(globalGroup());
    const auto head = display::make<lostSkillParts::ClassHeadObject>(holder, 3);
    const auto frame = imageNamed(head, "head_choose.png");
    const auto light = imageNamed(head, "icon_trials_light.png");
    const auto face = imageNamed(head, "head_3.png");
    const auto plate = imageNamed(head, "star_frame.png");
    const auto star = imageNamed(head, "other/star.png");
    const auto arrow = imageNamed(head, "arrow");
    const auto dot = imageNamed(head, "num_red_point");
    for (const auto& image : {frame, light, face, plate, star, arrow, dot}) ASSERT_TRUE(image);
    // From back to front.
    const auto order = objectsUnder<display::ImageObject>(head);
    const auto place = [&](const Image& image) { return std::ranges::find(order, image) - order.begin(); };
    EXPECT_LT(place(frame), place(light));
    EXPECT_LT(place(light), place(face));
    EXPECT_LT(place(face), place(plate));
    EXPECT_LT(place(star), place(dot));
    EXPECT_LT(place(dot), place(arrow));
    EXPECT_FALSE(frame->isVisible);
    EXPECT_FALSE(arrow->isVisible);
    EXPECT_FALSE(dot->isVisible);
    EXPECT_DOUBLE_EQ(arrow->xScale, 0.6);
    EXPECT_DOUBLE_EQ(arrow->rotation, -90);
    // The red point at the upper right, the arrow below.
    EXPECT_GT(dot->localToContent().x, face->localToContent().x);
    EXPECT_LT(dot->localToContent().y, face->localToContent().y);
    EXPECT_GT(arrow->localToContent().y, plate->localToContent().y);

    const struct {
        bool isFocused;
        double lightScale;
        double faceScale;
    } cases[] = {{false, 0.75, 1}, {true, 0.8, 1.1}, {false, 0.75, 1}};
    for (const auto& [isFocused, lightScale, faceScale] : cases) {
        SCOPED_TRACE(isFocused);
        head->focus(isFocused);
        EXPECT_EQ(frame->isVisible, isFocused);
        EXPECT_EQ(arrow->isVisible, isFocused);
        EXPECT_DOUBLE_EQ(drawnScale(light), lightScale);
        for (const auto& grown : {face, plate, star}) EXPECT_DOUBLE_EQ(drawnScale(grown), faceScale);
        const auto rank = shown(": 0");
        ASSERT_EQ(rank.size(), 1U);
        EXPECT_DOUBLE_EQ(drawnScale(rank.front()), faceScale);
        EXPECT_DOUBLE_EQ(drawnScale(frame), 1);
    }
}

}  // namespace
