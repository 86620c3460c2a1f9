#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <system_error>

#include "base/files.h"
#include "standin/save.h"
#include "tools/drive/journey.h"

namespace {

constexpr const char* usage = R"(Usage: drive [--list-faults] FILE
Plays a journey (see docs/testing.md); FILE may be "-" for the standard input.
  --list-faults  print faults and go on, instead of failing on the first
)";

constexpr const char* takeUpFlag = "--take-up";

// The client's state is global, so a new run is a new process image.
[[noreturn]] void restart(drive::Journey& journey) {
    const auto path = journey.rig.folder() + "/journey.json";
    standin::writeSave(path, journey.putDown());
    std::fflush(nullptr);
    closefrom(STDERR_FILENO + 1);
    execl("/proc/self/exe", "drive", takeUpFlag, path.c_str(), nullptr);
    throw std::system_error(errno, std::generic_category(), "cannot restart");
}

Value readJourney(const std::string& path, bool listsFaults) {
    const auto text = path == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : files::read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return {{"name", path}, {"text", *text}, {"listsFaults", listsFaults}};
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool listsFaults = std::erase(arguments, "--list-faults") > 0;
    const bool takesUp = std::erase(arguments, takeUpFlag) > 0;
    if (arguments.size() != 1 || arguments[0].starts_with("--")) {
        fmt::print(stderr, "{}", usage);
        return 2;
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    drive::Journey journey(takesUp ? standin::readSave(arguments[0]) : readJourney(arguments[0], listsFaults));
    const auto outcome = journey.play();
    if (outcome == drive::Journey::Outcome::wantsRestart) restart(journey);
    return outcome == drive::Journey::Outcome::passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return 2;
}
