#pragma once

#include <string_view>
#include <vector>

#include "platform/text.h"
#include "tests/support/displayTree.h"
#include "tests/ui/media/stageTest.h"

/// A stage for the versus panel, with lookups of what it draws.
class VersusTest : public StageTest {
protected:
    /// The pictures whose frame name ends like this.
    std::vector<Image> pictures(std::string_view name) const {
        std::vector<Image> found;
        for (const Image& image : objectsUnder<display::ImageObject>(view)) {
            if (image->frame().name.ends_with(name)) found.push_back(image);
        }
        return found;
    }

    Shared<display::TextObject> text(std::string_view shown) const {
        for (const auto& object : objectsUnder<display::TextObject>(view)) {
            if (object->text() == shown) return object;
        }
        return {};
    }
};
