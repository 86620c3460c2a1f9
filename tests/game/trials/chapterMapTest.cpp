#include <fmt/format.h>

#include "game/trials/model/trialsMod.h"
#include "game/trials/screens/trialsMap.h"
#include "game/trials/screens/trialsPopups.h"
#include "game/trials/screens/trialsUi.h"
#include "tests/game/common/screenTest.h"

namespace {

using ChapterMaps = CommonScreenTest;

/// The on-screen width of each name plate, by the name on it.
std::map<std::string, double> plateWidths() {
    std::vector<inspect::Item> plates;
    std::map<std::string, double> widths;
    const auto items = inspect::visibleItems();
    for (const auto& item : items) {
        if (item.name.ends_with("world_map_element_name_bg")) plates.push_back(item);
    }
    for (const auto& item : items) {
        if (item.kind != inspect::Item::Kind::text) continue;
        for (const auto& plate : plates) {
            if (plate.bounds.contains(item.bounds.center())) widths[item.name] = plate.bounds.width();
        }
    }
    return widths;
}

// Centred on a section of the first two bends, as the guide arrow centres it, a chapter's map keeps whole the names
// of the first bend and of the player's city.
TEST_F(ChapterMaps, CentredOnTheSecondBendTheFirstBendsNamesStayWhole) {
    runtime::data::Role.NickName = "沈孤鸿";
    for (const int chapter : {1, 2}) {
        const auto map = display::make<ChapterMapObject>(globalGroup(), chapter);
        map->setShown(true);
        for (int section = 1; section <= 6; ++section) {
            const Point place = trialsMod::getSectionPos(chapter, section);
            map->mapGroup->scrollToPosition({.x = HALF_W - place.x, .y = HALF_H - place.y, .time = {}});
            wait(100ms);
            const auto widths = plateWidths();
            std::vector<std::string> names{"沈孤鸿"};
            for (int first = 1; first <= 3; ++first) {
                names.push_back(fmt::format("{}.{}", first, trialsMod::getTrialsSectionCfg(chapter, first)->TrainName));
            }
            for (const auto& name : names) {
                ASSERT_TRUE(widths.contains(name)) << name << " centred on " << section;
                EXPECT_EQ(widths.at(name), 166) << name << " centred on " << section;
            }
        }
        display::remove(map);
    }
}

// The attack button stands where the tutorial points at it, below the names and counts of the enemy's back row.
TEST_F(ChapterMaps, TheAttackPopupShowsTheWholeEnemyClearOfItsButton) {
    trialsPopups::showAttack(trialsMod::getTrialsSectionCfg(3, 5), {});
    wait(500ms);
    std::optional<Bounds> button;
    std::optional<Bounds> frame;
    std::vector<inspect::Item> texts;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.starts_with("assets/unpack/button/btn_red_")) {
            button = button ? button->united(item.bounds) : item.bounds;
        } else if (item.name.ends_with("box_popup_1.png")) {
            frame = frame ? frame->united(item.bounds) : item.bounds;
        } else if (item.kind == inspect::Item::Kind::text && item.name != "进  攻") {
            texts.push_back(item);
        }
    }
    ASSERT_TRUE(button && frame);
    EXPECT_NEAR(button->center().y, 990, 1);
    int counts = 0;
    for (const auto& item : texts) {
        EXPECT_FALSE(button->overlaps(item.bounds)) << item.name;
        EXPECT_LE(item.bounds.yMax, frame->yMax) << item.name;
        if (item.name.find_first_not_of("0123456789") == std::string::npos) ++counts;
    }
    EXPECT_EQ(counts, 6);
}

// Chapters past the ninth take the first nine's backgrounds again, and each background opens at its own height.
TEST_F(ChapterMaps, EachChapterOpensOnItsBackgroundAtItsHeight) {
    trialsUi::cleanDownArrow();
    const struct {
        int chapter;
        int background;
        double y;
    } cases[] = {{1, 1, 50}, {2, 2, -100}, {3, 3, -100}, {4, 4, 50},    {5, 5, -100},  {6, 6, 50},  {7, 7, -100},
                 {8, 8, 50}, {9, 9, 50},   {10, 1, 50},  {12, 3, -100}, {14, 5, -100}, {17, 8, 50}, {18, 9, 50}};
    for (const auto& [chapter, background, y] : cases) {
        SCOPED_TRACE(chapter);
        const auto map = display::make<ChapterMapObject>(globalGroup(), chapter);
        map->setShown(true);
        wait(10ms);
        EXPECT_TRUE(isShown(fmt::format("trials_map_bg{}.jpg", background)));
        EXPECT_EQ(map->mapGroup->position(), (Point{0, y}));
        display::remove(map);
    }
}

