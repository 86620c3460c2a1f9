#include "game/login/sceneNames.h"
#include "platform/engine.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/labels.h"

namespace {

class LoginScreens : public RequestTest {
protected:
    static void wait(Millis span) {
        for (Millis passed{}; passed < span; passed += 2ms) engine::step(2ms);
    }

    static std::vector<Object> shownTexts(std::string_view text) {
        std::vector<Object> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == text) found.push_back(item.object);
        }
        return found;
    }
};

TEST_F(LoginScreens, TheServerBeingEnteredIsAPlainLine) {
    loginScenes::loading.go();
    wait(1s);
    const auto lead = shownTexts("正在进入");
    ASSERT_EQ(lead.size(), 1U);
    EXPECT_FALSE(lead.front().as<uiMod::StrokeTextObject>());
}

}  // namespace
