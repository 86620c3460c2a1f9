#include <gtest/gtest.h>

#include "base/fault.h"
#include "base/files.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/render/batch.h"
#include "platform/render/font.h"
#include "platform/shapes.h"
#include "platform/text.h"
#include "platform/textureMemory.h"

namespace {

constexpr Color red{1, 0, 0};
constexpr Color black = Color::black();

class Drawing : public testing::Test {
protected:
    void SetUp() override { engine::shutDown(); }
    void TearDown() override {
        engine::shutDown();
        files::removeTree(folder);
    }

    static void expectPixels(std::initializer_list<std::pair<Point, Color>> expected) {
        const auto pixels = engine::capture().value();
        for (const auto& [point, color] : expected) {
            const Color found = pixels.at(point.x, point.y);
            const double error =
                std::abs(found.r - color.r) + std::abs(found.g - color.g) + std::abs(found.b - color.b);
            EXPECT_LT(error, 0.03) << "at " << point.x << ", " << point.y;
        }
    }

    /// 100 by 100: white on the left, black on the right.
    std::string writeHalfWhite() const {
        display::Pixels pixels{100, 100};
        for (int index = 0; index < 100 * 100; ++index) {
            pixels.bytes.insert(pixels.bytes.end(), 3, index % 100 < 50 ? 255 : 0);
            pixels.bytes.push_back(255);
        }
        pixels.savePng(folder + "/half.png");
        return folder + "/half.png";
    }

    const std::string folder = files::createTemporaryFolder().value();
};

TEST_F(Drawing, AnchorsAnObjectOnItselfAndAGroupOnItsChildren) {
    display::newRect({}, {100, 100}, {40, 20}, red)->setAnchor(0, 1);
    const auto group = display::newGroup({}, {300, 300});
    display::newRect(group, {500, 500}, {40, 40}, red);
    group->anchorChildren = true;
    group->anchorX = 1;
    group->xScale = -2;
    expectPixels({{{139, 81}, red},
                  {{99, 90}, black},
                  {{120, 101}, black},
                  {{379, 281}, red},
                  {{298, 300}, black},
                  {{381, 300}, black}});
    EXPECT_EQ(group->contentBounds().xMax, 380);
}

TEST_F(Drawing, MasksAndClipsNestAndAlsoStopTouches) {
    const auto outer = display::newGroup({}, {200, 200});
    const auto inner = display::newRect(outer, {}, {300, 300}, red);
    outer->setMask(writeHalfWhite());
    outer->clip = Bounds{-30, -100, 100, 100};
    inner->setMask(writeHalfWhite());
    inner->maskRotation = 90;
    inner->maskY = 10;
    display::newRect({}, {400, 400}, {10, 10}, red);
    expectPixels({{{180, 205}, red},
                  {{210, 180}, black},
                  {{180, 215}, black},
                  {{160, 180}, black},
                  {{180, 155}, black},
                  {{400, 400}, red}});
    EXPECT_FALSE(inspect::objectsAt({180, 205}).empty());
    EXPECT_TRUE(inspect::objectsAt({210, 180}).empty());
}

TEST_F(Drawing, TintsGraysBlursAndBlends) {
    const auto picture = [&](Point at) {
        const auto image = display::newImage(display::newGroup(), writeHalfWhite(), at);
        image->fill = red;
        return image;
    };
    // A picture shown as it is, and a tinted copy that joins its draw.
    picture({300, 100})->fill = Color{1, 1, 1};
    picture({100, 100});
    picture({100, 300})->parent()->effect = display::Effect::grayscale;
    picture({100, 500})->effect = display::Effect::blur;
    picture({100, 700})->alpha = 0.5;
    display::newRect({}, {60, 710}, {10, 10}, {0, 1, 0})->blendMode = display::BlendMode::add;
    expectPixels({{{70, 100}, red},
                  {{270, 100}, {1, 1, 1}},
                  {{330, 100}, black},
                  {{70, 300}, {0.3, 0.3, 0.3}},
                  {{101, 500}, {0.33, 0, 0}},
                  {{60, 710}, {0.5, 1, 0}}});
}

TEST_F(Drawing, ATintedPictureTintsTheLargeDrawThatItJoins) {
    // The large picture alone would be drawn without tints; a small tinted copy of it joins its draw.
    struct Case {
        Color fill;
        Color shown;
    };
    for (const auto& [fill, shown] :
         {Case{red, red}, Case{{1, 1, 0.5}, {1, 1, 0.5}}, Case{{1, 1, 1, 0.5}, {0.5, 0.5, 0.5}}}) {
        engine::shutDown();
        const auto picture = writeHalfWhite();
        display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, black);
        display::newImage({}, picture, {400, 300})->setScale(8);
        // Its white half lies on the black half of the large one.
        const auto copy = display::newImage({}, picture, {520, 300});
        copy->fill = fill;
        expectPixels({{{500, 300}, shown}, {{540, 300}, black}, {{300, 300}, {1, 1, 1}}});
    }
}

