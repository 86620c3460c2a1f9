// A frame that would show what the window shows already is not drawn; anything that could make it differ is.
#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/engine.h"
#include "platform/render/batch.h"
#include "platform/shapes.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "platform/window.h"

namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

/// A scene of every kind of object, each of which a change may reach.
struct Scene {
    Group group;
    Group clipped;
    Image picture;
    Image masked;
    Shape rect;
    Shape under;
    Text text;
    Sprite sprite;
    // Starts out shown by nothing. Cases give it to the picture as a new frame or to the rectangle
    // as a mask.
    display::Frame other;
};

class StillFrames : public testing::Test {
protected:
    // Each test starts from an engine that is shut down, so no object or drawn frame of an earlier
    // test counts. The tests then ask for a window context themselves.
    void SetUp() override { engine::shutDown(); }
    void TearDown() override {
        engine::shutDown();
        files::removeTree(folder);
    }

    /// 64 by 32: a red half and a blue half.
    std::string writePicture(const std::string& name, Color left, Color right) const {
        display::Pixels pixels{64, 32};
        for (int index = 0; index < 64 * 32; ++index) {
            // The remainder is the column: 0 to 31 take the left colour and 32 to 63 the right.
            const Color color = index % 64 < 32 ? left : right;
            for (const double channel : {color.r, color.g, color.b}) pixels.bytes.push_back(channel * 255);
            pixels.bytes.push_back(255);
        }
        const std::string file = folder + "/" + name + ".png";
        pixels.savePng(file);
        return file;
    }

    Scene build() const {
        Scene scene;
        scene.group = display::newGroup({}, {100, 100});
        // This and the next rectangle overlap, with the red one on top. Hiding, fading, blending
        // or reordering them therefore changes pixels.
        scene.under = display::newRect(scene.group, {60, 60}, {80, 80}, blue);
        scene.rect = display::newRect(scene.group, {80, 80}, {60, 60}, red);
        scene.picture = display::newImage(scene.group, writePicture("picture", red, blue), {200, 40});
        scene.other = display::Frame::ofFile(writePicture("other", blue, red));
        scene.masked = display::newImage(scene.group, writePicture("masked", red, red), {300, 40});
        scene.masked->setMask(writePicture("mask", Color{1, 1, 1}, Color{0, 0, 0}));
        scene.clipped = display::newGroup(scene.group, {0, 200});
        // The rectangle below is larger than the clip on every side, so widening the clip to 120
        // uncovers more red.
        scene.clipped->clip = Bounds{0, 0, 100, 50};
        display::newRect(scene.clipped, {50, 25}, {200, 100}, red);
        scene.text = display::newText({.parent = scene.group, .text = "江湖", .x = 100, .y = 300, .size = 30});
        const auto sheet = display::Frame::ofFile(writePicture("sheet", red, blue));
        // The two frames are the red and the blue half of one picture. They share 200 ms, which
        // gives each a tenth of a second.
        const std::vector<display::Sequence> sequences{
            {.name = "turn", .frames = {sheet.cut({0, 0, 32, 32}), sheet.cut({32, 0, 64, 32})}, .time = 200ms}};
        scene.sprite = display::newSprite(
            scene.group, std::make_shared<const std::vector<display::Sequence>>(sequences), {400, 300});
        return scene;
    }

    /// The frame after a step: whether it was drawn, and that nothing reached GL when it was not.
    static bool frameDrawn() {
        engine::step();
        // Read after the step, so that the difference counts only what draw() itself sends.
        const std::size_t before = render::drawCount();
        const bool drawn = engine::draw();
        EXPECT_EQ(drawn, render::drawCount() != before);
        return drawn;
    }

    /// Frames that the engine drew out of `count`.
    static int framesDrawn(int count) {
        int drawn = 0;
        // Each frame takes a step even when nothing is drawn, so `count` also measures time: sixty
        // frames make a second.
        for (int frame = 0; frame < count; ++frame) drawn += frameDrawn();
        return drawn;
    }

    const std::string folder = files::createTemporaryFolder().value();
};

TEST_F(StillFrames, AStillSceneIsDrawnOnce) {
    ASSERT_TRUE(window::ensureContext());
    // The variable keeps the handles to the scene's objects while the frames run.
    const Scene scene = build();
    EXPECT_TRUE(frameDrawn());
    EXPECT_EQ(framesDrawn(30), 0);
    // A shot is drawn afresh, whatever the window holds.
    const auto shot = engine::capture().value();
    // The point is the group's 100 plus the red rectangle's 80. The blue one lies there too, so
    // red also shows that the order is right.
    EXPECT_EQ(shot.at(180, 180), red);
    // Taking the shot must not make the window's own frame count as out of date.
    EXPECT_EQ(framesDrawn(5), 0);
}

