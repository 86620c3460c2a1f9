#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/census.h"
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
    /// What `counts steady` and `memory within` found when their line first ran, by the line's number. They are
    /// kept for one run of the client.
    std::map<std::size_t, Census> censusMarks;

    /// The number of the line being played, from 1.
    std::size_t lineNumber() const { return next_; }
    /// Of the innermost `repeat`, from 1; 0 outside one.
    int round() const { return loops_.empty() ? 0 : loops_.back().round; }

    /// Ends this run after the current line, or before playing that line again.
    void restart(bool repeatLine = false);
    /// Fails the line if faults were recorded.
    void checkFaults();

private:
    void report(const std::string& reason) const;
    /// Handles `repeat N` and `end`; answers whether the line was one of them.
    bool loop(Line& line);

    Value state_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    bool wantsRestart_ = false;
    std::set<std::string> listedFaults_;
    struct Loop {
        /// The line after `repeat`.
        std::size_t first = 0;
        int rounds = 0;
        int round = 1;
    };
    /// The open `repeat` blocks, innermost last.
    std::vector<Loop> loops_;
};

/// Runs the command that the line starts with; throws when it fails.
void runCommand(Journey& journey, Line& line);

}  // namespace drive
