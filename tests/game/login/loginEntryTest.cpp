#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"
#include "game/login/sceneNames.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "tests/game/account/accountTest.h"
#include "ui/widgets/progressBars.h"

namespace {

// The login screen with a server "1" chosen, and two more servers, "2" merged into "1" and "3" on its own.
class LoginEntry : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        route(R"({"servers": [{"id": "1", "name": "一区", "state": 1, "mergeIds": "[2]"},
                              {"id": "3", "name": "三区", "state": 1}]})");
        sdkConfClass::setSID("1");
    }

    /// Server "1", chosen, in this state, and the account's role and the server it is bound to.
    static void chooseServer(ServerState state, const std::string& role, const std::string& boundServer) {
        auto root = sdkConfClass::getRouteData();
        root.Root.servers.front().state = state;
        sdkConfClass::setRouteData(root);
        sdkConfClass::setSID("1");
        sdkConfClass::setCurAccountInfo({.RoleId = role, .ServerId = boundServer});
    }

    /// How long the login screen stood before the game was entered, to the 10 ms, or nothing within 3 s.
    static std::optional<Millis> timeToEnter(const LoginSceneParams& params) {
        loginScenes::login.go(params);
        for (Millis passed{}; passed < 3s; passed += 2ms) {
            engine::step(2ms);
            if (scenes::currentName() == loginScenes::login.name) break;
        }
        for (Millis passed{}; passed < 3s; passed += 2ms) {
            if (scenes::currentName() == loginScenes::loading.name) return passed;
            engine::step(2ms);
        }
        return std::nullopt;
    }
};

// A bound account enters by itself after half a second on its own server, a quick start without a bound server after
// a tenth; any offered update, a server under maintenance or another kind of result waits for the start button.
TEST_F(LoginEntry, TheGameIsEnteredByItselfOnlyWhenTheAccountAndServerAllowIt) {
    struct Case {
        const char* what;
        std::string boundServer;
        LoginKind kind;
        UpdateState update;
        ServerState state;
        std::optional<Millis> entry;
    };
    const Case cases[] = {
        {"bound here", "1", LoginKind::login, UpdateState::current, ServerState::good, 500ms},
        {"bound to a merged server", "2", LoginKind::login, UpdateState::current, ServerState::good, 500ms},
        {"bound elsewhere", "3", LoginKind::quickStart, UpdateState::current, ServerState::good, std::nullopt},
        {"quick start", "", LoginKind::quickStart, UpdateState::current, ServerState::good, 100ms},
        {"plain login", "", LoginKind::login, UpdateState::current, ServerState::good, std::nullopt},
        {"registration", "", LoginKind::registration, UpdateState::current, ServerState::good, std::nullopt},
        {"update offered", "1", LoginKind::login, UpdateState::offered, ServerState::good, std::nullopt},
        {"update required", "", LoginKind::quickStart, UpdateState::required, ServerState::good, std::nullopt},
        {"maintenance", "1", LoginKind::login, UpdateState::current, ServerState::maintenance, std::nullopt},
        {"test server", "", LoginKind::quickStart, UpdateState::current, ServerState::test, 100ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseServer(c.state, "9", c.boundServer);
        const auto took = timeToEnter({.uid = "7", .stateIndex = c.kind, .isUpdate = c.update});
        ASSERT_EQ(took.has_value(), c.entry.has_value());
        if (c.entry) {
            EXPECT_NEAR(double(took->count()), double(c.entry->count()), 20);
        }
        engine::shutDown();
    }
}

// The start button tracks an account without a role, then refuses a server under maintenance and a server that is
// not the account's own; else the game is entered a tenth of a second later.
TEST_F(LoginEntry, TheStartButtonRefusesOrEntersTheGame) {
    struct Case {
        const char* what;
        std::string role;
        std::string boundServer;
        ServerState state;
        std::vector<std::string> tracks;  ///< as the screen appears, then as start is pressed
        const char* prompt;
    };
    const Case cases[] = {
        {"no role", "", "", ServerState::good, {"2000", "2001"}, nullptr},
        {"no role, maintenance", "", "", ServerState::maintenance, {"2000", "2001"}, "服务器维护中"},
        {"maintenance", "9", "1", ServerState::maintenance, {}, "服务器维护中"},
        {"bound elsewhere", "9", "3", ServerState::good, {}, "该区服没有角色"},
        {"a role on a full server", "9", "", ServerState::full, {}, nullptr},
    };
    buildSettings().BUILDVER = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseServer(c.state, c.role, c.boundServer);
        loginScenes::login.go({.uid = "7", .stateIndex = LoginKind::registration, .isUpdate = UpdateState::current});
        for (int frame = 0; frame < 500; ++frame) engine::step(2ms);
        ASSERT_EQ(scenes::currentName(), loginScenes::login.name);
        const Point start{HALF_W, SCREEN_H - 126};
        input::postTouch(TouchPhase::began, start);
        input::postTouch(TouchPhase::ended, start);
        std::optional<Millis> entered;
        std::vector<std::string> prompts;
        for (Millis passed{}; passed < 2s && !entered; passed += 2ms) {
            engine::step(2ms);
            if (scenes::currentName() == loginScenes::loading.name) entered = passed;
            for (const auto& item : inspect::visibleItems()) {
                if (item.name.starts_with("服务器") || item.name.starts_with("该区服")) prompts.push_back(item.name);
            }
        }
        prompts.erase(std::ranges::unique(prompts).begin(), prompts.end());
        std::vector<std::string> tracks;
        for (const auto& post : posts) {
            const auto at = post.request.body.find("trackId=");
            if (at != std::string::npos) tracks.push_back(post.request.body.substr(at + 8, 4));
        }
        std::ranges::sort(tracks);
        const auto [first, last] = std::ranges::unique(tracks);
        tracks.erase(first, last);
        EXPECT_EQ(tracks, c.tracks);
        if (c.prompt) {
            EXPECT_EQ(prompts, std::vector<std::string>{c.prompt});
            EXPECT_FALSE(entered);
        } else {
            EXPECT_TRUE(prompts.empty());
            ASSERT_TRUE(entered);
            EXPECT_NEAR(double(entered->count()), 100, 20);
        }
        posts.clear();
        engine::shutDown();
    }
}

}  // namespace