// The guide arrow stands 12 points left of and 70 above its section, and the map opens with that section in the
// middle of the screen as far as the map reaches.
TEST_F(ChapterMaps, TheArrowStandsOverItsSectionInTheMiddle) {
    for (const auto& [chapter, section] : {std::pair{3, 5}, std::pair{1, 1}, std::pair{7, 14}}) {
        SCOPED_TRACE(fmt::format("{}.{}", chapter, section));
        trialsUi::setDownArrow(chapter, section);
        const auto map = display::make<ChapterMapObject>(globalGroup(), chapter);
        map->setShown(true);
        wait(10ms);
        const Point place = trialsMod::getSectionPos(chapter, section);
        EXPECT_EQ(trialsUi::getDownArrow()->position(), (Point{place.x - 12, place.y - 70}));
        const double width = shown(".jpg").at(0)->width();
        EXPECT_EQ(map->mapGroup->position(), (Point{std::clamp(HALF_W - place.x, SCREEN_W - width, 0.0),
                                                    std::clamp(HALF_H - place.y, -100.0, 50.0)}));
        display::remove(map);
        trialsUi::cleanDownArrow();
    }
}

// The chapter's star box counts the stars up to the threshold of the next award: grey short of it, ready at it, empty
// once every award is claimed. A tap tells what the next threshold brings, or that nothing is left.
TEST_F(ChapterMaps, TheStarBoxCountsTowardsTheNextAward) {
    using namespace runtime::data;
    // The first chapter's thresholds are 14, 28 and 42.
    const struct {
        const char* progress;
        const char* count;
        const char* chest;
        bool isGrey;
        const char* afterTap;
    } cases[] = {
        {R"({"1": {"GetAward": 0}})", "0/14", "btn_box", true, "● 达到14星可获得"},
        {R"({"1": {"1": 3, "2": 3, "3": 3, "4": 3, "5": 3, "6": 3, "7": 2, "GetAward": 1}})", "20/28", "btn_box", true,
         "● 达到28星可获得"},
        {R"({"1": {"1": 3, "2": 3, "3": 3, "4": 3, "5": 3, "6": 3, "7": 3, "8": 3, "9": 3, "10": 3, "GetAward": 1}})",
         "28/28", "btn_box", false, nullptr},
        {R"({"1": {"1": 3, "2": 3, "3": 3, "4": 3, "5": 3, "6": 3, "7": 3, "8": 3, "9": 3, "10": 3, "11": 3, "12": 3,
               "13": 3, "14": 1, "GetAward": 3}})",
         "40/42", "award_box_empty", false, "已领取当前章节所有奖励。"},
    };
    for (const auto& [progress, count, chest, isGrey, afterTap] : cases) {
        SCOPED_TRACE(progress);
        load(TbTrainStatus, progress);
        const auto box = display::make<trialsPopups::StarBoxObject>(globalGroup(), 1);
        wait(10ms);
        EXPECT_TRUE(isShown(count));
        const auto chests = shown(chest);
        ASSERT_EQ(chests.size(), 1U);
        EXPECT_EQ(chests.front()->effect == display::Effect::grayscale, isGrey);
        if (afterTap) {
            tap(chests.front()->localToContent());
            wait(100ms);
            EXPECT_TRUE(isShown(afterTap));
        }
        globalGroup()->removeChildren();
    }
}

// A section's city shows its stars and burns once won with stars; in ruins it shows neither its building nor its name;
// closed, it is grey. Its fire stands over the building at 80 % size and 70 % opacity.
TEST_F(ChapterMaps, ACityShowsItsPhaseAndStars) {
    const auto city = display::make<TrialsCityObject>(globalGroup(), 3, false);
    city->setPosition(HALF_W, HALF_H);
    city->setName("5.关卡");
    city->setStar(2);
    city->setPhase("normal");
    wait(10ms);
    EXPECT_EQ(shown("trials_star").size(), 2U);
    EXPECT_EQ(shown("trials_star_bg").size(), 3U);
    const auto name = shown("5.关卡");
    ASSERT_EQ(name.size(), 1U);
    EXPECT_EQ(name.front()->fill, uiMod::getNewColorParams(14));
    // From the bottom: the glowing base, the city, the ruins, the fire and the stars.
    const auto fire = city->child(3);
    EXPECT_TRUE(fire->isVisible);
    EXPECT_DOUBLE_EQ(fire->alpha, 0.7);
    EXPECT_DOUBLE_EQ(fire->xScale, 0.8);
    EXPECT_DOUBLE_EQ(fire->yScale, 0.8);

    city->setPhase("ruins");
    wait(10ms);
    EXPECT_TRUE(isShown("main_building_ruins_1"));
    EXPECT_FALSE(isShown("5.关卡"));
    EXPECT_FALSE(isShown("trials_star_bg"));

    city->setPhase("lock");
    EXPECT_EQ(name.front()->effect, display::Effect::grayscale);
    city->setPhase("normal");
    wait(10ms);
    EXPECT_EQ(name.front()->effect, display::Effect::none);
    EXPECT_TRUE(isShown("5.关卡"));
    EXPECT_FALSE(isShown("main_building_ruins_1"));
}

}  // namespace
