/*
 * Builds on-screen texts that are described anew each frame: `createMonitor` places the text and
 * sets its timer, and each monitor supplies only the wording.
 */
#include "app/dev/monitors.h"

#include <fmt/format.h>
#include <malloc.h>

#include "platform/textureMemory.h"
#include "platform/timer.h"

namespace common {
namespace {

constexpr double kilobyte = 1024;

Text createMonitor(double top, std::function<std::string(Millis elapsed)> describe) {
    const auto text = display::newText({.x = 10, .y = top, .anchorX = 0, .anchorY = 0});
    text->outlineWidth = 1.5;
    timer::everyFrame(text,
                      [text, describe = std::move(describe)](Millis elapsed) { text->setText(describe(elapsed)); });
    return text;
}

}  // namespace

Text createMemMonitor() {
    return createMonitor(40, [](Millis) {
        // One division turns the allocated heap bytes into kilobytes, two turn the texture bytes
        // into megabytes.
        return fmt::format("MemUsage: {:.0f}\nTexMem:   {:.1f}   mb", mallinfo2().uordblks / kilobyte,
                           display::textureBytes() / kilobyte / kilobyte);
    });
}

Text createFPSMonitor() {
    return createMonitor(10, [](Millis elapsed) {
        // Judged from this single frame: 16 ms shows 62. A frame of no length shows 0 instead of
        // dividing by it.
        return fmt::format("FPS:   {}", elapsed > 0ms ? static_cast<int>(1s / elapsed) : 0);
    });
}

}  // namespace common