TEST_F(Drawing, AFrameIsDrawnWithoutItsClearCornersAndLooksTheSame) {
    // A soft diamond that stays inside the cut corners, whatever the filtering reads.
    display::Pixels diamond{200, 100};
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const double away = std::abs((x + 0.5) / 100 - 1) + std::abs((y + 0.5) / 50 - 1);
            const auto alpha = static_cast<std::uint8_t>(std::clamp((0.9 - away) * 1000, 0.0, 255.0));
            diamond.bytes.insert(diamond.bytes.end(), {alpha, static_cast<std::uint8_t>(alpha * x / 200), 0, alpha});
        }
    }
    diamond.savePng(folder + "/diamond.png");
    const auto whole = display::Frame::ofFile(folder + "/diamond.png");
    auto cut = whole;
    cut.clearCorners = {0.5, 0.45, 0.45, 0.5};

    struct Case {
        double scale;
        double rotation;
        display::BlendMode blendMode;
    };
    for (const auto& [scale, rotation, blendMode] :
         {Case{0.7, 0, display::BlendMode::normal}, Case{1.9, 30, display::BlendMode::normal},
          Case{1, 0, display::BlendMode::multiply}, Case{1.3, -45, display::BlendMode::add}}) {
        const auto drawn = [&](const display::Frame& frame) {
            const auto ground = display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, {0.3, 0.5, 0.7});
            const auto image = display::newImage({}, frame, {201.3, 300.6});
            image->setScale(scale);
            image->rotation = rotation;
            image->blendMode = blendMode;
            auto pixels = engine::capture().value();
            display::remove(image);
            display::remove(ground);
            return pixels;
        };
        const auto expected = drawn(whole);
        const auto found = drawn(cut);
        ASSERT_EQ(found.bytes.size(), expected.bytes.size());
        int differing = 0;
        for (std::size_t index = 0; index < found.bytes.size(); ++index) {
            // The triangles of the cut may round their texture coordinates in the last bit.
            EXPECT_LE(std::abs(found.bytes[index] - expected.bytes[index]), 1) << "at byte " << index;
            differing += found.bytes[index] != expected.bytes[index];
        }
        EXPECT_LT(differing, 100) << scale << " " << rotation;
    }

    // An opaque picture shows that the corners are really left out.
    display::Pixels opaque{100, 100};
    opaque.bytes.assign(4 * 100 * 100, 255);
    opaque.savePng(folder + "/opaque.png");
    auto opaqueCut = display::Frame::ofFile(folder + "/opaque.png");
    opaqueCut.clearCorners = {0.5, 0, 0, 0.25};
    display::newImage({}, opaqueCut, {100, 100});
    expectPixels({{{55, 55}, black}, {{145, 55}, {1, 1, 1}}, {{100, 100}, {1, 1, 1}}, {{140, 140}, black}});
}

TEST(ClearRoom, IsTheBoxOfWhatShowsWithCornersCutTwoTexelsShortOfIt) {
    // Shows where `shows` holds; each texel that shows is opaque white.
    const auto picture = [](int width, int height, const std::function<bool(int, int)>& shows) {
        display::Pixels pixels{width, height};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) pixels.bytes.insert(pixels.bytes.end(), 4, shows(x, y) ? 255 : 0);
        }
        return pixels;
    };
    struct Case {
        const char* what;
        display::Pixels pixels;
        std::optional<display::ClearRoom> room;
    };
    const Case cases[] = {
        {"shows everywhere", picture(8, 8, [](int, int) { return true; }), std::nullopt},
        {"shows nowhere", picture(8, 8, [](int, int) { return false; }), std::nullopt},
        {"a clear column", picture(20, 20, [](int x, int) { return x > 0; }), display::ClearRoom{{1, 0, 20, 20}}},
        // A box of two by two: its corners lie within two texels of what shows.
        {"a box", picture(10, 10, [](int x, int y) { return x >= 4 && x < 6 && y >= 4 && y < 6; }),
         display::ClearRoom{{4, 4, 6, 6}}},
        // The texels on and above the diagonal: the nearest to the bottom left corner lie a whole side's share
        // from it (across + 1 - down = 1 at each), less two texels' shares of both sides (0.2), so half is cut.
        {"a triangle", picture(20, 20, [](int x, int y) { return x >= y; }),
         display::ClearRoom{{0, 0, 20, 20}, {0, 0, 0.5, 0}}},
        // Where x + y >= 10, the nearest to the top left corner lies 11 / 20 from it: 0.35 is cut, which takes
        // 0.35² / 2 = 0.061 of the box.
        {"a corner", picture(20, 20, [](int x, int y) { return x + y >= 10; }),
         display::ClearRoom{{0, 0, 20, 20}, {0.35, 0, 0, 0}}},
        // From 9 on, 0.3 would take 0.045 of the box: not worth the triangles, and then nothing is left out.
        {"a small corner", picture(20, 20, [](int x, int y) { return x + y >= 9; }), std::nullopt},
    };
    for (const auto& [what, pixels, room] : cases) {
        const auto found = display::clearRoomOf(pixels);
        ASSERT_EQ(found.has_value(), room.has_value()) << what;
        if (!room) continue;
        const auto& [xMin, yMin, xMax, yMax] = found->shown;
        EXPECT_EQ(std::vector({xMin, yMin, xMax, yMax}),
                  std::vector({room->shown.xMin, room->shown.yMin, room->shown.xMax, room->shown.yMax}))
            << what;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // Shares are cut down to thousandths.
            EXPECT_NEAR(found->corners[corner], room->corners[corner], 1.001e-3) << what << " corner " << corner;
        }
    }
}

