// A program of its own (art_tests), because the client's tests do not link the art libraries.
#include <gmock/gmock.h>
#include <unistd.h>

#include <regex>

#include "tools/art/compose.h"
#include "tools/art/files.h"
#include "tools/art/sheet.h"
#include "tools/art/studio.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Catalogue parse(const std::string& lines) {
    return parseCatalogue({{"test", "sheets box empty\n[box]\n" + lines}});
}

Bitmap paint(const Picture& picture) {
    const Drawing drawing = compose(picture);
    return rasterise(drawing.svg, drawing.width, drawing.height);
}

TEST(ArtCatalogue, BracesListsAndStylesMakeOnePictureForEachCombination) {
    const Catalogue catalogue = parse(
        "tab{1,7..8}{,_over} [10|20]x5 &look [2>a|\n  b] + text \"no $1\" # remark\n"
        "style look plate edge=[x|y|z]");
    ASSERT_THAT(catalogue.errors, IsEmpty());
    ASSERT_EQ(catalogue.pictures.size(), 6U);
    // Index 3 is tab7_over, the second value of both braces, and it gets the second item of each
    // list: 20, y and b. Cycling through the lists picture by picture would give 3 % 3 = 0 and so
    // edge=x. $1 is the first brace's value, 7.
    const Picture& picture = catalogue.pictures[3];
    EXPECT_EQ(picture.name, "tab7_over");
    EXPECT_EQ(picture.width, 20);
    EXPECT_THAT(picture.layers, ElementsAre(Layer{"plate", "edge=y", "b"}, Layer{"text", "no 7"}));
    EXPECT_EQ(catalogue.pictures[4].width, 10);
}

TEST(ArtCatalogue, TheFramesOfAnAnimationShareTheirChance) {
    const auto pictures = parse("pet{1,2}_{@7..9} 8x8 rays").pictures;
    ASSERT_EQ(pictures.size(), 6U);
    // Frames count from 0, so pet1_9 is frame 2 of 3 whatever its name says. One seed for the
    // frames of pet1 keeps random shapes alike through the animation; pet2_7, index 3, has
    // another.
    EXPECT_EQ(pictures[2].name, "pet1_9");
    EXPECT_EQ(pictures[2].frame, 2);
    EXPECT_EQ(pictures[2].frames, 3);
    EXPECT_EQ(pictures[0].seed, pictures[2].seed);
    EXPECT_NE(pictures[0].seed, pictures[3].seed);
}

TEST(ArtCatalogue, AMistakeNamesItsLineAndTheFirstOfTwoNamesWins) {
    for (const char* line : {"a 8x8", "a big rect", "a{1 8x8 rect", "a 8x8 &none", "a 8x8 rect [a|b]", "[nosuch]"}) {
        EXPECT_THAT(parse(line).errors, ElementsAre(HasSubstr("art/test.art:3"))) << line;
    }
    const Catalogue twice = parse("a{1,2} 8x8 rect\na{1,2} 9x9 rect");
    // Both names of the second line are taken, yet one message is expected: it is for the line,
    // not for each name.
    EXPECT_THAT(twice.duplicates, ElementsAre(HasSubstr("already catalogued at art/test.art:3")));
    EXPECT_EQ(twice.pictures.at(0).width, 8);
    for (const char* layer : {"nosuch", "rect nosuch", "rect nosuch=1", "rect x=left"}) {
        EXPECT_ANY_THROW(compose(parse(std::string("a 8x8 ") + layer).pictures.at(0))) << layer;
    }
}

TEST(ArtPainting, AGridHoldsOneStepOfTheAnimationInEachCell) {
    // The picture has four 10x10 cells, and 5 and 15 are their middles. Three steps from 1 towards
    // 0.25 give 1, 0.75 and 0.5, that is 255, about 191 and about 128; the end value itself is not
    // reached, and the fourth cell stays empty.
    const Bitmap grid = paint(parse("a 20x20/2x2/3 rect white flat=1 alpha=1~0.25").pictures.at(0));
    EXPECT_EQ(grid.at(5, 5).alpha, 255);
    EXPECT_NEAR(grid.at(15, 5).alpha, 191, 1);
    EXPECT_NEAR(grid.at(5, 15).alpha, 128, 1);
    EXPECT_EQ(grid.at(15, 15).alpha, 0);
}

TEST(ArtSheet, EveryFrameCanBeCutOutAgainAndHasItsEdgeRepeated) {
    std::map<std::string, Bitmap> frames;
    const auto catalogue =
        parse("full{1..12} [31|8|50]x[9|40] rect [red|blue|jade|gold|pink]\ndot 60x40 ball size=10 x=45");
    for (const Picture& picture : catalogue.pictures) {
        frames[picture.name] = paint(picture);
    }
    const PackedSheet sheet = packSheet(frames);
    // Names sort as text, so the order is dot, full1, full10, and full10 is third in a table that
    // counts from 1.
    EXPECT_THAT(sheet.frameTable, HasSubstr("[\"full10\"] = 3"));
    EXPECT_THAT(sheet.frameTable, HasSubstr("sourceWidth = 60, sourceHeight = 40"));

    const std::regex record(
        R"(x = (\d+), y = (\d+), width = (\d+), height = (\d+)(?:, sourceX = (\d+), sourceY = (\d+))?)");
    std::sregex_iterator match(sheet.frameTable.begin(), sheet.frameTable.end(), record);
    for (const auto& [name, frame] : frames) {
        ASSERT_NE(match, std::sregex_iterator());
        const auto field = [&](int index) { return (*match)[index].matched ? std::stoi((*match)[index]) : 0; };
        // Walks one pixel beyond each side, where clamp picks the nearest edge pixel: in a frame 8
        // wide, x = -1 compares with 0 and x = 8 with 7. field(5) and field(6) shift a trimmed
        // frame back into its source, and are 0 where the table leaves them out.
        for (int y = -1; y <= field(4); ++y) {
            for (int x = -1; x <= field(3); ++x) {
                const Pixel packed = sheet.image.at(field(1) + x, field(2) + y);
                const Pixel source =
                    frame.at(field(5) + std::clamp(x, 0, field(3) - 1), field(6) + std::clamp(y, 0, field(4) - 1));
                ASSERT_TRUE(packed.red == source.red && packed.alpha == source.alpha) << name << " " << x << "," << y;
            }
        }
        ++match;
    }
}

