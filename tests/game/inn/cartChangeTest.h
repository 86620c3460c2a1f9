#pragma once

#include <algorithm>
#include <vector>

#include "game/inn/screens/escortDialogs.h"
#include "platform/inspect.h"
#include "tests/game/common/screenTest.h"

/// Screens of the cart change dialog.
class CartChangeTest : public CommonScreenTest {
protected:
    /// Opens the cart change dialog and taps the information button of its first level, which opens that level's
    /// rewards bubble.
    static void openFirstLevelsRewards() {
        escortDialogs::openChangeCar();
        wait(500ms);
        std::vector<inspect::Item> infos;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == "btn_info") infos.push_back(item);
        }
        ASSERT_EQ(infos.size(), 4U);
        std::ranges::sort(infos, {}, [](const inspect::Item& item) { return item.bounds.yMin; });
        const auto centre = infos[0].bounds.center();
        touch(centre, centre);
        wait(500ms);
    }
};