TEST_F(Drawing, APictureOnAPageReadTexelByTexelIsDrawnWithoutItsClearRoomAndLooksTheSame) {
    // Opaque colours within a clear margin and a clear top left corner, so that each pixel shows either the
    // ground or the one texel beneath it.
    display::Pixels pixels{120, 80};
    const auto shows = [](int x, int y) { return x >= 10 && x < 110 && y >= 6 && y < 76 && x + y >= 80; };
    const auto texel = [](int x, int y) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(3 * y), 200,
                                           255};
    };
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const auto color = shows(x, y) ? texel(x, y) : std::array<std::uint8_t, 4>{};
            pixels.bytes.insert(pixels.bytes.end(), color.begin(), color.end());
        }
    }
    pixels.savePng(folder + "/roomy.png");
    const auto room = display::clearRoomOf(pixels);
    ASSERT_TRUE(room);
    EXPECT_GT(room->corners[0], 0);

    display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, {0.2, 0.4, 0.6});
    const auto image = display::newImage({}, folder + "/roomy.png", {200.3, 300.6});
    for (const double xScale : {1.0, -1.0}) {
        image->xScale = xScale;
        const auto captured = engine::capture().value();
        const Color ground = captured.at(5, 5);
        // The picture's left edge at 140.3 falls on 140, its top at 260.6 on 261.
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 120; ++x) {
                const int column = xScale > 0 ? x : 119 - x;
                const Color found = captured.at(140 + x, 261 + y);
                const auto expected = texel(column, y);
                if (!shows(column, y)) {
                    EXPECT_EQ(found, ground) << x << ", " << y;
                    continue;
                }
                EXPECT_EQ(found, Color::rgb(expected[0], expected[1], expected[2])) << x << ", " << y;
            }
        }
    }
}

TEST_F(Drawing, APictureShownTexelForPixelFallsOnWholePixels) {
    constexpr Color white{1, 1, 1};
    const auto picture = display::newImage({}, writeHalfWhite(), {100.3, 300.6});
    // Its left edge at 50.3 goes to 50, and no pixel is a blend of two texels.
    expectPixels(
        {{{49, 300}, black}, {{50, 300}, white}, {{99, 300}, white}, {{100, 300}, black}, {{149, 300}, black}});
    picture->xScale = -1;
    expectPixels(
        {{{50, 300}, black}, {{99, 300}, black}, {{100, 300}, white}, {{149, 300}, white}, {{150, 300}, black}});
    // Scaled, it is smoothed where it falls.
    picture->xScale = 1.5;
    const Color edge = engine::capture().value().at(100, 300);
    EXPECT_GT(edge.r, 0.1);
    EXPECT_LT(edge.r, 0.9);
}

TEST_F(Drawing, AShrunkPictureIsTheMeanOfWhatEachOfItsPixelsCovers) {
    // Of red alone, as it is every channel's rule.
    const auto gray = [](std::initializer_list<int> values, int width) {
        display::Pixels pixels{width, static_cast<int>(values.size()) / width};
        for (const int value : values) {
            pixels.bytes.insert(pixels.bytes.end(), {static_cast<std::uint8_t>(value), 0, 0, 255});
        }
        return pixels;
    };
    struct Case {
        display::Pixels from;
        int width, height;
        std::vector<int> expected;
    };
    // Three into two: each new pixel takes one old pixel whole and half of the middle one.
    for (const auto& [from, width, height, expected] :
         {Case{gray({0, 90, 180}, 3), 2, 1, {30, 150}}, Case{gray({10, 20, 30, 40, 50, 60, 70, 80}, 4), 2, 1, {35, 55}},
          Case{gray({10, 20, 30, 40}, 2), 1, 1, {25}}, Case{gray({7, 9}, 2), 2, 1, {7, 9}}}) {
        const auto shrunk = from.shrunk(width, height);
        ASSERT_EQ(shrunk.width, width);
        ASSERT_EQ(shrunk.height, height);
        for (std::size_t index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(shrunk.bytes[4 * index], expected[index]) << index;
        }
    }
}

