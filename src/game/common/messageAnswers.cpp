// The passing messages, refusals and questions that models ask for, as the shared widgets show them.
#include "core/hooks.h"
#include "game/common/model/show.h"
#include "platform/scene.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace {

// Binds the hooks of `show` to the widgets, so a model that calls them needs no widget header.
const hookWiring::Answer answer{[] {
    show::message = [](std::string text) { gameUiMod::showMsgPopup(text); };
    show::messageAt = [](std::string text, double y) { gameUiMod::showMsgPopup({.text = std::move(text), .posy = y}); };
    show::refusal = [](std::string text) { uiMod::prompt(std::move(text)); };
    show::question = [](show::Question question) {
        // The scene is looked up when the question is asked, not when the hook is bound, so the
        // dialog joins whichever scene is current then. `question` arrives by value, which lets
        // its texts and listener be moved out.
        gameUiMod::showConfirmDialog({.parent = question.inScene ? scenes::current() : Group(),
                                      .title = std::move(question.title),
                                      .content = std::move(question.content),
                                      .haveCancel = question.haveCancel,
                                      .haveClose = question.haveClose,
                                      .okListener = std::move(question.okListener),
                                      .openedAt = question.askedAt});
    };
}};

}  // namespace