TEST_F(StillFrames, EveryChangeThatShowsIsDrawnAndThenStandsStill) {
    ASSERT_TRUE(window::ensureContext());
    // A change is a plain function pointer, so its lambda can capture nothing and reaches the
    // objects through the scene it is given.
    struct Case {
        const char* name;
        void (*change)(Scene& scene);
    };
    // Each change has to alter the picture by itself, because the loop below expects exactly one
    // drawn frame after it. A new case needs an object whose change can be seen.
    const Case cases[] = {
        {"x", [](Scene& scene) { scene.rect->x += 1; }},
        {"y of a group", [](Scene& scene) { scene.group->y += 0.5; }},
        {"scale", [](Scene& scene) { scene.picture->setScale(1.1); }},
        {"rotation", [](Scene& scene) { scene.picture->rotation = 10; }},
        {"anchor", [](Scene& scene) { scene.rect->setAnchor(0, 0); }},
        {"alpha", [](Scene& scene) { scene.rect->alpha = 0.5; }},
        {"hidden", [](Scene& scene) { scene.under->isVisible = false; }},
        {"colour", [](Scene& scene) { scene.rect->fill = blue; }},
        {"tint of a picture",
         [](Scene& scene) {
             scene.picture->fill = Color{0.5, 0.5, 0.5};
         }},
        {"blend mode", [](Scene& scene) { scene.rect->blendMode = display::BlendMode::add; }},
        {"effect", [](Scene& scene) { scene.picture->effect = display::Effect::grayscale; }},
        {"text", [](Scene& scene) { scene.text->setText("江山"); }},
        {"text with a letter new to the atlas", [](Scene& scene) { scene.text->setText("龘"); }},
        {"frame", [](Scene& scene) { scene.picture->setFrame(scene.other); }},
        {"frame of a sprite", [](Scene& scene) { scene.sprite->showFrame(2); }},
        {"mask moved", [](Scene& scene) { scene.masked->maskX = 8; }},
        {"mask given", [](Scene& scene) { scene.rect->setMask(scene.other); }},
        {"clip",
         [](Scene& scene) {
             scene.clipped->clip = Bounds{0, 0, 120, 50};
         }},
        {"order of children", [](Scene& scene) { scene.under->toFront(); }},
        {"added",
         [](Scene& scene) {
             display::newRect(scene.group, {10, 10}, {4, 4}, blue);
         }},
        {"removed", [](Scene& scene) { scene.rect->removeSelf(); }},
        {"a texture's pixels",
         [](Scene& scene) {
             // Four by four texels of four zero bytes, clear black, for one corner of the
             // picture's texture.
             const std::vector<std::uint8_t> black(4 * 4 * 4, 0);
             // No display object changes here, only the texture behind one, so a comparison of the
             // objects alone would miss it.
             render::updateTexture(scene.picture->frame().texture->handle(), 0, 0, 4, 4, black.data());
         }},
        {"the window lost or resized", [](Scene&) { render::sendNextFrame(); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // A fresh engine for each case keeps one change from reaching the next. The context has to
        // be made again before the scene is built.
        engine::shutDown();
        ASSERT_TRUE(window::ensureContext());
        Scene scene = build();
        // The new scene is drawn once and then stands still, so the frame counted after the change
        // is due to the change.
        EXPECT_EQ(framesDrawn(3), 1);
        change(scene);
        EXPECT_TRUE(frameDrawn());
        EXPECT_EQ(framesDrawn(3), 0);
    }
}

TEST_F(StillFrames, WhatRunsIsDrawnEveryFrameItMovesAndNoLonger) {
    ASSERT_TRUE(window::ensureContext());
    Scene scene = build();
    EXPECT_EQ(framesDrawn(3), 1);

    // 500 ms are thirty frames of a sixtieth of a second. `delta` makes 50 a distance to move, not
    // a place to reach.
    tween::to(scene.rect, {.time = 500ms, .x = 50, .delta = true});
    EXPECT_EQ(framesDrawn(30), 30);
    // One more drawn frame is allowed, as the tween's end may fall just past the thirtieth step.
    // After that nothing may be drawn.
    EXPECT_LE(framesDrawn(10), 1);
    EXPECT_EQ(framesDrawn(10), 0);

    // Sixty frames of a sprite that turns every tenth of a second.
    scene.sprite->play();
    // Sixty frames are one second and hold ten turns. The margin of one covers where in a turn the
    // counting starts.
    EXPECT_NEAR(framesDrawn(60), 10, 1);
    scene.sprite->pause();
    EXPECT_EQ(framesDrawn(10), 0);

    // A timer that writes the same text again changes nothing.
    const auto same = timer::every(scene.text, 100ms, [text = scene.text] { text->setText("江湖"); });
    EXPECT_EQ(framesDrawn(30), 0);
    // Cancelled before the next timer starts, since both write to the same text and would
    // otherwise each cause drawing.
    timer::cancel(same);
    int count = 0;
    // The lambda has its own copy of `count`, which goes to 1 and then 2. Two runs in a second
    // give the two drawn frames expected below.
    timer::every(scene.text, 500ms, [text = scene.text, count]() mutable { text->setText(std::to_string(++count)); });
    EXPECT_EQ(framesDrawn(60), 2);
}

TEST_F(StillFrames, AFrameHeldBackAndThenSentLooksAsOneDrawnAtOnce) {
    ASSERT_TRUE(window::ensureContext());
    Scene scene = build();
    // The first frame decodes the pictures while it is walked, which sends what it held back so far.
    EXPECT_TRUE(frameDrawn());
    // The shot is drawn afresh, so equal bytes mean that sending commands late left no trace in
    // the window.
    EXPECT_EQ(render::windowPixels().bytes, engine::capture()->bytes);
    // A move and an effect make the second frame differ from the first. The pictures are decoded
    // by now, so that cause for sending early is gone.
    scene.rect->x += 3;
    scene.picture->effect = display::Effect::blur;
    EXPECT_TRUE(frameDrawn());
    EXPECT_EQ(render::windowPixels().bytes, engine::capture()->bytes);
}

}  // namespace
