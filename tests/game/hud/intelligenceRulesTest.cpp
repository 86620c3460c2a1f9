#include "game/hud/sceneNames.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/watchTowerMod.h"
#include "tests/game/common/screenTest.h"

namespace {

using namespace runtime::data;
using enum enums::fightStatus;

using IntelligenceRules = CommonScreenTest;

/// The shown texts, in the order of their rows, each row left to right.
std::vector<std::string> rowTexts(std::initializer_list<std::string_view> wanted) {
    std::vector<std::pair<Point, std::string>> found;
    for (const auto& item : inspect::visibleItems()) {
        if (std::ranges::find(wanted, item.name) != wanted.end()) found.emplace_back(item.bounds.center(), item.name);
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        return std::pair(std::round(a.first.y / 40), a.first.x) < std::pair(std::round(b.first.y / 40), b.first.x);
    });
    std::vector<std::string> texts;
    for (const auto& [place, text] : found) texts.push_back(text);
    return texts;
}

// Each row names the kind of march and what it aims at: the own city, an ally's, an own tower or resource point.
TEST_F(IntelligenceRules, EachRowNamesItsKindAndItsTarget) {
    role.X = 100;
    role.Y = 200;
    TbWatchTower = {makeRow<WatchTower>({.Id = "t1", .X = 40, .Y = 50, .Status = 1})};
    const auto march = [](const char* id, enums::fightStatus status, int x, int y) {
        return makeRow<IncomingMarch>({.Id = id, .Status = status, .Name = id, .EX = x, .EY = y, .ET = in(100)});
    };
    TbEnemyFight = {march("a", MARCH, 100, 200), march("b", ATK_ROLE, 101, 200), march("c", MARCH, 40, 50),
                    march("d", GO_SPY, 41, 50), march("e", DUNGEON_GO_SPY, 100, 200)};
    TbFriendFight = {march("f", GO_DEFEND, 100, 200), march("g", DEFEND, 100, 200)};
    hudScenes::intelligence.show();
    wait(500ms);
    EXPECT_EQ(rowTexts({"进攻", "侦察", "驻防", "我的主城", "盟友主城", "我的哨塔", "我的资源点"}),
              (std::vector<std::string>{"进攻", "我的主城", "进攻", "盟友主城", "进攻", "我的哨塔", "侦察",
                                        "我的资源点", "侦察", "我的主城", "驻防", "我的主城"}));
}

}  // namespace
