#pragma once

#include <string>

/// Names a frame of a packed sheet: `{"box", 2, "text_bg_1"}`.
struct ImageRef {
    std::string pack;
    /// The sheet of the pack, counted from 1.
    int index = 1;
    std::string name;

    /// Whether it names anything.
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const ImageRef&) const = default;
};
