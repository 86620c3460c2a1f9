#include <string_view>

#include "game/common/model/show.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/popups.h"

namespace {

using MessageAnswers = CommonScreenTest;

void askFromHere() {
    show::question({.content = "确定要离开吗"});
}

// The question that a model asks through the shared hook is told apart by the function that asked it, not by the
// hook's answer that draws it.
TEST_F(MessageAnswers, AQuestionKnowsTheFunctionThatAskedIt) {
    askFromHere();
    const auto shown = CommonScreenTest::shown("确定要离开吗");
    ASSERT_FALSE(shown.empty());
    const gameUiMod::ConfirmDialogObject* confirm = nullptr;
    for (Object object = shown.front(); object && !confirm; object = object->parent()) {
        confirm = dynamic_cast<const gameUiMod::ConfirmDialogObject*>(object.get());
    }
    ASSERT_TRUE(confirm);
    EXPECT_NE(std::string_view(confirm->openedAt().function_name()).find("askFromHere("), std::string_view::npos)
        << confirm->openedAt().function_name();
}

}  // namespace