TEST_F(Drawing, APictureShownShrunkOnAMapIsReadTexelByTexelFromACopyThatCoversTheSamePixels) {
    constexpr Color white{1, 1, 1};
    const std::string file = writeHalfWhite();
    const auto map = display::newGroup({});
    map->readsShrunkCopies = true;
    const auto picture = display::newImage(map, file, {100.3, 300.6});
    // Its copy at 0.7 is 35 white texels and 35 black, and the edge between them falls at 100.3: no pixel is a blend.
    picture->setScale(0.7);
    expectPixels(
        {{{64, 300}, black}, {{65, 300}, white}, {{99, 300}, white}, {{100, 300}, black}, {{134, 300}, black}});
    EXPECT_EQ(engine::capture().value().at(100, 300).r, 0);
    // Only the copy was decoded.
    EXPECT_EQ(display::textureBytes(), std::size_t{4} * 70 * 70);
    picture->xScale = -0.7;
    expectPixels({{{65, 300}, black}, {{99, 300}, black}, {{100, 300}, white}, {{135, 300}, black}});

    struct Case {
        double xScale, yScale, rotation;
        bool isSmoothed;
    };
    for (const auto& [xScale, yScale, rotation, isSmoothed] :
         {Case{0.7, 0.5, 0, true}, Case{0.7, 0.7, 10, true}, Case{1.3, 1.3, 0, true}, Case{0.5, 0.5, 0, true},
          Case{0.7, 0.7, 0, false}}) {
        picture->setScale(xScale, yScale);
        picture->rotation = rotation;
        const Color edge = engine::capture().value().at(100, 300);
        EXPECT_EQ(edge.r > 0.05 && edge.r < 0.95, isSmoothed) << xScale << " " << yScale << " " << rotation;
    }
    // A picture shown at a second scale is smoothed from itself, its copy kept for the first.
    EXPECT_EQ(display::Texture::find(file)->ownTextureBytes(), std::size_t{4} * 70 * 70);
}

TEST_F(Drawing, AnOpaquePictureCoversWithoutBlendingOnlyWhenNothingShowsThrough) {
    constexpr Color white{1, 1, 1};
    const std::string file = writeHalfWhite();
    display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, red);
    const auto whole = display::newImage({}, file, {100, 100});
    const auto faded = display::newImage({}, file, {100, 300});
    faded->alpha = 0.5;
    const auto multiplied = display::newImage({}, file, {100, 500});
    multiplied->blendMode = display::BlendMode::multiply;
    display::newRect({}, {100, 700}, {100, 100}, {0, 0, 1, 0.5});
    expectPixels({{{70, 100}, white},
                  {{130, 100}, black},
                  {{70, 300}, {1, 0.5, 0.5}},
                  {{130, 300}, {0.5, 0, 0}},
                  {{70, 500}, red},
                  {{130, 500}, black},
                  {{100, 700}, {0.5, 0, 0.5}}});
    EXPECT_TRUE(display::Texture::find(file)->isOpaque());

    display::Pixels clearCorner{10, 10};
    clearCorner.bytes.assign(4 * 10 * 10, 255);
    clearCorner.bytes[3] = 0;
    clearCorner.savePng(folder + "/corner.png");
    const auto corner = display::Texture::find(folder + "/corner.png");
    corner->handle();
    EXPECT_FALSE(corner->isOpaque());
}

