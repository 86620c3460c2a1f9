#include <GLES2/gl2.h>

#include <ctime>
#include <fstream>

#include "platform/engine.h"
#include "platform/render/batch.h"
#include "tools/bench/bench.h"

namespace {

Millis inDriver{};

Millis readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double statusMegabytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) return std::stod(line.substr(label.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell " + label);
}

}  // namespace

// A software driver transforms and bins within these calls, which is rasterising too.
extern "C" {
void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void __real_glClear(GLbitfield mask);

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    inDriver += bench::workOf([&] { __real_glDrawElements(mode, count, type, indices); });
}

void __wrap_glClear(GLbitfield mask) {
    inDriver += bench::workOf([&] { __real_glClear(mask); });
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

Millis workOf(const std::function<void()>& action) {
    const Millis start = readClock(CLOCK_THREAD_CPUTIME_ID);
    action();
    return readClock(CLOCK_THREAD_CPUTIME_ID) - start;
}

Millis processorTime() {
    return readClock(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

Frames measure(int count, const std::function<void(int)>& step) {
    engine::draw();
    glFinish();
    Frames frames;
    const std::size_t drawsBefore = render::drawCount();
    for (int frame = 0; frame < count; ++frame) {
        inDriver = {};
        const auto submit = [&] {
            step(frame);
            engine::draw();
        };
        frames.total.values.push_back(timeOf([&] {
            const Millis submitted = workOf(submit);
            frames.work.values.push_back(submitted - inDriver);
            frames.driver.values.push_back(inDriver);
            glFinish();
        }));
    }
    frames.draws = static_cast<double>(render::drawCount() - drawsBefore) / std::max(count, 1);
    return frames;
}

void reportFrames(const std::string& what, const Frames& frames, Millis workLimit, double floorsLimit) {
    report(what + ": before rasterising", frames.work.percentile(0.99).count(), workLimit.count(), "ms");
    report(what + ": whole frame", frames.total.percentile(0.99) / floorTime(), floorsLimit, "x floor");
    fmt::print(
        "| {}: medians | {:.2f} ms before rasterising, {:.2f} ms in the driver ({:.2f} at the 99th percentile), "
        "{:.2f} ms in all, floor {:.2f} ms; {:.1f} draws | |\n",
        what, frames.work.percentile(0.5).count(), frames.driver.percentile(0.5).count(),
        frames.driver.percentile(0.99).count(), frames.total.percentile(0.5).count(), floorTime().count(),
        frames.draws);
}

}  // namespace bench