TEST(ArtSheet, AWideFrameTellsItsLongestRunOfRowsOpaqueFromEdgeToEdge) {
    std::map<std::string, Bitmap> frames;
    // A bar under a soft shadow; one too narrow to span a screen; one whose opaque rows are too few to matter.
    const auto catalogue = parse(
        "bar 640x96 rect none:black/0.4 y=3 h=6 + rect #4a2814:#1c0e07 grain=0.5 h=90 y=51\n"
        "narrow 300x96 rect red\nthin 640x40 rect red h=15 y=20");
    for (const Picture& picture : catalogue.pictures) {
        frames[picture.name] = paint(picture);
    }
    const PackedSheet sheet = packSheet(frames);
    // A rect's y is its middle: h=90 at y=51 covers rows 6 to 96. The translucent shadow above
    // does not count.
    EXPECT_THAT(sheet.frameTable, HasSubstr("solid = {6, 96}"));
    // The first and last occurrence are the same, so neither narrow nor thin has the entry; the
    // line before rules out that it is missing altogether.
    EXPECT_EQ(sheet.frameTable.find("solid"), sheet.frameTable.rfind("solid"));
}

TEST(ArtSheet, AFrameTellsWhichCornersStayClearEvenWhenFiltered) {
    std::map<std::string, Bitmap> frames;
    const auto catalogue = parse("tile 463x236 turf\nfog 580x296 fog #47607e/0.52\nfull 40x40 rect red");
    for (const Picture& picture : catalogue.pictures) {
        frames[picture.name] = paint(picture);
    }
    const PackedSheet sheet = packSheet(frames);
    // The lazy [^}]*? is needed: a greedy one would run on to the brace that closes the clear list
    // and leave group 5 empty.
    const std::regex record(R"(\{x = (\d+), y = (\d+), width = (\d+), height = (\d+)[^}]*?(?:clear = \{([^}]*)\})?\})");
    std::sregex_iterator match(sheet.frameTable.begin(), sheet.frameTable.end(), record);
    // The frames come in the order of their names.
    for (const auto& [name, shouldBeCut] : {std::pair{"fog", true}, {"full", false}, {"tile", true}}) {
        ASSERT_NE(match, std::sregex_iterator());
        // Holds a copy of the match, because match moves on before width and height are read.
        const auto field = [numbers = *match](int index) { return std::stoi(numbers[index]); };
        const std::string clear = (*match)[5];
        ASSERT_EQ(!clear.empty(), shouldBeCut) << name;
        ++match;
        if (!shouldBeCut) continue;
        double corners[4] = {};
        std::sscanf(clear.c_str(), "%lf, %lf, %lf, %lf", &corners[0], &corners[1], &corners[2], &corners[3]);
        const double width = field(3);
        const double height = field(4);
        for (const double share : corners) EXPECT_GT(share, 0.2) << name;
        // No texel that shows, nor one beside it, lies in a cut corner.
        for (int y = -1; y <= height; ++y) {
            for (int x = -1; x <= width; ++x) {
                if (sheet.image.at(field(1) + x, field(2) + y).alpha == 0) continue;
                // The diagonal neighbours reach furthest towards the corners, so these four stand
                // for the whole ring around the texel. Each share measures a triangle: with
                // corners[0] = 0.4 in a 100x50 frame, the cut runs 40 along the top and 20 down
                // the side.
                for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                    const double across = (x + 0.5 + dx) / width;
                    const double down = (y + 0.5 + dy) / height;
                    const bool isCut = across + down < corners[0] || 1 - across + down < corners[1] ||
                                       across + 1 - down < corners[2] || 2 - across - down < corners[3];
                    ASSERT_FALSE(isCut) << name << " " << x << "," << y;
                }
            }
        }
    }
}

TEST(ArtStudio, ARebuildRewritesWhatChangedAndRemovesWhatIsGone) {
    const fs::path root = fs::temp_directory_path() / ("art-test-" + std::to_string(getpid()));
    const fs::path out = root / "out";
    const Studio studio(root / "cache");
    ASSERT_THAT(studio.build(parse("a 8x8 rect red\n[bg/]\nkept.jpg 8x8 rect\ngone.png 8x8 rect"), out), IsEmpty());
    EXPECT_TRUE(fs::exists(out / "assets/pack/empty.lua"));
    const std::string sheet = readFile(out / "assets/pack/box.png");
    // Setting the date back an hour makes a rewrite visible even if both builds fall within one
    // tick of the file clock.
    const auto keptAt = fs::last_write_time(out / "bg/kept.jpg") - std::chrono::hours(1);
    fs::last_write_time(out / "bg/kept.jpg", keptAt);

    ASSERT_THAT(studio.build(parse("a 8x8 rect blue\n[bg/]\nkept.jpg 8x8 rect"), out), IsEmpty());
    EXPECT_NE(readFile(out / "assets/pack/box.png"), sheet);
    EXPECT_EQ(fs::last_write_time(out / "bg/kept.jpg"), keptAt);
    EXPECT_FALSE(fs::exists(out / "bg/gone.png"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace art
