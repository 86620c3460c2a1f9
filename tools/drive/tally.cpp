#include "tools/drive/tally.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/runtime/runtime.h"
#include "tools/drive/places.h"

namespace drive {

Tally::Tally() : path_(std::getenv("DRIVE_MONKEY_TALLY")) {}

Tally::~Tally() {
    if (!path_ || steps_ == 0) return;
    // One write, so that a run cut short leaves no half line for the next to run on from.
    std::ostringstream line;
    line << steps_ << ' ' << stepsSignedIn_ << ' ' << ending_;
    for (const auto& [place, steps] : places_) line << ' ' << place << '=' << steps;
    line << '\n';
    std::ofstream(path_, std::ios::app) << line.str() << std::flush;
}

std::map<std::string, int> Tally::earlierSteps() const {
    std::map<std::string, int> steps;
    if (!path_) return steps;
    std::ifstream file(path_);
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string field;
        for (int skipped = 0; skipped < 3 && fields >> field; ++skipped) {
        }
        while (fields >> field) {
            const auto equals = field.rfind('=');
            if (equals == std::string::npos) continue;
            steps[field.substr(0, equals)] += std::atoi(field.c_str() + equals + 1);
        }
    }
    return steps;
}

Doors Tally::readDoors() const {
    Doors doors;
    if (!path_) return doors;
    std::ifstream file(doorsPath());
    std::string from;
    std::string to;
    double x = 0;
    double y = 0;
    while (file >> from >> x >> y >> to) doors[{from, {x, y}}] = to;
    return doors;
}

Doors Tally::earlierDoors() {
    startingDoors_ = readDoors();
    return startingDoors_;
}

// Runs beside this one may share the file: what they learnt meanwhile stays, but for the doors that this run found
// elsewhere. The file is replaced whole, so that none of them reads a half one.
void Tally::keepDoors(const Doors& doors) const {
    if (!path_) return;
    auto kept = readDoors();
    for (const auto& [tap, to] : doors) {
        if (const auto known = startingDoors_.find(tap); known == startingDoors_.end() || known->second != to) {
            kept[tap] = to;
        }
    }
    const auto written = fmt::format("{}.{}", doorsPath(), ::getpid());
    {
        std::ofstream file(written);
        for (const auto& [tap, to] : kept) {
            file << tap.first << ' ' << tap.second.first << ' ' << tap.second.second << ' ' << to << '\n';
        }
    }
    std::error_code error;
    std::filesystem::rename(written, doorsPath(), error);
}

void Tally::count() {
    if (!path_) return;
    ++steps_;
    if (runtime::alreadyLogin) ++stepsSignedIn_;
    ++places_[currentPlace()];
}

}  // namespace drive