namespace {

/// The loading scene's progress bar, once the scene is up.
const gameUiMod::ProgressBarObject* loadingBar() {
    std::vector<Object> groups{scenes::current()};
    while (!groups.empty()) {
        const Object object = groups.back();
        groups.pop_back();
        if (const auto bar = object.as<gameUiMod::ProgressBarObject>()) return bar.get();
        if (const auto group = object.as<display::GroupObject>())
            std::ranges::copy(group->children(), std::back_inserter(groups));
    }
    return nullptr;
}

// The bar starts at a tenth, moves a thirty-second further for each of the 29 pictures loaded 10 ms apart, stops at
// 29 / 32 while the login data is awaited, and is full once it is in. A later entry skips the pictures.
TEST_F(LoginEntry, TheLoadingBarCountsThePicturesThenTheLoginData) {
    const auto shipped = runtime::ui;
    runtime::ui.hasLoadingImg = false;
    runtime::ui.hasLoadPlayerData = false;
    loginScenes::loading.go();
    engine::step(2ms);
    ASSERT_EQ(scenes::currentName(), loginScenes::loading.name);
    const auto* bar = loadingBar();
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->barScale(), 0.1);
    double last = 0.1;
    std::vector<double> steps;
    for (int frame = 0; frame < 500; ++frame) {
        engine::step(2ms);
        if (bar->barScale() != last) steps.push_back(last = bar->barScale());
    }
    ASSERT_EQ(steps.size(), 29U);
    for (int number = 1; number <= 29; ++number) EXPECT_DOUBLE_EQ(steps[number - 1], number / 32.0) << number;
    EXPECT_TRUE(runtime::ui.hasLoadingImg);
    runtime::ui.hasLoadPlayerData = true;
    for (int frame = 0; frame < 60; ++frame) engine::step(2ms);
    EXPECT_DOUBLE_EQ(bar->barScale(), 1);

    engine::shutDown();
    runtime::ui.hasLoadPlayerData = false;
    loginScenes::loading.go();
    for (int frame = 0; frame < 5; ++frame) engine::step(2ms);
    ASSERT_EQ(scenes::currentName(), loginScenes::loading.name);
    bar = loadingBar();
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->barScale(), 29 / 32.0);
    runtime::ui = shipped;
}

}  // namespace

namespace {

// The list's cells show each server's name in size 22 (plus the text offset) with its state word hidden.
TEST_F(LoginEntry, TheServerListsCellsShowNamesWithoutStateWords) {
    loginScenes::serverList.show(SelectServerParams{});
    for (int frame = 0; frame < 500; ++frame) engine::step(2ms);
    for (const auto* name : {"一区", "三区"}) {
        const auto items = inspect::visibleItems();
        const auto text = std::ranges::find(items, std::string(name), &inspect::Item::name);
        ASSERT_NE(text, items.end()) << name;
        EXPECT_EQ(text->object.as<display::TextObject>()->fontSize(), 22 + addTxtSize) << name;
    }
    for (const auto& item : inspect::visibleItems()) EXPECT_NE(item.name, "(良好)");
    scenes::hideOverlay();
}

}  // namespace
