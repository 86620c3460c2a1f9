/*
 * Reads small skeletons from JSON text, plays their animations and checks where the slot ends up.
 * The first tests drive skeleton::Skeleton directly, setting animations on numbered tracks and
 * then advancing by seconds. The last wraps the same data in a display object, whose images come
 * from a function that maps attachment names to frames.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/skeletonObject.h"

namespace {

// At rest the hand lies at 100 + 10 + 50 = 160. The one timeline of `wave` turns the bone and
// fades the slot, while `grip` only swaps the attachment.
constexpr std::string_view arm = R"({
    "bones": [{"name": "root", "x": 100}, {"name": "arm", "parent": "root", "x": 10}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "open", "x": 50, "others": {"fist": {"x": 20}}}],
    "animations": {
        "wave": {"duration": 2, "timelines": [
            {"bone": "arm", "slot": "hand", "rotation": [[0, 0], [2, 180]], "alpha": [[0, 1], [2, 0]]}]},
        "grip": {"duration": 2, "timelines": [{"slot": "hand", "attachment": [[1, "fist"], [1.5, ""]]}]}}})";

void expectHandAt(const skeleton::Skeleton& body, Point expected) {
    EXPECT_NEAR((body.slots()[0].world.apply(Point{}) - expected).length(), 0, 1e-6);
}

TEST(Skeleton, BonesCarryTheirChildrenThroughALoop) {
    skeleton::Skeleton body(skeleton::read(arm).value());
    expectHandAt(body, {160, 0});
    body.setAnimation(0, "wave", true);
    // Five seconds in a loop of two leave one: the arm is turned by 90 degrees, so the hand's 50
    // point along y from x 110, and alpha is halfway.
    body.advance(5);
    expectHandAt(body, {110, 50});
    EXPECT_DOUBLE_EQ(body.slots()[0].alpha, 0.5);

    body.setAnimation(0, "wave", false);
    // Without the loop the last key holds: at 180 degrees the hand lies at 110 - 50 = 60.
    body.advance(5);
    expectHandAt(body, {60, 0});
    expectHandAt(skeleton::Skeleton(skeleton::read(arm, 0.5).value()), {80, 0});
}

TEST(Skeleton, TracksCombineAndKeysSwapAttachments) {
    skeleton::Skeleton body(skeleton::read(arm).value());
    body.setAnimation(0, "wave", true);
    body.setAnimation(1, "grip", true);
    body.advance(1);
    // Both tracks count: `wave` has turned the arm by 90 degrees and `grip` has put in the fist,
    // which sits 20 from the bone and not 50.
    expectHandAt(body, {110, 20});
    body.advance(0.5);
    // The empty name in the key at 1.5 seconds takes the attachment away.
    EXPECT_FALSE(body.slots()[0].attachment);
    EXPECT_FALSE(body.setAnimation(0, "dance", true));
}

TEST(Skeleton, BrokenFilesAreRefused) {
    for (
        const char* text : {
            "",
            "{}",
            R"({"bones": [{"name": "a", "parent": "a"}]})",
            R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
            R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 0}}})",
            R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1, "timelines": [{"bone": "a", "x": []}]}}})",
        }) {
        EXPECT_FALSE(skeleton::read(text)) << text;
    }
}

TEST(Skeleton, AChangedAttachmentKeepsThePlaceAndSizeOfTheOldOne) {
    const auto frames = [](const std::string& name) {
        return display::Frame{.size = name == "open" ? Size{40, 20} : Size{8, 8}, .name = name};
    };
    const auto body = display::make<display::SkeletonObject>({}, skeleton::read(arm).value(), frames);
    // The images are not there until the object is advanced, hence the advance by 0 ms below.
    EXPECT_EQ(body->numChildren(), 0);
    // No slot is called `foot`, so this request must pass without effect.
    body->changeAttachment("foot", "boot");
    body->changeAttachment("hand", "glove");
    body->advance(0ms);
    const Image hand = body->child(0).as<display::ImageObject>();
    EXPECT_EQ(hand->frame().name, "glove");
    EXPECT_EQ(hand->contentBounds().center(), (Point{160, 0}));
    // The glove's own frame is 8 wide. It is stretched to the 40 of the open hand that it
    // replaces.
    EXPECT_DOUBLE_EQ(hand->contentWidth(), 40);
    body->removeSelf();
}

}  // namespace
