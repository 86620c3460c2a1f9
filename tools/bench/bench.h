#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/time.h"

namespace bench {

/// What one frame did, piece by piece.
struct FrameDetail {
    /// This thread's processor time: the step, the drawing without the driver, and the driver.
    Millis step{}, drawing{}, driver{};
    /// Wall time waiting for the rasteriser, and the whole frame.
    Millis finish{}, total{};
    std::size_t draws = 0, quads = 0;
    /// Display objects made, and texture uploads with their texels.
    std::size_t objectsMade = 0, uploads = 0, uploadedTexels = 0;
    /// Wall time inside the uploads, which wait for the rasteriser when a texture that it reads is written.
    Millis uploading{};
    /// This thread's processor time over the whole frame, which takes in the rasterising when it is done on this
    /// thread (`LP_NUM_THREADS=0`).
    Millis processor{};
};

/// One duration for each frame.
struct Samples {
    std::vector<Millis> values;
    Millis percentile(double share) const;
};

struct Frames {
    /// Stepping and batching: everything before rasterising, in this thread's processor time.
    Samples work;
    /// Until the picture is finished.
    Samples total;
    /// The driver's share of the same thread: transforming and binning within the draw calls.
    Samples driver;
    /// Draw calls, on average.
    double draws = 0;
    std::vector<FrameDetail> details;
};

/// Draws `count` frames. `step` moves the world on by one frame, and is given the frame's number.
Frames measure(int count, const std::function<void(int)>& step);

/// How long `action` takes.
Millis timeOf(const std::function<void()>& action);

/// The processor time that `action` takes on this thread, which other programs disturb less.
Millis workOf(const std::function<void()>& action);

/// Of this process so far, all threads together.
Millis processorTime();
double residentMegabytes();
double peakMegabytes();

/// One full-screen picture and 500 sprites straight through GL: what this machine's rasteriser costs.
Millis floorTime();

/// Prints a row of the table. A figure above its limit makes `bench` exit with 1.
void report(const std::string& what, double figure, double limit, const std::string& unit);

/// The usual two rows, at the 99th percentile: the work, and the whole frame against the floor.
void reportFrames(const std::string& what, const Frames& frames, Millis workLimit, double floorsLimit);

/// Registers a measurement. Each runs in a process of its own, so it may start a `drive::Rig`.
struct Case {
    Case(std::string name, void (*run)());
};

}  // namespace bench
