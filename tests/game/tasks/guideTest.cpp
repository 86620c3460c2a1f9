/*
 * Drives guideMod from the outside while the three guideView functions are replaced by recorders,
 * so that no view is needed. A step that points at something leaves its id in pointed and its
 * callback in tap; a test then plays the user by calling tap and stepping the engine, or plays the
 * server with answer. What counts as progress is read back from Role.NewbieGuide, which changes
 * after an accepted reply, while taps move the guide on locally.
 */
#include <gtest/gtest.h>

#include "core/runtime/runtime.h"
#include "game/tasks/model/guideMod.h"
#include "game/tasks/model/guideView.h"
#include "tests/support/requestTest.h"

namespace {

using runtime::data::Role;

class Guide : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Calling done at once makes spoken lines end within the same call, so a step that talks
        // before it points needs no taps or engine time here.
        guideView::speak = [this](std::vector<guideSteps::Line> lines, std::function<void()> done, bool) {
            spoken += static_cast<int>(lines.size());
            if (done) done();
        };
        guideView::point = [this](guideSteps::Step step, std::function<void()> tapped) {
            pointed.push_back(step.Id);
            tap = std::move(tapped);
        };
        guideView::remove = [this] { ++removed; };
        Role.NewbieGuide = "None";
    }

    void TearDown() override {
        // The clean-up runs while the recorders are still in place, so a removal it causes goes to
        // them and not to the real view. The real functions must be back before the fixture dies,
        // since the recorders capture it.
        guideMod::clean();
        guideView::speak = speak_;
        guideView::point = point_;
        guideView::remove = remove_;
        RequestTest::TearDown();
    }

    int spoken = 0;
    int removed = 0;
    std::vector<int> pointed;
    std::function<void()> tap;

private:
    // These initializers run when the fixture is constructed, ahead of SetUp, and so hold the real
    // functions and not the recorders.
    decltype(guideView::speak) speak_ = guideView::speak;
    decltype(guideView::point) point_ = guideView::point;
    decltype(guideView::remove) remove_ = guideView::remove;
};

TEST_F(Guide, ABuildReplyStoresTheNextStepBeforeShowingIt) {
    guideMod::forceGuide(3);
    guideMod::stepComplete(10101, false);  // a refused build
    guideMod::stepComplete(10102, true);   // another action
    EXPECT_FALSE(hasSent());
    EXPECT_EQ(guideMod::forcedStep(), 3);

    guideMod::stepComplete(10101, true);
    EXPECT_EQ(pointed, std::vector<int>{3}) << "nothing shows before the server has stored it";
    // The accepted reply is what moves the guide on: step 3 becomes 4 in the stored text and on
    // screen together.
    answer("{}");
    EXPECT_EQ(pointed, (std::vector<int>{3, 4}));
    EXPECT_NE(Role.NewbieGuide.find(R"("id":4)"), std::string::npos) << Role.NewbieGuide;
    EXPECT_NE(Role.NewbieGuide.find(R"("ver")"), std::string::npos) << Role.NewbieGuide;
}

// The progress is stored under the loading view, as every request outside the road's short list.
TEST_F(Guide, StoresTheProgressUnderTheLoadingView) {
    std::vector<bool> views;
    hooks.setLoadingView = [&](bool shown) { views.push_back(shown); };
    guideMod::uploadData(5, {});
    answer(R"({"actionId": 10090})");
    EXPECT_EQ(views, (std::vector<bool>{true, false}));
}

TEST_F(Guide, ARefusedUploadKeepsTheStoredStepAndTheStepOnScreen) {
    Role.NewbieGuide = R"({"id":10,"ver":1})";
    guideMod::forceGuide(10);
    guideMod::stepComplete(10101, true);
    // A Stat of 1 refuses the upload, so step 11 is neither pointed at nor stored.
    answer("{}", R"({"Stat": 1, "Info": "网络繁忙"})");
    EXPECT_EQ(pointed, std::vector<int>{10});
    EXPECT_EQ(Role.NewbieGuide, R"({"id":10,"ver":1})");
}

TEST_F(Guide, ATapStepEndsATenthOfASecondAfterTheTap) {
    guideMod::forceGuide(1);
    ASSERT_TRUE(tap);
    tap();
    // The two steps add up to 110 ms: at 50 ms step 1 still stands, and by 110 ms the wait of 100
    // ms has run out.
    engine::step(50ms);
    EXPECT_EQ(pointed, std::vector<int>{1});
    engine::step(60ms);
    EXPECT_EQ(pointed, (std::vector<int>{1, 2}));
    EXPECT_FALSE(hasSent()) << "a tap stores nothing";
}

TEST_F(Guide, TheEndAndDamagedSteps) {
    EXPECT_TRUE(guideMod::forceGuide(17)) << "over: nothing shows";
    EXPECT_EQ(spoken, 0);
    // Both ids lie just outside the valid range of 1 to 17, and the two removals expected below
    // are the total over all three calls.
    for (const int step : {0, 18}) {
        EXPECT_FALSE(guideMod::forceGuide(step));
        EXPECT_FALSE(guideMod::isShowing());
    }
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(pointed.empty());
}

TEST_F(Guide, ALevelsGuideTakesTheLayerFromTheTutorialAndItsEndRemovesTheStep) {
    guideMod::forceGuide(16);
    std::vector<int> levels{3};
    guideMod::lvGuide(levels);
    EXPECT_TRUE(levels.empty()) << "the list is taken";
    ASSERT_EQ(pointed.size(), 2U);
    EXPECT_EQ(pointed.back(), 0) << "the level's guide points at the head at once";
    EXPECT_TRUE(guideMod::isShowing());

    // The guide has two tap steps. The first tap and its wait put a new callback into tap, so the
    // second call must come after the engine has stepped.
    tap();
    engine::step(110ms);
    tap();
    engine::step(110ms);
    EXPECT_FALSE(guideMod::forcedStep()) << "the guide's end has cleaned the forced step away";
    EXPECT_FALSE(guideMod::isShowing());
    EXPECT_FALSE(hasSent()) << "nothing is stored: the home map resumes at the stored step";
}

// A level without a guide still ends in the clean-up, which removes the forced step on screen.
TEST_F(Guide, ALevelWithoutAGuideRemovesTheStepOnScreen) {
    guideMod::forceGuide(5);
    std::vector<int> levels{2};
    guideMod::lvGuide(levels);
    EXPECT_TRUE(levels.empty());
    EXPECT_FALSE(guideMod::forcedStep());
    EXPECT_FALSE(guideMod::isShowing());
    EXPECT_EQ(pointed, std::vector<int>{5});
}

TEST_F(Guide, ABuildingsGuideIsShownOnceAndItsMarkStoredAtItsEnd) {
    Role.NewbieGuide = R"({"id":17,"ver":1})";
    guideMod::buildingGudie("A4", 1);
    EXPECT_TRUE(pointed.empty()) << "building 4 has no guide";

    guideMod::buildingGudie("A2", 1);
    ASSERT_EQ(pointed.size(), 1U);
    tap();
    engine::step(110ms);
    answer("{}");
    // The mark is added under "bg" by the building's name, and the id 17 stored before stays
    // beside it.
    EXPECT_EQ(Role.NewbieGuide, R"({"bg":{"A2":{"1":1}},"id":17,"ver":1})");
    EXPECT_FALSE(guideMod::isShowing());

    guideMod::buildingGudie("A2", 1);
    EXPECT_EQ(pointed.size(), 1U) << "never again";
}

}  // namespace
