/*
 * Runs the update step behind a plain status line and calls the opener's listener when it is over.
 * The step reports through three callbacks: one changes the status text, one asks the player
 * whether to try again, and one ends the scene's work. A problem leaves two ways on, since the
 * prompt's buttons either quit the program or retry.
 */
#include "game/login/sceneNames.h"

#include "core/globals.h"
#include "core/updater/updateStep.h"
#include "game/common/loginBackground.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"

namespace {

constexpr Color textColor = Color::rgb(235, 216, 200);

/// The first scene of every start. It uses only the engine and its own pictures, because all else may yet be patched.
class UpdateScene : public scenes::SceneWith<UpdateSceneParams> {
public:
    void create() override {
        createLoginBackground(this);
        display::newRect(this, SCREEN_CENTER, {SCREEN_W, 80}, Color::black(0.6));
        status_ = display::newText({.parent = this,
                                    .text = "数据加载中...",
                                    .x = HALF_W,
                                    .y = HALF_H,
                                    .size = 20 + addTxtSize,
                                    .color = textColor});
    }

    void didShow() override {
        // Started from a timer, so that didShow returns before the update begins.
        timer::after(this, 10ms, [this] { startUpdate(); });
    }

private:
    void startUpdate() {
        const auto prompt = [this](const std::string& problem, const std::string& advice, std::function<void()> retry) {
            showPrompt({problem, advice}, std::move(retry));
        };
        updateStep::start({
            .setStatus = [status = status_](const std::string& text) { status->setText(text); },
            .prompt = owned(this, prompt),
            .onFinished = owned(this, [this] { params.listener(); }),
        });
    }

    void showPrompt(const std::vector<std::string>& lines, std::function<void()> retry) {
        const auto prompt = display::newGroup(this);
        // Covers the whole screen and swallows input, so nothing beneath can be tapped while the
        // question is open.
        display::newRect(prompt, SCREEN_CENTER, SCREEN_SIZE, Color::black(0.7))->swallowInput();
        display::newImage(prompt, "updater/assets/prompt_bg_box.png", SCREEN_CENTER);
        const auto figure = display::newImage(prompt, "updater/assets/npc_0.png", {SCREEN_W - 130, HALF_H + 60});
        figure->anchorY = 1;
        figure->setScale(1.2);

        double lineY = HALF_H - 45;
        for (const auto& line : lines) {
            display::newText({.parent = prompt,
                              .text = line,
                              .x = 90,
                              .y = lineY,
                              .size = 22 + addTxtSize,
                              .color = textColor,
                              .isBold = true,
                              .anchorX = 0});
            lineY += 35;
        }

        addButton(prompt, "btn_cancel", HALF_W - 120, engine::quit);
        // The handler removes the group it captured, not whichever prompt is newest, so a further
        // prompt opened during the retry stays on the screen.
        addButton(prompt, "btn_ok", HALF_W + 120, [prompt, retry = std::move(retry)] {
            retry();
            prompt->removeSelf();
        });
    }

    // Expects a bare picture name and derives both files from it: btn_ok gives btn_ok.png and
    // btn_ok_over.png in the updater's own folder. A new button needs both.
    static void addButton(const Group& prompt, const std::string& picture, double centerX,
                          std::function<void()> action) {
        widget::newButton({.parent = prompt,
                           .x = centerX,
                           .y = HALF_H + 120,
                           .defaultFile = "updater/assets/" + picture + ".png",
                           .overFile = "updater/assets/" + picture + "_over.png",
                           .onRelease = std::move(action)});
    }

    Text status_;
};

const scenes::Entry<UpdateScene> entry{loginScenes::update};

}  // namespace
