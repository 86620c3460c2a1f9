#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace drive {

/// A target by the scene or overlay it is on and its centre.
using Tap = std::pair<std::string, std::pair<double, double>>;
/// Where each target led when it was last tapped.
using Doors = std::map<Tap, std::string>;

// Where the steps were spent, for judging long runs: with DRIVE_MONKEY_TALLY naming a file, each run of the client
// adds a line to it: its steps, those signed in, how it ended, and "place=steps" for every scene or overlay
// and the dialogs above them.
// A long run of many starts reads the file back, so that each start goes where the earlier ones went least.
class Tally {
public:
    Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally();

    /// Whether there is a file: then the earlier runs count too.
    bool isKept() const { return path_ != nullptr; }

    /// The steps in each place over the earlier lines of the file.
    std::map<std::string, int> earlierSteps() const;

    /// Where the targets led in the earlier runs: a line of the doors file beside the tally is a place, a target's
    /// centre and the place it led to.
    Doors earlierDoors();
    void keepDoors(const Doors& doors) const;

    void end(std::string_view reason) { ending_ = reason; }
    void count();

private:
    std::string doorsPath() const { return std::string(path_) + ".doors"; }
    Doors readDoors() const;

    const char* path_;
    int steps_ = 0;
    int stepsSignedIn_ = 0;
    std::string_view ending_ = "failed";
    std::map<std::string, int> places_;
    /// The doors as the file had them when the run began.
    Doors startingDoors_;
};

/// However a run ends, what it learnt of the doors is kept.
class DoorKeeper {
public:
    DoorKeeper(const Tally& tally, const Doors& doors) : tally_(tally), doors_(doors) {}
    DoorKeeper(const DoorKeeper&) = delete;
    DoorKeeper& operator=(const DoorKeeper&) = delete;
    ~DoorKeeper() { tally_.keepDoors(doors_); }

private:
    const Tally& tally_;
    const Doors& doors_;
};

}  // namespace drive
