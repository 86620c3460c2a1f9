/*
 * Runs a case's frames one by one and splits each into the step, the drawing, the driver's share
 * and the wait for the picture to finish, then reports percentiles of them. The wrapped GL calls
 * add to the counters at the top, which measure() clears before each frame and copies into the
 * frame's detail after it. The counters are plain globals without locks, so the wrapped calls have
 * to come from one thread at a time.
 */
#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>

#include <dlfcn.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/render/batch.h"
#include "tools/bench/bench.h"

namespace {

Millis inDriver{};
std::size_t quadsSent = 0;
std::size_t uploads = 0;
std::size_t uploadedTexels = 0;
Millis uploading{};

Millis readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double statusMegabytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kB after the label and stod() skips the blanks before the number:
        // 204800 kB becomes 200.
        if (line.starts_with(label)) return std::stod(line.substr(label.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell " + label);
}

/// With `BENCH_FRAMES` set to a folder, a table of the case's frames goes there, a line for each.
void writeDetails(const std::string& what, const bench::Frames& frames) {
    const char* folder = std::getenv("BENCH_FRAMES");
    if (!folder || frames.details.empty()) return;
    std::string name = what;
    // A slash left in the name would point to another folder. "a, b" becomes "a__b".
    std::ranges::replace_if(
        name, [](char letter) { return letter == ' ' || letter == ',' || letter == '/'; }, '_');
    std::ofstream table(std::string(folder) + "/" + name + ".tsv");
    table << "frame\tstep\tdrawing\tdriver\tfinish\ttotal\tdraws\tquads\tmade\tuploads\ttexels\tuploading\tprocessor\n";
    int number = 0;
    for (const auto& frame : frames.details) {
        table << fmt::format("{}\t{:.4f}\t{:.4f}\t{:.4f}\t{:.4f}\t{:.4f}\t{}\t{}\t{}\t{}\t{}\t{:.4f}\t{:.4f}\n",
                             number++, frame.step.count(), frame.drawing.count(), frame.driver.count(),
                             frame.finish.count(), frame.total.count(), frame.draws, frame.quads, frame.objectsMade,
                             frame.uploads, frame.uploadedTexels, frame.uploading.count(), frame.processor.count());
    }
}

}  // namespace

// A software driver transforms and bins within these calls, which is rasterising too.
extern "C" {
void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void __real_glClear(GLbitfield mask);

void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    // Two triangles of three indices make a quad, so 600 indices count as 100.
    quadsSent += static_cast<std::size_t>(count) / 6;
    inDriver += bench::workOf([&] { __real_glDrawElements(mode, count, type, indices); });
}

void __wrap_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const void* pixels) {
    ++uploads;
    uploadedTexels += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Looked up once, at the first call. RTLD_NEXT searches the objects loaded after this one, so
    // the call goes on to the GL library.
    static const auto real = reinterpret_cast<decltype(&__wrap_glTexImage2D)>(dlsym(RTLD_NEXT, "glTexImage2D"));
    // Uploads are timed by the wall clock and kept out of inDriver, so their processor time stays
    // within the step or the drawing.
    uploading +=
        bench::timeOf([&] { real(target, level, internalFormat, width, height, border, format, type, pixels); });
}

void __wrap_glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                            GLenum type, const void* pixels) {
    ++uploads;
    uploadedTexels += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    static const auto real = reinterpret_cast<decltype(&__wrap_glTexSubImage2D)>(dlsym(RTLD_NEXT, "glTexSubImage2D"));
    uploading += bench::timeOf([&] { real(target, level, x, y, width, height, format, type, pixels); });
}

void __wrap_glClear(GLbitfield mask) {
    inDriver += bench::workOf([&] { __real_glClear(mask); });
}
}

namespace bench {

Millis Samples::percentile(double share) const {
    auto sorted = values;
    std::ranges::sort(sorted);
    // The index is rounded down: of 300 samples, a share of 0.99 gives 296.01 and so the fourth
    // slowest, and a share of 1 gives the slowest. There must be at least one sample.
    return sorted.at(static_cast<std::size_t>(share * (sorted.size() - 1)));
}

Millis timeOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - start;
}

// Counts the calling thread's processor time alone; sleep and the work of other threads do not
// show, though timeOf() would include the wait for them.
Millis workOf(const std::function<void()>& action) {
    const Millis start = readClock(CLOCK_THREAD_CPUTIME_ID);
    action();
    return readClock(CLOCK_THREAD_CPUTIME_ID) - start;
}

// Counts all threads of the process. A forked case starts from zero, so the work of the cases
// before it is not included.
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
    // Drawing left over from before is done and finished here, so the first frame does not pay for
    // it.
    engine::draw();
    glFinish();
    Frames frames;
    const std::size_t drawsBefore = render::drawCount();
    for (int frame = 0; frame < count; ++frame) {
        inDriver = {};
        FrameDetail detail;
        const std::size_t drawsAtStart = render::drawCount();
        const std::size_t madeAtStart = inspect::objectsMade();
        quadsSent = uploads = uploadedTexels = 0;
        uploading = {};
        // The clocks are nested: the processor time spans the whole frame, and the total spans the
        // step, the drawing and the finish.
        detail.processor = workOf([&] {
            detail.total = timeOf([&] {
                detail.step = workOf([&] { step(frame); });
                const Millis drawn = workOf(engine::draw);
                detail.driver = inDriver;
                // The driver's share is taken out of the drawing: 5 ms drawn with 3 ms in the
                // driver leaves 2 ms.
                detail.drawing = drawn - inDriver;
                detail.finish = timeOf(glFinish);
            });
        });
        detail.draws = render::drawCount() - drawsAtStart;
        detail.quads = quadsSent;
        detail.objectsMade = inspect::objectsMade() - madeAtStart;
        detail.uploads = uploads;
        detail.uploadedTexels = uploadedTexels;
        detail.uploading = uploading;
        frames.work.values.push_back(detail.step + detail.drawing);
        frames.driver.values.push_back(detail.driver);
        frames.total.values.push_back(detail.total);
        frames.details.push_back(detail);
    }
    // A count of 0 divides by 1 and gives 0 draws.
    frames.draws = static_cast<double>(render::drawCount() - drawsBefore) / std::max(count, 1);
    return frames;
}

void reportFrames(const std::string& what, const Frames& frames, Millis workLimit, double floorsLimit) {
    writeDetails(what, frames);
    report(what + ": before rasterising", frames.work.percentile(0.99).count(), workLimit.count(), "ms");
    // The frame is judged in multiples of floorTime(): 24 ms against a floor of 10 ms is 2.4 and
    // meets a limit of 3.
    report(what + ": whole frame", frames.total.percentile(0.99) / floorTime(), floorsLimit, "x floor");
    fmt::print(
        "| {}: medians | {:.2f} ms before rasterising, {:.2f} ms in the driver ({:.2f} at the 99th percentile), "
        "{:.2f} ms in all, floor {:.2f} ms; {:.1f} draws | |\n",
        what, frames.work.percentile(0.5).count(), frames.driver.percentile(0.5).count(),
        frames.driver.percentile(0.99).count(), frames.total.percentile(0.5).count(), floorTime().count(),
        frames.draws);
}

}  // namespace bench
