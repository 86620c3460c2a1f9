#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace native {

struct Paragraph {
    std::string text;
    bool isHeading = false;

    bool operator==(const Paragraph&) const = default;
};

/// What a reader sees of a web page, without its markup, scripts and styles. A page with no tags is read line by line.
std::vector<Paragraph> pageText(std::string_view page);

}  // namespace native
