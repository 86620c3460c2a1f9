/*
 * Pins which sprites a march is drawn with, for each of eight headings: horse and foot in two
 * ranks, a spy's eagle with its shadow, or a gatherers' carriage. The fixture builds the army,
 * reduces its sprites to comparable figures and removes it again, while an audio observer collects
 * the sounds played on the way. The tests then compare whole lists, so the number, order, place
 * and mirroring of the figures all count.
 */
#include <gmock/gmock.h>

#include "game/world/screens/map/armySprites.h"
#include "platform/audio.h"
#include "platform/sprite.h"
#include "tests/game/common/screenTest.h"

namespace {

using marchGeometry::Heading;
using enum enums::fightStatus;

class ArmySprites : public CommonScreenTest {
protected:
    // The observer captures the fixture, so it is taken off before the fixture goes away; a later
    // sound would otherwise write into a destroyed list.
    void TearDown() override {
        audio::setObserver({});
        CommonScreenTest::TearDown();
    }

    // The scale is taken from the vertical axis, because a mirrored sprite has a negative
    // horizontal one. The stream operator lets a failed comparison print readable figures.
    struct Figure {
        std::string sprite;  ///< The start of its frames' names.
        std::string sequence;
        bool isMirrored;
        double scale;
        Point place;
        bool operator==(const Figure&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Figure& figure) {
            return out << figure.sprite << " " << figure.sequence << (figure.isMirrored ? " mirrored " : " ")
                       << figure.scale << " at " << figure.place.x << "," << figure.place.y;
        }
    };

    /// The figures of a march of that status and target heading that way, in the order they are drawn, and the sounds.
    std::vector<Figure> figuresOf(enums::fightStatus status, enums::atkTargetType target, Heading heading) {
        // Emptied on each call, so that played holds only the sounds of the latest army.
        played.clear();
        const FightRecord march{.Status = status, .TargetType = target};
        const auto army = createArmySprites(globalGroup(), march, {heading, 0});
        std::vector<Figure> figures;
        for (const auto& child : army->children()) {
            const auto sprite = child.as<display::SpriteObject>();
            // Children that are not sprites are left out of the comparison.
            if (!sprite) continue;
            // The trailing digits number the frame, so a name such as world_man12 is cut to
            // world_man. This keeps the result independent of the frame being shown.
            std::string name = sprite->frame().name;
            while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
            figures.push_back({name, sprite->sequence(), sprite->xScale < 0, sprite->yScale, sprite->position()});
        }
        // Taken down before returning, so the armies of earlier headings do not pile up in the
        // group.
        display::remove(army);
        return figures;
    }

    void SetUp() override {
        CommonScreenTest::SetUp();
        audio::setObserver([this](const std::string& path) { played.push_back(path); });
    }

