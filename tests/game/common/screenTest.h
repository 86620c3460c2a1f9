#pragma once

#include <algorithm>

#include "core/globals.h"
#include "platform/inspect.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"

/// A model test that also looks at the screen and touches it.
class CommonScreenTest : public ModelTest {
protected:
    static void wait(Millis span) {
        for (Millis passed{}; passed < span; passed += 2ms) engine::step(2ms);
    }

    /// The shown texts and pictures whose name ends like this.
    static std::vector<Object> shown(std::string_view ending) {
        std::vector<Object> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(ending)) found.push_back(item.object);
        }
        return found;
    }

    static bool isShown(std::string_view ending) { return !shown(ending).empty(); }

    static void touch(Point from, Point to) {
        input::postTouch(TouchPhase::began, from);
        if (to != from) input::postTouch(TouchPhase::moved, to);
        input::postTouch(TouchPhase::ended, to);
        wait(2ms);
    }

    static void tap(Point point = {HALF_W, SCREEN_H - 20}) { touch(point, point); }

    std::function<void()> counter() {
        return [this] { ++calls; };
    }

    int calls = 0;
};

/// A figure drawn against what the player holds: how much is held, the text then shown and its palette colour.
struct HeldFigure {
    std::int64_t held;
    const char* line;
    int colour;
};

/// For each figure: `hold` sets what is held, the shared group is cleared, `open` shows the screen afresh, and the
/// figure's text must stand in its colour.
inline void expectHeldColours(std::initializer_list<HeldFigure> figures, const std::function<void(std::int64_t)>& hold,
                              const std::function<void()>& open) {
    for (const auto& [held, line, colour] : figures) {
        SCOPED_TRACE(line);
        hold(held);
        globalGroup()->removeChildren();
        open();
        for (int frame = 0; frame < 5; ++frame) engine::step(2ms);
        const auto items = inspect::visibleItems();
        const auto text = std::ranges::find(items, std::string(line), &inspect::Item::name);
        ASSERT_NE(text, items.end());
        EXPECT_EQ(text->object->fill, uiMod::getNewColorParams(colour));
    }
}
