// Synthesises the sounds of a catalogue. Each is cached under a digest of its score and of this tool's sources, so
// that a sound is played once on a machine, however many checkouts there are.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "base/digest.h"
#include "base/files.h"
#include "effect.h"
#include "mp3.h"
#include "music.h"

namespace sound {
namespace {

// Filled once before the threads start and only read by them, so it needs no lock.
struct Workshop {
    std::string output;
    std::string cache;
    std::string toolVersion;
};

std::string cacheFolder() {
    // An empty variable counts as unset; without it the folder lies under the home folder, or
    // under the current one if there is no home either.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return fmt::format("{}/jianghu/sound", cache);
    }
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.cache/jianghu/sound", home ? home : ".");
}

std::string versionOf(const std::string& sources) {
    std::string text;
    // Only contents enter the digest, in the order of the listing, and a file that cannot be read
    // counts as empty. Any edit to a source therefore gives every sound a new place in the cache.
    for (const std::string& name : files::listTree(sources)) text += files::read(sources + '/' + name).value_or("");
    return digest::sha256(text);
}

std::string record(const Score& score) {
    // A tempo in the head is what marks a score as music; all others are effects.
    if (score.head.options.contains("bpm")) return encodeMp3(performMusic(score), Channels::Stereo);
    return encodeMp3(performEffect(score), Channels::Mono);
}

void produce(const Score& score, const Workshop& workshop) {
    // The score's source holds its words without comments or extra spaces, so tidying a catalogue
    // does not make its sounds be played again.
    const std::string cached = workshop.cache + '/' + digest::sha256(workshop.toolVersion + score.source) + ".mp3";
    auto bytes = files::read(cached);
    if (!bytes) {
        bytes = record(score);
        files::write(cached, *bytes);  // a cache that cannot be written only costs time
    }
    const std::string path = workshop.output + '/' + score.file();
    // An output that already has these bytes is left untouched. Unlike the cache, a failed write
    // here is an error.
    if (files::read(path) != bytes && !files::write(path, *bytes)) throw std::runtime_error("cannot write " + path);
}

bool produceAll(const std::vector<Score>& scores, const Workshop& workshop) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, and a worker that finishes early
        // simply takes the next.
        for (std::size_t index = next++; index < scores.size(); index = next++) {
            // Caught for each score, so that one bad score does not hold up the rest; an exception
            // that left the thread would end the whole program.
            try {
                produce(scores[index], workshop);
            } catch (const std::exception& error) {
                fmt::print(stderr, "sound: {}: {}\n", scores[index].file(), error.what());
                succeeded = false;
            }
        }
    };
    // hardware_concurrency may return 0 when it cannot tell, and then one worker must still run.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    // The workers hold references to the counter and the flag above, so all must end before this
    // function returns.
    for (std::thread& worker : workers) worker.join();
    return succeeded;
}

}  // namespace
}  // namespace sound

// Exits with 2 for wrong usage, 1 if any sound failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: sound CATALOGUE OUTPUT_FOLDER TOOL_SOURCE_FOLDER\n");
        return 2;
    }
    try {
        const sound::Workshop workshop{argv[2], sound::cacheFolder(), sound::versionOf(argv[3])};
        return sound::produceAll(sound::readCatalogue(argv[1]), workshop) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sound: {}\n", error.what());
        return 1;
    }
}
