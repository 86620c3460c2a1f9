#pragma once

#include "platform/display.h"
#include "ui/media/imageRef.h"

/// Pictures from the packed sheets, or their downloaded replacements. The packs "terrain" and "wm_building" are
/// searched through all their sheets; pass 1 as their index.
namespace imageMod {

/// A missing frame is a fault, and gives an image that draws nothing; in the two searched packs it gives no image.
Image create(const Group& parent, std::string_view pack, int index, std::string_view name, Point position = {});
Image create(const Group& parent, const ImageRef& image, Point position = {});

/// For callers with a fallback: a missing frame gives no image, and is no fault.
Image tryCreate(const Group& parent, const ImageRef& image, Point position = {});
bool exists(const ImageRef& image);

/// For `setFrame`, masks, measuring and cutting. A missing frame is a fault, and gives one that draws nothing.
display::Frame frame(const ImageRef& image);

}  // namespace imageMod
