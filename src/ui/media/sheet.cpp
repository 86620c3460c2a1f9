/*
 * Turns the frame table of a packed picture into frames ready to draw. The constructor fills a map
 * from frame name to geometry, and `named` keeps each sheet for the rest of the run. The lookups
 * that hand out frames go through `held`, which puts the texture into a copy, so the stored frames
 * never keep the picture in memory.
 */
#include "ui/media/sheet.h"

#include <charconv>

#include "base/fault.h"
#include "base/record.h"
#include "core/updater/loaderMod.h"

namespace {

struct FrameRecord {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // Only a frame whose transparent margins were trimmed has these.
    double sourceX = 0;
    double sourceY = 0;
    std::optional<double> sourceWidth;
    std::optional<double> sourceHeight;
    /// Only a frame with clear corners has this.
    std::optional<std::array<double, 4>> clear;
    /// Only a frame with rows that are opaque from edge to edge has this.
    std::optional<std::array<double, 2>> solid;
};
RECORD(FrameRecord, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, clear, solid)

}  // namespace

Sheet::Sheet(std::string_view name) : name_(name), picture_("assets/pack/" + name_ + ".png") {
    const auto table = loaderMod::load("assets.pack." + name_);
    // Leaves `frames_` empty, so later lookups simply find nothing.
    if (!table || !display::Texture::find(picture_, display::Texture::Use::sheet)) return;
    const Value& records = (*table)["sheet"]["frames"];
    for (const auto& [frameName, position] : (*table)["frameIndex"].fields()) {
        // Positions in the table count from 1 but `records` from 0: position 3 reads record 2.
        const auto entry = record::read<FrameRecord>(records.at(position.asInt() - 1));
        frames_[frameName] = {
            .rect = {entry.x, entry.y, entry.x + entry.width, entry.y + entry.height},
            .size = {entry.sourceWidth.value_or(entry.width), entry.sourceHeight.value_or(entry.height)},
            .offset = {entry.sourceX, entry.sourceY},
            .clearCorners = entry.clear.value_or(std::array<double, 4>{}),
            .solidRows = entry.solid.value_or(std::array<double, 2>{}),
            .name = frameName,
        };
    }
}

const Sheet& Sheet::named(std::string_view name) {
    // Map nodes do not move, so references already handed out stay valid as sheets are added. A
    // sheet that failed to load is kept too and not tried again.
    static std::map<std::string, Sheet, std::less<>> sheets;
    auto found = sheets.find(name);
    if (found == sheets.end()) found = sheets.emplace(name, Sheet(name)).first;
    return found->second;
}

display::Frame Sheet::held(const display::Frame& frame) const {
    display::Frame copy = frame;
    copy.texture = display::Texture::find(picture_, display::Texture::Use::sheet);
    return copy;
}

std::optional<display::Frame> Sheet::findFrame(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? std::nullopt : std::optional(held(found->second));
}

display::Frame Sheet::frame(std::string_view name) const {
    if (auto found = findFrame(name)) return std::move(*found);
    fault::record(fmt::format("the sheet {} has no frame {}", name_, name));
    return {.name = std::string(name)};
}

std::map<int, display::Frame> Sheet::getFrames(std::string_view pattern) const {
    std::map<int, display::Frame> numbered;
    for (const auto& [name, frame] : frames_) {
        const auto digits = name.find_first_of("0123456789");
        if (digits == std::string::npos || name.find(pattern) == std::string::npos) continue;
        int number = 0;
        // Reading stops at the first character that is not a digit, so "ach_12_3" counts as 12.
        // When two names give the same number, the later one in name order replaces the earlier.
        std::from_chars(name.data() + digits, name.data() + name.size(), number);
        numbered[number] = held(frame);
    }
    return numbered;
}
