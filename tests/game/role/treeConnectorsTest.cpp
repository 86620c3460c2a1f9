/*
 * Checks the lines that join talents in a tree, and the lookups that decide where and how they are
 * drawn. The drawing tests build a connector from a parent's and a child's position and turn its
 * line objects back into end points. The last test reads and writes the learned levels in
 * runtime::tbRoleSkill, which it empties first so that its count of records holds.
 */
#include "game/common/treeDrawing.h"
#include "game/role/model/roleSkillMod.h"
#include "platform/shapes.h"
#include "tests/support/modelTest.h"

namespace {

using namespace roleSkillMod;
using TreeConnectors = ModelTest;

using Segment = std::pair<Point, Point>;

// Relies on the connector's children all being lines, in drawing order, since the cases compare
// segments by index.
std::vector<Segment> segmentsOf(const Group& group) {
    std::vector<Segment> segments;
    for (const auto& child : group->children()) {
        const auto line = child.as<display::LineObject>();
        const Point middle = line->localBounds()->center();
        // The line starts at its own position, so twice the middle of its local box is the offset
        // of its far end; the stroke's margin is equal on both sides and cancels out. A line at x
        // 100 with its middle at 100.5 ends at 301.
        segments.emplace_back(line->position(), Point{line->x + 2 * middle.x, line->y + 2 * middle.y});
    }
    return segments;
}

// The corner's level piece reaches a unit past it, towards the child's side: to the right or to the left.
TEST_F(TreeConnectors, EachLinkTypeRunsItsSegmentsAndClosesItsCorner) {
    // A connector leaves 55 below the parent and stops 50 above the child: heights 200 and 400
    // give 255 and 350. In the last case the child is straight below, and the level piece still
    // runs one unit to the right, from 200 to 201.
    const struct {
        Point father, child;
        Link link;
        std::vector<Segment> segments;
    } cases[] = {
        {{100, 200}, {300, 400}, Link::straight, {{{100, 255}, {300, 350}}}},
        {{100, 200}, {300, 400}, Link::acrossThenDown, {{{100, 255}, {301, 255}}, {{300, 255}, {300, 350}}}},
        {{100, 200}, {300, 400}, Link::downThenAcross, {{{100, 255}, {100, 350}}, {{99, 350}, {300, 350}}}},
        {{300, 200}, {100, 400}, Link::acrossThenDown, {{{300, 255}, {99, 255}}, {{100, 255}, {100, 350}}}},
        {{300, 200}, {100, 400}, Link::downThenAcross, {{{300, 255}, {300, 350}}, {{301, 350}, {100, 350}}}},
        {{200, 200}, {200, 400}, Link::acrossThenDown, {{{200, 255}, {201, 255}}, {{200, 255}, {200, 350}}}},
    };
    for (const auto& [father, child, link, segments] : cases) {
        const auto drawn = segmentsOf(createInterconnectByLinkType(display::newGroup(), father, child, link));
        // The counts must match before the loop indexes both lists; a mismatch ends the test here.
        ASSERT_EQ(drawn.size(), segments.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // The far end is worked out from a box's middle, so a tiny tolerance absorbs
            // floating-point error.
            EXPECT_NEAR(drawn[i].first.x, segments[i].first.x, 1e-9) << i;
            EXPECT_NEAR(drawn[i].first.y, segments[i].first.y, 1e-9) << i;
            EXPECT_NEAR(drawn[i].second.x, segments[i].second.x, 1e-9) << i;
            EXPECT_NEAR(drawn[i].second.y, segments[i].second.y, 1e-9) << i;
        }
    }
}

// The flag for grey is the only thing that changes between the two rounds, so the width must hold
// for both colours.
TEST_F(TreeConnectors, LinesAreTwoWideInGoldOrGrey) {
    for (const bool isGray : {false, true}) {
        const auto group = createInterconnectByLinkType(display::newGroup(), {0, 0}, {0, 200}, Link::straight, isGray);
        const auto line = group->child(0).as<display::LineObject>();
        EXPECT_EQ(line->strokeWidth, 2);
        EXPECT_EQ(line->stroke, isGray ? Color::rgb(150, 150, 150) : Color::rgb(209, 164, 77));
    }
}

// A parent that is not drawn has no place; a talent's missing minimum level is none.
TEST_F(TreeConnectors, AnUndrawnParentHasNoPlaceAndAMissingMinimumIsNone) {
    EXPECT_FALSE(findFatherPos(7, {{.id = 3, .position = {1, 2}}}));
    EXPECT_EQ(findFatherPos(3, {{.id = 5}, {.id = 3, .position = {1, 2}, .isGray = true}})->position.y, 2);
    runtime::tbRoleSkill = {};
    // A group holds the talent ids and then their minimum levels. The second list is empty, so
    // both minimums count as 0 and talents that were never learned meet them.
    const std::vector<RequirementGroup> groups{{{1, 2}, {}}};
    EXPECT_TRUE(chkPreSkillLv(groups).isMet);
    EXPECT_EQ(chkPreSkillLv(groups).metIds, (std::vector{1, 2}));
    // The second call must replace level 3 with 4 in the same record, and a talent without a
    // record reads as level 0.
    updateSkillLevel(4, 3);
    updateSkillLevel(4, 4);
    EXPECT_EQ(runtime::tbRoleSkill.size(), 1U);
    EXPECT_EQ(getSkillLevel(4), 4);
    EXPECT_EQ(getSkillLevel(5), 0);
}

}  // namespace