TEST_F(Drawing, AJpgOverAllHidesWhatCameBeforeAndIsFoundThroughTheGroupsThatHoldOne) {
    // A JPG is told by its name: the picture inside may be of any kind.
    display::Pixels green{20, 20};
    for (int index = 0; index < 20 * 20; ++index) green.bytes.insert(green.bytes.end(), {0, 255, 0, 255});
    const std::string jpg = folder + "/green.jpg";
    green.savePng(jpg);
    const std::string png = writeHalfWhite();

    display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, red);
    const auto beneath = display::newGroup();
    for (int index = 0; index < 3; ++index) display::newImage(beneath, png, {100, 100.0 + 200 * index});
    const auto outer = display::newGroup();
    const auto inner = display::newGroup(outer);
    const auto cover = display::newImageRect(inner, png, SCREEN_SIZE, SCREEN_CENTER);
    display::newRect({}, {500, 100}, {40, 40}, {0, 0, 1});
    const auto counts = [&] { return std::array{cover->jpgsInside(), inner->jpgsInside(), outer->jpgsInside()}; };
    const auto drawsOfAFrame = [] {
        const std::size_t before = render::drawCount();
        engine::capture();
        return render::drawCount() - before;
    };
    EXPECT_EQ(counts(), (std::array{0, 0, 0}));
    EXPECT_GT(drawsOfAFrame(), 2u);

    cover->setFrame(display::Frame::ofFile(jpg));
    cover->setSize(SCREEN_SIZE);
    EXPECT_EQ(counts(), (std::array{1, 1, 1}));
    EXPECT_EQ(display::stage()->jpgsInside(), 1);
    // Only the cover and the square over it are drawn.
    EXPECT_EQ(drawsOfAFrame(), 2u);
    expectPixels({{{70, 100}, {0, 1, 0}}, {{500, 100}, {0, 0, 1}}, {{300, 900}, {0, 1, 0}}});

    // Moved into another group, taken out and given another picture, it is counted where it is.
    beneath->insert(cover);
    EXPECT_EQ(counts(), (std::array{1, 0, 0}));
    EXPECT_EQ(beneath->jpgsInside(), 1);
    cover->setFrame(display::Frame::ofFile(png));
    EXPECT_EQ(beneath->jpgsInside(), 0);
    cover->setFrame(display::Frame::ofFile(jpg));
    display::remove(cover);
    EXPECT_EQ(beneath->jpgsInside(), 0);
    EXPECT_EQ(display::stage()->jpgsInside(), 0);
    expectPixels({{{70, 100}, {1, 1, 1}}, {{300, 900}, red}, {{500, 100}, {0, 0, 1}}});
}

