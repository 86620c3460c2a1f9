/*
 * Turns the command line into a state value, builds a Journey from it and plays it to an exit
 * status: 0 when it passed, 1 when it did not, 2 for bad arguments or an exception. When play asks
 * for a restart, the journey's state is written to a file in the rig's folder and the process
 * replaces itself; main then reads that file instead of a journey's text.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <system_error>

#include "base/files.h"
#include "standin/save.h"
#include "tools/drive/journey.h"

namespace {

constexpr const char* usage = R"(Usage: drive [--list-faults] [--rounds N] FILE
Plays a journey (see docs/testing.md); FILE may be "-" for the standard input.
  --list-faults  print faults and go on, instead of failing on the first
  --rounds N     play every repeated block N times, whatever its line says
)";

constexpr const char* takeUpFlag = "--take-up";

// The client's state is global, so a new run is a new process image.
[[noreturn]] void restart(drive::Journey& journey) {
    const auto path = journey.rig.folder() + "/journey.json";
    standin::writeSave(path, journey.putDown());
    // Replacing the image discards unwritten stdio buffers and keeps open descriptors, so both are
    // dealt with first.
    std::fflush(nullptr);
    closefrom(STDERR_FILENO + 1);
    execl("/proc/self/exe", "drive", takeUpFlag, path.c_str(), nullptr);
    throw std::system_error(errno, std::generic_category(), "cannot restart");
}

Value readJourney(const std::string& path, bool listsFaults) {
    // Standard input yields a text even when empty, so only a failed file read reaches the throw.
    const auto text = path == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : files::read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return {{"name", path}, {"text", *text}, {"listsFaults", listsFaults}};
}

/// Takes `--rounds N` out of the arguments; 0 when it is not there, -1 when it is ill-formed.
int takeRounds(std::vector<std::string>& arguments) {
    const auto flag = std::ranges::find(arguments, "--rounds");
    if (flag == arguments.end()) return 0;
    if (std::next(flag) == arguments.end()) return -1;
    // Text that is no number reads as 0, so "--rounds x" and "--rounds 0" both give -1, and main
    // prints the usage.
    const int rounds = std::atoi(std::next(flag)->c_str());
    arguments.erase(flag, std::next(flag, 2));
    return rounds > 0 ? rounds : -1;
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool listsFaults = std::erase(arguments, "--list-faults") > 0;
    const bool takesUp = std::erase(arguments, takeUpFlag) > 0;
    const int rounds = takeRounds(arguments);
    if (arguments.size() != 1 || arguments[0].starts_with("--") || rounds < 0) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Value state = takesUp ? standin::readSave(arguments[0]) : readJourney(arguments[0], listsFaults);
    if (rounds > 0) state["rounds"] = rounds;
    drive::Journey journey(state);
    const auto outcome = journey.play();
    // This does not return: the new image keeps the process id, so the caller gets its exit
    // status.
    if (outcome == drive::Journey::Outcome::wantsRestart) restart(journey);
    return outcome == drive::Journey::Outcome::passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return 2;
}
