#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/texture.h"

/// A packed picture, assets/pack/NAME.png, and the table of its frames, assets/pack/NAME.lua. The table is kept, but
/// not the picture: each frame handed out holds it, so that the engine can free it while nothing shows it.
class Sheet {
public:
    /// Read on first use and kept. A sheet that cannot be read has no frames.
    static const Sheet& named(std::string_view name);

    /// Nothing when the sheet has no such frame.
    std::optional<display::Frame> findFrame(std::string_view name) const;
    /// A missing frame is a fault, and gives one that draws nothing.
    display::Frame frame(std::string_view name) const;
    /// The frames whose names contain `pattern`, by the first number in their names.
    std::map<int, display::Frame> getFrames(std::string_view pattern) const;

private:
    explicit Sheet(std::string_view name);

    /// With its picture.
    display::Frame held(const display::Frame& frame) const;

    std::string name_;
    std::string picture_;
    /// Without their picture.
    std::map<std::string, display::Frame, std::less<>> frames_;
};