TEST_F(Drawing, WhatOpaqueBarsAcrossTheScreenHideIsLeftOutOfWhatIsDrawnBeforeThemAndNothingElse) {
    // A bar wider than the screen that lets half through everywhere: the rows that its frame claims are opaque show
    // whether what is drawn before is left out under them, and where it is not.
    display::Pixels pixels{700, 60};
    for (int index = 0; index < 700 * 60; ++index) pixels.bytes.insert(pixels.bytes.end(), {0, 60, 120, 128});
    pixels.savePng(folder + "/bar.png");
    display::Pixels white{700, 60};
    white.bytes.assign(4 * 700 * 60, 255);
    white.savePng(folder + "/white.png");
    display::Pixels green{20, 20};
    for (int index = 0; index < 20 * 20; ++index) green.bytes.insert(green.bytes.end(), {0, 255, 0, 255});
    green.savePng(folder + "/green.jpg");

    struct Case {
        const char* what;
        bool atTop;
        std::function<void(const Object& bar, const Group& hud)> change;
        /// The rows of the screen left out before the bar, none if it is not trusted.
        int hiddenFrom, hiddenTo;
    };
    const auto nothing = [](const Object&, const Group&) {};
    const Case cases[] = {
        // The last claimed row, 39, is read with the next when smoothed, and the bar may move half a pixel.
        {"at the top", true, nothing, 0, 38},
        // From the row after the first claimed, 1097, and one more.
        {"at the bottom", false, nothing, 1098, 1136},
        // A veil over all still darkens what waits beneath it, as the bars' rows are left out without drawing it.
        {"under a veil", true,
         [](const Object&, const Group&) { display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, Color::black(0.5)); }, 0,
         38},
        {"moved off the edge", true, [](const Object& bar, const Group&) { bar->translate(0, 2); }, 0, 0},
        {"narrower than the screen", true, [](const Object& bar, const Group&) { bar->xScale = 0.9; }, 0, 0},
        {"fading", true, [](const Object& bar, const Group&) { bar->alpha = 0.99; }, 0, 0},
        {"tinted half clear", true, [](const Object& bar, const Group&) { bar->fill.a = 0.5; }, 0, 0},
        {"in a fading group", true, [](const Object&, const Group& hud) { hud->alpha = 0.5; }, 0, 0},
        {"turned", true, [](const Object& bar, const Group&) { bar->rotation = 0.5; }, 0, 0},
        {"masked", true, [&](const Object& bar, const Group&) { bar->setMask(folder + "/white.png"); }, 0, 0},
        {"added", true, [](const Object& bar, const Group&) { bar->blendMode = display::BlendMode::add; }, 0, 0},
        {"in a clipped group", true,
         [](const Object&, const Group& hud) {
             hud->clip = Bounds{-400, 0, 400, 1136};
         },
         0, 0},
        {"hidden", true, [](const Object& bar, const Group&) { bar->isVisible = false; }, 0, 0},
        // What comes before a cover is not drawn, and neither does it hide what comes after.
        {"under a JPG over all", true,
         [&](const Object&, const Group&) {
             display::newImageRect({}, folder + "/green.jpg", SCREEN_SIZE, SCREEN_CENTER);
             display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, {1, 0, 0, 0.5});
         },
         0, 0},
    };
    for (const auto& [what, atTop, change, hiddenFrom, hiddenTo] : cases) {
        SCOPED_TRACE(what);
        const auto drawn = [&](std::array<double, 2> claimed) {
            display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, red);
            const auto hud = display::newGroup();
            auto frame = display::Frame::ofFile(folder + "/bar.png");
            frame.solidRows = claimed;
            const auto bar = display::newImage(hud, frame, {HALF_W, atTop ? 30 : SCREEN_H - 30});
            // What comes after the bars is drawn as before.
            display::newRect(hud, {100, atTop ? 10 : SCREEN_H - 10}, {40, 10}, {0, 0, 1});
            change(bar, hud);
            auto captured = engine::capture().value();
            engine::shutDown();
            return captured;
        };
        const auto expected = drawn({});
        const auto found = drawn(atTop ? std::array<double, 2>{0, 40} : std::array<double, 2>{20, 60});
        ASSERT_EQ(found.bytes.size(), expected.bytes.size());
        for (int y = 0; y < SCREEN_H; ++y) {
            const bool isHidden = y >= hiddenFrom && y < hiddenTo;
            for (const int x : {0, 100, 320, 639}) {
                const Color seen = found.at(x, y);
                const bool isDrawnAfter = x == 100 && std::abs(y - (atTop ? 10 : SCREEN_H - 10)) < 5;
                if (!isHidden || isDrawnAfter) {
                    ASSERT_EQ(seen, expected.at(x, y)) << x << ", " << y;
                } else {
                    // The bar over the black of the target: no red comes through.
                    ASSERT_EQ(seen.r, 0) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(Drawing, ABlackVeilOverAllDarkensWhatCameBeforeWithoutADrawOfItsOwn) {
    constexpr Color green{0, 1, 0};
    display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, red);
    display::newImage({}, writeHalfWhite(), {100, 100});
    display::newImage({}, writeHalfWhite(), {100, 300})->blendMode = display::BlendMode::multiply;
    display::newRect({}, {100, 500}, {100, 100}, {0, 0, 0.5});
    const auto veil = display::newRect({}, SCREEN_CENTER, SCREEN_SIZE, Color::black(0.4));
    const auto after = display::newRect({}, {300, 100}, {100, 100}, green);
    const auto drawsOfTheVeil = [&] {
        const auto drawsOfAFrame = [] {
            const std::size_t before = render::drawCount();
            engine::capture();
            return render::drawCount() - before;
        };
        veil->isVisible = false;
        const std::size_t without = drawsOfAFrame();
        veil->isVisible = true;
        return drawsOfAFrame() - without;
    };
    const std::initializer_list<std::pair<Point, Color>> darkened{
        {{70, 100}, {0.6, 0.6, 0.6}}, {{130, 100}, black},       {{70, 300}, {0.6, 0, 0}}, {{130, 300}, black},
        {{100, 500}, {0, 0, 0.3}},    {{500, 900}, {0.6, 0, 0}}, {{300, 100}, green}};
    expectPixels(darkened);
    EXPECT_EQ(drawsOfTheVeil(), 0u);

    // Over added light that saturates, over a screen, or over part of the screen only, the veil is drawn.
    const Point spot{400, 500};
    for (const auto mode : {display::BlendMode::add, display::BlendMode::screen}) {
        const auto light = display::newRect({}, spot, {100, 100}, {0.5, 0.8, 1});
        light->blendMode = mode;
        veil->toFront();
        after->toFront();
        expectPixels({{spot, {0.6, 0.48, 0.6}}, {{70, 100}, {0.6, 0.6, 0.6}}});
        EXPECT_EQ(drawsOfTheVeil(), 1u);
        display::remove(light);
    }
    veil->setSize({SCREEN_W, SCREEN_H - 1});
    expectPixels(darkened);
    EXPECT_EQ(drawsOfTheVeil(), 1u);

    // Inside a mask that lets half through, where nothing was drawn before, the sheet is masked too.
    display::stage()->removeChildren();
    display::Pixels half{100, 100};
    for (int index = 0; index < 100 * 100; ++index) half.bytes.insert(half.bytes.end(), {128, 128, 128, 255});
    half.savePng(folder + "/half-mask.png");
    const auto masked = display::newGroup({}, {200, 200});
    masked->setMask(folder + "/half-mask.png");
    display::newRect(masked, {}, {100, 100}, red);
    display::newRect(masked, {}, {100, 100}, Color::black(0.5));
    expectPixels({{{200, 200}, {0.375, 0, 0}}});
}

TEST_F(Drawing, PicturesOfOneTextureShareADrawUnlessSomethingBetweenOverlaps) {
    const std::string file = writeHalfWhite();
    display::newImage({}, file, {100, 100});
    const auto between = display::newRect({}, {300, 100}, {40, 40}, red);
    const auto last = display::newImage({}, file, {500, 100});
    const auto drawsOfAFrame = [] {
        const std::size_t before = render::drawCount();
        const auto pixels = engine::capture().value();
        return std::pair{render::drawCount() - before, pixels.at(480, 100)};
    };
    EXPECT_EQ(drawsOfAFrame().first, 2u);
    // Over the rectangle, the last picture has to be drawn after it; the first, which it does not touch, is drawn
    // after it too, with the last. Under a rectangle that reaches both, the first keeps its place.
    struct Case {
        double x;
        double width;
        std::size_t draws;
        /// Of the first picture's white half, under the rectangle or not.
        double green;
    };
    for (const auto [x, width, draws, green] : {Case{470, 40, 2, 1}, Case{300, 500, 3, 0}}) {
        between->x = x;
        between->setSize({width, 40});
        const auto [drawn, shown] = drawsOfAFrame();
        EXPECT_EQ(drawn, draws) << x;
        EXPECT_NEAR(shown.r, 1, 0.01) << x;
        EXPECT_NEAR(shown.g, 1, 0.01) << x;
        EXPECT_NEAR(engine::capture()->at(70, 100).g, green, 0.01) << x;
    }
    last->isVisible = false;
    EXPECT_NEAR(drawsOfAFrame().second.g, 0, 0.01);
}

TEST_F(Drawing, ALetterNewToTheAtlasDoesNotDrawWhatWaits) {
    const std::string file = writeHalfWhite();
    display::newImage({}, file, {100, 100});
    display::newText({.text = "甲", .x = 300, .y = 100, .color = red});
    display::newText({.text = "乙", .x = 300, .y = 300, .color = red});
    display::newImage({}, file, {500, 100});
    // Both letters are rasterised in this frame: one draw for the pictures, one for the letters.
    const std::size_t before = render::drawCount();
    engine::capture();
    EXPECT_EQ(render::drawCount() - before, 2u);
}

TEST_F(Drawing, TheDigitsRasterisedWithTheFirstTakeTheirRoomInTheAtlasOnlyWhenDrawn) {
    engine::capture();
    render::font::dropAtlas();
    const auto glyph = [](char32_t code) { return render::font::glyph({code, 80, 6, false}); };
    const auto one = glyph(U'1');
    const auto letter = glyph(U'x');
    const auto two = glyph(U'2');
    // Each letter's room is its picture and a clear half pixel all round; the shelf goes on from the left.
    const auto room = [](const render::font::Glyph& drawn) { return drawn.place.width() + 1; };
    EXPECT_NEAR(one.source.xMin * 2048, 0.5, 1e-6);
    EXPECT_NEAR(two.source.xMin * 2048, room(one) + room(letter) + 0.5, 1e-6);
    EXPECT_EQ(two.source.yMin, one.source.yMin);
    EXPECT_GT(two.place.width(), 0);
}

TEST_F(Drawing, ADrawOfManyQuadsStopsOnlyTheQuadsNearThemAndABigPictureIsNotSmoothedToSaveADraw) {
    const std::string file = writeHalfWhite();
    const auto drawsOfAFrame = [] {
        const std::size_t before = render::drawCount();
        engine::capture();
        return render::drawCount() - before;
    };
    const auto ground = display::newGroup({});
    // Under a corner of the squares, so that it keeps its place before them.
    display::newImage(ground, file, {205, 205});
    // Forty squares around the middle of the screen: the picture inside them overlaps none.
    for (int step = 0; step < 10; ++step) {
        for (const Point corner : {Point{200.0 + 24 * step, 200}, Point{200.0 + 24 * step, 430},
                                   Point{200, 224.0 + 22 * step}, Point{430, 224.0 + 22 * step}}) {
            display::newRect(ground, corner + Point{5, 5}, {10, 10}, red);
        }
    }
    const auto inside = display::newImage(ground, file, {320, 320});
    EXPECT_EQ(drawsOfAFrame(), 2u);
    inside->setPosition(222, 320);
    EXPECT_EQ(drawsOfAFrame(), 3u);
    display::remove(ground);

    // Two pictures of 200 by 200 read texel by texel; a third, scaled, would smooth them all.
    display::Pixels large{200, 200};
    large.bytes.assign(4 * 200 * 200, 255);
    large.savePng(folder + "/large.png");
    display::newImage({}, folder + "/large.png", {120, 120});
    display::newImage({}, folder + "/large.png", {120, 400});
    const auto scaled = display::newImage({}, folder + "/large.png", {400, 800});
    EXPECT_EQ(drawsOfAFrame(), 1u);
    scaled->setScale(1.5);
    EXPECT_EQ(drawsOfAFrame(), 2u);
}

TEST_F(Drawing, SmallPicturesShareAPageAndItsDrawsAndNoneBleedsIntoAnother) {
    const auto write = [&](const std::string& name, int width, std::initializer_list<std::uint8_t> texel) {
        display::Pixels pixels{width, 20};
        for (int index = 0; index < width * 20; ++index) pixels.bytes.insert(pixels.bytes.end(), texel);
        pixels.savePng(folder + "/" + name);
        return folder + "/" + name;
    };
    const auto redFile = write("red.png", 20, {255, 0, 0, 255});
    const auto greenFile = write("green.png", 20, {0, 255, 0, 255});
    const auto wideFile = write("wide.png", 600, {0, 0, 255, 255});
    display::newImage({}, redFile, {100, 100});
    // Stretched, the green one is read between texels up to its edges, where its neighbours lie on the page.
    display::newImage({}, greenFile, {300, 300})->setScale(7.3);
    const std::size_t before = render::drawCount();
    const auto pixels = engine::capture().value();
    EXPECT_EQ(render::drawCount() - before, 1u);
    for (const Point edge : {Point{227, 300}, Point{372, 300}, Point{300, 227}, Point{300, 372}}) {
        const Color found = pixels.at(edge.x, edge.y);
        EXPECT_LT(found.r + found.b, 0.01) << edge.x << ", " << edge.y;
        EXPECT_GT(found.g, 0.99) << edge.x << ", " << edge.y;
    }
    const auto handle = [](const std::string& file) { return display::Texture::find(file)->handle(); };
    EXPECT_EQ(handle(redFile), handle(greenFile));
    // A picture too long for a page keeps a texture of its own.
    EXPECT_NE(handle(wideFile), handle(redFile));
}

TEST_F(Drawing, APageTakesTheRowsThatItsPicturesReachAndGrowsWithoutMovingThem) {
    const auto write = [&](const std::string& name, Size size, Color color) {
        display::Pixels pixels{static_cast<int>(size.width), static_cast<int>(size.height)};
        for (int index = 0; index < size.width * size.height; ++index) {
            pixels.bytes.insert(pixels.bytes.end(),
                                {static_cast<std::uint8_t>(255 * color.r), static_cast<std::uint8_t>(255 * color.g),
                                 static_cast<std::uint8_t>(255 * color.b), 255});
        }
        pixels.savePng(folder + "/" + name);
        return folder + "/" + name;
    };
    constexpr std::size_t pageRow = 4 * 2048;
    const auto redFile = write("red.png", {20, 20}, red);
    display::newImage({}, redFile, {100, 100})->setScale(3);
    expectPixels({{{100, 100}, red}, {{129, 100}, red}, {{131, 100}, black}});
    EXPECT_EQ(display::textureBytes(), 256 * pageRow);

    // Below the first shelf, the tall picture reaches past 256 rows: the page doubles, and both read as before.
    const Color green{0, 1, 0};
    display::newImage({}, write("tall.png", {40, 300}, green), {300, 400});
    expectPixels({{{100, 100}, red},
                  {{129, 100}, red},
                  {{131, 100}, black},
                  {{300, 250}, green},
                  {{300, 549}, green},
                  {{300, 551}, black}});
    EXPECT_EQ(display::textureBytes(), 512 * pageRow);
    const auto handle = [](const std::string& file) { return display::Texture::find(file)->handle(); };
    EXPECT_EQ(handle(redFile), handle(folder + "/tall.png"));
}

TEST_F(Drawing, MeasuresAndWrapsTextAtOnce) {
    const auto text = display::newText({.text = "江湖", .size = 20});
    EXPECT_EQ(text->width(), 40);
    text->setText("江湖江湖。\n山");
    text->setWidth(85);
    EXPECT_EQ(text->lineCount(), 3);
    EXPECT_EQ(text->height(), 72);
}

TEST_F(Drawing, ABrokenPictureIsAFailureAndNoCrash) {
    const std::string file = folder + "/broken.png";
    files::write(file, files::read(writeHalfWhite())->substr(0, 60));
    EXPECT_FALSE(display::Texture::find(file)->isIntact());
    EXPECT_FALSE(display::imageExists(folder + "/none.png"));
    display::newImage({}, file, {100, 100});
    expectPixels({{{70, 100}, black}});
    EXPECT_EQ(fault::take().size(), 1u);
}

}  // namespace
