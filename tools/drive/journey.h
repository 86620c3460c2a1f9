#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/drive/line.h"
#include "tools/drive/rig.h"

namespace drive {

/// Plays the lines of a journey. A restart needs a new process, so a journey can be put down and taken up again.
class Journey {
public:
    enum class Outcome { passed, failed, wantsRestart };

    /// `state` is {name, text, listsFaults} for a new journey, or what `putDown` gave.
    explicit Journey(const Value& state);

    Outcome play();
    /// Ends the client's run and returns all that the next run needs.
    Value putDown();

    Rig rig;
    /// The changes that `set` and `patch` make before there is a stand-in: pairs of path and value.
    Value earlyChanges;
    /// The steps that the current `monkey` line has taken in earlier runs.
    int monkeySteps = 0;

    /// Ends this run after the current line, or before playing that line again.
    void restart(bool repeatLine = false);
    /// Fails the line if faults were recorded.
    void checkFaults();

private:
    void report(const std::string& reason) const;

    Value state_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    bool wantsRestart_ = false;
    std::set<std::string> listedFaults_;
};

/// Runs the command that the line starts with; throws when it fails.
void runCommand(Journey& journey, Line& line);

}  // namespace drive
