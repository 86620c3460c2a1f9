/*
 * Opens the worship popup with chosen champion data and inspects the objects it puts on the global
 * group. openFor clears the group, writes the name, the sect and the worship flag into
 * runtime::data, opens the popup and waits a second; the tests then search the display tree by
 * picture path or by text. The data and the group are global, so the order of these steps matters.
 */
#include <set>

#include "base/random.h"
#include "game/inn/screens/worshipPopup.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

class WorshipPopup : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    // The old popup goes first, or its portrait and words would be found along with the new one's.
    // The data must be in place before open is called.
    static void openFor(const std::string& name, std::optional<int> sect, int canWorship = 1) {
        globalGroup()->removeChildren();
        runtime::data::BeWorshipName = name;
        runtime::data::BeWorshipRegion = sect;
        runtime::data::CanWorship = canWorship;
        worshipPopup::open();
        wait(1000ms);
    }

    /// The champion's words, shown or not yet, top first.
    static std::vector<Text> quoteLines() {
        // The champion's words are recognised only by this list: a line that the popup gains must
        // be added here, or quoteLines passes over it.
        static const std::set<std::string> quoted{"爷今天高兴，",   "赏你点。",       "姑奶奶我今儿高兴，",
                                                  "拿去吧！",       "日出东方，",     "唯我不败。",
                                                  "有人就有恩怨，", "有恩怨就有江湖", "顺我者昌逆我者亡。"};
        std::vector<Text> lines;
        for (const auto& text : objectsUnder<display::TextObject>(globalGroup())) {
            if (quoted.contains(text->text())) lines.push_back(text);
        }
        return lines;
    }
};

TEST_F(WorshipPopup, EachSectStandsItsChampionInItsOwnPlace) {
    const struct {
        int sect;
        double x, y, scale;
        bool isMirrored;
    } portraits[] = {
        {1, 329, 526, 0.9, false}, {2, 395, 521, 0.74, false}, {3, 308, 521, 0.7, true},   {4, 350, 513, 0.7, false},
        {5, 350, 540, 0.68, true}, {6, 328, 518, 0.68, false}, {7, 325, 539, 0.63, false}, {8, 318, 508, 0.62, false},
    };
    for (const auto& row : portraits) {
        SCOPED_TRACE(row.sect);
        openFor("燕归南", row.sect);
        const auto portrait = shown("assets/unpack/role/role_whole_" + std::to_string(row.sect) + ".png");
        ASSERT_EQ(portrait.size(), 1u);
        EXPECT_DOUBLE_EQ(portrait[0]->x, row.x);
        EXPECT_DOUBLE_EQ(portrait[0]->y, row.y);
        // A mirrored portrait has only its x scale negated: sect 3 has -0.7 across and 0.7 down.
        EXPECT_DOUBLE_EQ(portrait[0]->xScale, row.isMirrored ? -row.scale : row.scale);
        EXPECT_DOUBLE_EQ(portrait[0]->yScale, row.scale);
        EXPECT_TRUE(isShown("燕归南"));
        EXPECT_FALSE(isShown("龙门争霸，等你来战！"));
    }
}

TEST_F(WorshipPopup, TheChampionSaysOneOfFourThingsAndHowDependsOnTheSect) {
    // These three sayings are open to all eight sects. The fourth differs: sects 2, 3 and 5 share
    // one form, the rest the other.
    const std::set<std::vector<std::string>> others{
        {"日出东方，", "唯我不败。"}, {"有人就有恩怨，", "有恩怨就有江湖"}, {"顺我者昌逆我者亡。"}};
    const std::tuple<int, std::vector<std::string>> sects[] = {
        {1, {"爷今天高兴，", "赏你点。"}},       {2, {"姑奶奶我今儿高兴，", "拿去吧！"}},
        {3, {"姑奶奶我今儿高兴，", "拿去吧！"}}, {4, {"爷今天高兴，", "赏你点。"}},
        {5, {"姑奶奶我今儿高兴，", "拿去吧！"}}, {6, {"爷今天高兴，", "赏你点。"}},
        {7, {"爷今天高兴，", "赏你点。"}},       {8, {"爷今天高兴，", "赏你点。"}},
    };
    for (const auto& [sect, first] : sects) {
        SCOPED_TRACE(sect);
        auto expected = others;
        expected.insert(first);
        std::set<std::vector<std::string>> heard;
        // The saying is picked at random, so forty fixed seeds are tried, which keeps the test
        // repeatable. The sets are compared whole, so a saying that never comes fails just as an
        // unexpected one does.
        for (int seed = 0; seed < 40; ++seed) {
            rng::seed(static_cast<std::uint64_t>(seed));
            openFor("燕归南", sect);
            std::vector<std::string> said;
            const auto lines = quoteLines();
            for (std::size_t index = 0; index < lines.size(); ++index) {
                said.push_back(lines[index]->text());
                EXPECT_EQ(lines[index]->fontSize(), 20 + addTxtSize);
                EXPECT_EQ(lines[index]->fill, uiMod::getNewColorParams(14));
                // The first line has none above it to measure from, so a saying of one line checks
                // no gap.
                if (index > 0) {
                    EXPECT_DOUBLE_EQ(lines[index]->y - lines[index - 1]->y, 25);
                }
            }
            heard.insert(said);
        }
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(WorshipPopup, WithoutANameAndASectThereIsNoChampion) {
    // Either missing half is enough to leave the place empty. The worship flag keeps its default
    // of 1 here, so the flag alone must not bring up the button.
    for (const auto& [name, sect] : {std::pair<std::string, std::optional<int>>{"燕归南", std::nullopt},
                                     std::pair<std::string, std::optional<int>>{"", 4}}) {
        openFor(name, sect);
        const auto caption = shown("龙门争霸，等你来战！");
        ASSERT_EQ(caption.size(), 1u);
        EXPECT_DOUBLE_EQ(caption[0]->x, 320);
        EXPECT_DOUBLE_EQ(caption[0]->y, 975);
        EXPECT_EQ(caption[0].as<display::TextObject>()->fontSize(), 30 + addTxtSize);
        EXPECT_EQ(caption[0]->fill, uiMod::getNewColorParams(13));
        EXPECT_FALSE(isShown("膜   拜"));
        EXPECT_FALSE(isShown("已膜拜"));
    }
    openFor("燕归南", 4, 0);
    EXPECT_TRUE(isShown("已膜拜"));
    EXPECT_FALSE(isShown("膜   拜"));
}

}  // namespace
