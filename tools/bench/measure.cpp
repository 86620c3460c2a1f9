#include <GLES2/gl2.h>

#include "platform/engine.h"
#include "tools/bench/bench.h"

namespace {

Millis inDriver{};

}  // namespace

// A software driver transforms and bins within these calls, which is rasterising too.
extern "C" {
void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void __real_glClear(GLbitfield mask);

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    inDriver += bench::timeOf([&] { __real_glDrawElements(mode, count, type, indices); });
}

void __wrap_glClear(GLbitfield mask) {
    inDriver += bench::timeOf([&] { __real_glClear(mask); });
}
}

namespace bench {

Millis Samples::percentile(double share) const {
    auto sorted = values;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(share * (sorted.size() - 1)));
}

Millis timeOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - start;
}

Frames measure(int count, const std::function<void(int)>& step) {
    engine::draw();
    glFinish();
    Frames frames;
    for (int frame = 0; frame < count; ++frame) {
        inDriver = {};
        const Millis submitted = timeOf([&] {
            step(frame);
            engine::draw();
        });
        frames.work.values.push_back(submitted - inDriver);
        frames.total.values.push_back(submitted + timeOf(glFinish));
    }
    return frames;
}

void reportFrames(const std::string& what, const Frames& frames, Millis workLimit, double floorsLimit) {
    report(what + ": before rasterising", frames.work.percentile(0.99).count(), workLimit.count(), "ms");
    report(what + ": whole frame", frames.total.percentile(0.99) / floorTime(), floorsLimit, "x floor");
}

}  // namespace bench