    std::vector<std::string> played;
};

TEST_F(ArmySprites, HorseAndFootRideInTheirRanksByHeading) {
    // Lists the three figures of the first rank before those of the second, as they are drawn, all
    // at scale 0.8.
    const auto ranks = [](const char* first, const char* sequence, bool mirror, std::array<Point, 3> firstPlaces,
                          const char* second, const char* secondSequence, bool secondMirror,
                          std::array<Point, 3> secondPlaces) {
        std::vector<Figure> figures;
        for (const Point place : firstPlaces) figures.push_back({first, sequence, mirror, 0.8, place});
        for (const Point place : secondPlaces) figures.push_back({second, secondSequence, secondMirror, 0.8, place});
        return figures;
    };
    // The diagonal headings to the right reuse the left frames mirrored and swap the ranks:
    // rightDown has the places of leftUp but draws the foot first, and rightUp has those of
    // leftDown. Straight to the side the foot use left frames and the horses right ones, so in
    // either case exactly one of the two is mirrored.
    const std::pair<Heading, std::vector<Figure>> cases[] = {
        {Heading::leftUp, ranks("world_horse", "left_up", false, {{{-60, 25}, {0, 0}, {50, -35}}}, "world_man",
                                "left_up", false, {{{-90, -5}, {-30, -30}, {20, -65}}})},
        {Heading::leftDown, ranks("world_horse", "left_down", false, {{{0, 0}, {-60, -30}, {60, 30}}}, "world_man",
                                  "left_down", false, {{{-95, 5}, {-35, 35}, {25, 65}}})},
        {Heading::rightUp, ranks("world_man", "left_up", true, {{{-60, -30}, {0, 0}, {60, 30}}}, "world_horse",
                                 "left_up", true, {{{-95, 5}, {-35, 35}, {25, 65}}})},
        {Heading::rightDown, ranks("world_man", "left_down", true, {{{-60, 25}, {0, 0}, {50, -35}}}, "world_horse",
                                   "left_down", true, {{{-90, -5}, {-30, -30}, {20, -65}}})},
        {Heading::up, ranks("world_man", "up", false, {{{0, 0}, {60, 0}, {-60, 0}}}, "world_horse", "up", false,
                            {{{5, 70}, {65, 70}, {-55, 70}}})},
        {Heading::down, ranks("world_man", "down", false, {{{0, 0}, {60, 0}, {-60, 0}}}, "world_horse", "down", false,
                              {{{5, -80}, {65, -80}, {-55, -80}}})},
        {Heading::left, ranks("world_man", "left", false, {{{0, 0}, {0, 60}, {0, -60}}}, "world_horse", "right", true,
                              {{{70, 5}, {70, 65}, {70, -55}}})},
        {Heading::right, ranks("world_man", "left", true, {{{0, 0}, {0, 60}, {0, -60}}}, "world_horse", "right", false,
                               {{{-70, 5}, {-70, 65}, {-70, -55}}})},
    };
    for (const auto& [heading, figures] : cases) {
        EXPECT_EQ(figuresOf(MARCH, enums::atkTargetType::ROLE, heading), figures) << static_cast<int>(heading);
        // A march sets off with its sound; the catalogue lets only a few of them sound together.
        if (heading == cases[0].first) {
            EXPECT_THAT(played, testing::ElementsAre(testing::EndsWith("other/chuzheng.mp3")));
        }
    }
}

TEST_F(ArmySprites, ASpyFliesAsAnEagleOverItsShadowAndGatherersRideACarriage) {
    // The eagle has no frames of its own for the right and mirrors the left ones. The carriage
    // takes its downward diagonals from right_down instead, so there leftDown is the mirrored one.
    // It is drawn at 0.8 straight to the side and at 0.6 otherwise.
    const struct {
        Heading heading;
        const char* eagle;
        bool eagleMirrored;
        const char* carriage;
        bool carriageMirrored;
        double carriageScale;
    } cases[] = {{Heading::leftUp, "left_up", false, "left_up", false, 0.6},
                 {Heading::leftDown, "left_down", false, "right_down", true, 0.6},
                 {Heading::rightUp, "left_up", true, "left_up", true, 0.6},
                 {Heading::rightDown, "left_down", true, "right_down", false, 0.6},
                 {Heading::up, "up", false, "up", false, 0.6},
                 {Heading::down, "down", false, "down", false, 0.6},
                 {Heading::left, "left", false, "left", false, 0.8},
                 {Heading::right, "left", true, "left", true, 0.8}};
    for (const auto& look : cases) {
        SCOPED_TRACE(static_cast<int>(look.heading));
        // The shadow follows the eagle's sequence and mirroring, 90 lower and smaller, and comes
        // second in the drawing order.
        EXPECT_EQ(figuresOf(SPY_RETURN, enums::atkTargetType::RESOURCE, look.heading),
                  (std::vector<Figure>{{"world_eagle", look.eagle, look.eagleMirrored, 0.8, {0, 0}},
                                       {"world_eagle_shadow", look.eagle, look.eagleMirrored, 0.5, {0, 90}}}));
        const bool isFirst = look.heading == cases[0].heading;
        // Checked before the next call of figuresOf, which empties the list of sounds.
        if (isFirst) {
            EXPECT_THAT(played, testing::ElementsAre(testing::EndsWith("other/eagle.mp3")));
        }
        // The target is the same as for the spy above, so here the status alone turns the eagle
        // into a carriage. In the test before, the same MARCH status with a ROLE target gives
        // horse and foot.
        EXPECT_EQ(figuresOf(MARCH, enums::atkTargetType::RESOURCE, look.heading),
                  (std::vector<Figure>{
                      {"world_carriage", look.carriage, look.carriageMirrored, look.carriageScale, {0, 0}}}));
        if (isFirst) {
            EXPECT_THAT(played, testing::ElementsAre(testing::EndsWith("other/caijichuzheng.mp3")));
        }
    }
}

}  // namespace
