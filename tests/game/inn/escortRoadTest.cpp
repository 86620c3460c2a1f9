/*
 * Opens the list of waiting bandits on the send panel by a tap and measures its layout.
 * openBandits writes the bandit table, answers the state request with the same ids, builds the
 * panel and taps its event button; the tests then read the bounds of the visible pictures by name.
 */
#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressScene.h"
#include "platform/input.h"
#include "tests/support/requestTest.h"

namespace {

using inspect::Item;

class EscortRoad : public RequestTest {
protected:
    void TearDown() override {
        runtime::longmenCache = {};
        expressMod::cleanData();
        RequestTest::TearDown();
    }

    static void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) engine::step(50ms);
    }

    static std::optional<Item> find(std::string_view name) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == name) return item;
        }
        return std::nullopt;
    }

    // The press has one frame to itself before the release, and four more frames, 200 ms, let what
    // it opens appear.
    static void tapAt(Point point) {
        input::postTouch(TouchPhase::began, point);
        step(1);
        input::postTouch(TouchPhase::ended, point);
        step(4);
    }

    /// The send panel with these bandits waiting beside the own cart, and their list opened.
    void openBandits(const std::vector<int>& bandits) {
        std::string rows;
        std::string ids;
        for (const int id : bandits) {
            const auto text = std::to_string(id);
            rows +=
                (rows.empty() ? "" : ",") + (R"({"Id": )" + text + R"(, "Name": "刘黑子", "Level": 7, "ImageId": 117,
                                                  "AwardList": [[10, 0, 920], [7, 3, 1], [7, 10, 2]]})");
            ids += (ids.empty() ? "" : ",") + text;
        }
        // The table is in place before the answer names its ids: bandits {1, 2} make two rows here
        // and the id list 1,2 there.
        table("TcBanditCfg", "[" + rows + "]");
        innAction::askEscortState();
        // The bandits appeared a minute ago and the cart has an hour to go, so both are on the
        // road when the panel is built.
        answer(R"({"actionId": 12101})", R"({"Stat": 0, "ChargeStatus": 1, "RecordId": "run-1", "BanditList": [)" +
                                             ids + R"(], "BanditAppearTime": ")" + in(-60) +
                                             R"(", "ChargeEndTime": ")" + in(3600) + R"("})");
        expressParts::createSendPanel(globalGroup());
        step(2);
        const auto button = find("btn_express_rob_event");
        ASSERT_TRUE(button);
        tapAt(button->bounds.center());
        ASSERT_TRUE(find("强盗事件"));
    }
};

// The label of a bandit's awards stands clear of the award icons beside it, and the kill button of both.
TEST_F(EscortRoad, ABanditsAwardLabelIsNotCoveredByItsIcons) {
    openBandits({1000});
    const auto label = find("奖励 : ");
    ASSERT_TRUE(label);
    std::vector<Bounds> icons;
    std::optional<Bounds> button;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "assets/unpack/icon/frame/box_bg.png") icons.push_back(item.bounds);
        if (item.name.starts_with("assets/unpack/button/btn_red_")) {
            // Pictures whose names share this start are united into one box, so the leftmost edge
            // among them is the one compared below.
            button = button ? button->united(item.bounds) : item.bounds;
        }
    }
    ASSERT_EQ(icons.size(), 2u);
    ASSERT_TRUE(button);
    EXPECT_NEAR(icons[1].center().x - icons[0].center().x, 100, 0.5);
    for (const auto& icon : icons) {
        EXPECT_FALSE(icon.overlaps(label->bounds)) << icon.center().x << " " << icon.center().y;
        // An icon's right edge may pass the button's left edge by a point at most.
        EXPECT_LE(icon.xMax, button->xMin + 1) << icon.center().x << " " << icon.center().y;
    }
}

// The popup grows by a row's pitch for each bandit, and its rows stand as a block about its middle.
TEST_F(EscortRoad, TheBanditsPopupFitsItsRows) {
    struct Case {
        std::vector<int> bandits;
        double height;
        std::vector<double> rows;
    };
    // Each further bandit adds 195: 354 + 2 × 195 = 744, and the three centres lie 195 apart about
    // 527, where the single row stands.
    for (const auto& [bandits, height, rows] : {Case{{1}, 354, {527}}, Case{{1, 2, 1000}, 744, {332, 527, 722}}}) {
        openBandits(bandits);
        std::optional<Bounds> frame;
        std::vector<double> centres;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with("box_popup_1.png")) frame = frame ? frame->united(item.bounds) : item.bounds;
            // Smaller boxes drawn from the same picture do not count as rows.
            if (item.name.ends_with("box_popup_content_1.png") && item.bounds.width() > 400 &&
                item.bounds.height() > 100) {
                centres.push_back(item.bounds.center().y);
            }
        }
        ASSERT_TRUE(frame);
        EXPECT_NEAR(frame->height(), height, 1) << bandits.size();
        ASSERT_EQ(centres.size(), rows.size());
        for (std::size_t index = 0; index < rows.size(); ++index) EXPECT_NEAR(centres[index], rows[index], 1);
        // A popup left open would be measured with the next one: the frames would unite, and four
        // centres would be found instead of three.
        engine::shutDown();
    }
}

}  // namespace
