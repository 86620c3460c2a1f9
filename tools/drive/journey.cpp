/*
 * Plays a script line by line and keeps the index of the next line, so that a run can stop between
 * lines, be written to a Value and go on in another process. play moves the index on, lets loop
 * handle the block words, hands other lines to runCommand and then checks for recorded faults. A
 * command asks for a new process through restart, which sets a flag that play reads once the line
 * is done. putDown and the constructor must agree on the keys they write and read.
 */
#include "tools/drive/journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sstream>
#include <stdexcept>

#include "base/fault.h"
#include "base/files.h"
#include "platform/clock.h"
#include "platform/folders.h"

namespace drive {

Journey::Journey(const Value& state)
    : rig(state["folder"].asText()),
      monkeySteps(state["monkeySteps"].asInt()),
      state_(state),
      next_(state["next"].asInt()) {
    rig.recordTweens();
    for (const auto& loop : state["loops"].items()) {
        loops_.push_back({.first = static_cast<std::size_t>(loop["first"].asInt()),
                          .rounds = loop["rounds"].asInt(),
                          .round = loop["round"].asInt()});
    }
    std::istringstream text(state["text"].asText());
    for (std::string line; std::getline(text, line);) lines_.push_back(line);
    // Only a journey that was put down has a save; for a new one, neither server nor client is
    // started here.
    if (!state.has("save")) return;

    Launch launch;
    record::merge(launch, state["launch"]);
    rig.traffic().plans() = state["plans"];
    rig.startServer(state["save"], launch);
    if (monkeySteps > 0) {
        // The monkey may have signed out or forgotten the account, and cannot type its way back in.
        files::remove(folders::document("accountFile.json"));
        rig.rememberAccount();
    }
    rig.startClient();
}

Journey::Outcome Journey::play() {
    while (next_ < lines_.size()) {
        // The index moves on before the line is played. While a command runs, next_ is therefore
        // the line's number from 1 and lines_[next_ - 1] its text.
        Line line(lines_[next_++]);
        if (line.atEnd()) continue;
        try {
            if (loop(line)) continue;
            runCommand(*this, line);
            // Leftover words fail the line, though its command has already run by then.
            if (!line.atEnd()) throw std::runtime_error("unexpected " + line.word());
            checkFaults();
        } catch (const std::exception& error) {
            report(error.what());
            return Outcome::failed;
        }
        if (wantsRestart_) return Outcome::wantsRestart;
    }
    return Outcome::passed;
}

Value Journey::putDown() {
    rig.stopClient();
    Launch launch = rig.launch();
    launch.date = standin::dateText(deviceClock::now() + 1);

    // Starting from the old state carries over the keys that are not rewritten below, such as
    // name, text, listsFaults and rounds.
    Value state = state_;
    state["folder"] = rig.folder();
    state["next"] = next_;
    state["monkeySteps"] = monkeySteps;
    state["loops"] = Value::list();
    for (const auto& loop : loops_) {
        state["loops"].push({{"first", static_cast<int>(loop.first)}, {"rounds", loop.rounds}, {"round", loop.round}});
    }
    state["launch"] = record::write(launch);
    state["plans"] = rig.traffic().plans();
    state["save"] = rig.server().game().toSave();
    return state;
}

// `drive --rounds N` gives every block N rounds, so that a short test and a long run share their lines.
bool Journey::loop(Line& line) {
    if (line.accept("repeat")) {
        const int written = static_cast<int>(line.number());
        // The written number is read even when `rounds` replaces it, because it has to be consumed
        // before the check for the line's end.
        const int rounds = state_.has("rounds") ? state_["rounds"].asInt() : written;
        if (rounds < 1) throw std::runtime_error("a block is played at least once");
        if (!line.atEnd()) throw std::runtime_error("unexpected " + line.word());
        loops_.push_back({.first = next_, .rounds = rounds});
        return true;
    }
    if (!line.accept("end")) return false;
    if (loops_.empty()) throw std::runtime_error("an end without its repeat");
    if (!line.atEnd()) throw std::runtime_error("unexpected " + line.word());
    Loop& innermost = loops_.back();
    // With `repeat 3`, round starts at 1; the first two ends raise it to 2 and 3 and jump back,
    // and the third closes the block.
    if (innermost.round < innermost.rounds) {
        ++innermost.round;
        next_ = innermost.first;
    } else {
        loops_.pop_back();
    }
    return true;
}

void Journey::restart(bool repeatLine) {
    if (!rig.isStarted()) throw std::runtime_error("nothing was started");
    checkFaults();
    wantsRestart_ = true;
    // Stepping back makes the saved position point at this line again, so the next run begins with
    // it.
    if (repeatLine) --next_;
}

void Journey::checkFaults() {
    const auto faults = fault::take();
    if (faults.empty()) return;
    if (!state_["listsFaults"].asBool()) {
        throw std::runtime_error(
            fmt::format("fault: {}", fmt::join(std::set(faults.begin(), faults.end()), "\nfault: ")));
    }
    // The journey goes on here. Each distinct fault is printed once per process, since
    // listedFaults_ is not put down with the rest.
    for (const auto& fault : faults) {
        if (listedFaults_.insert(fault).second) fmt::print("{}:{}: fault: {}\n", state_["name"].asText(), next_, fault);
    }
}

void Journey::report(const std::string& reason) const {
    fmt::print("{}:{}: FAILED: {}\n{}\n", state_["name"].asText(), next_, lines_[next_ - 1], reason);
    const auto faults = fault::take();
    for (const auto& fault : std::set(faults.begin(), faults.end())) fmt::print("fault: {}\n", fault);
    const bool concernsImage = lines_[next_ - 1].find(" image ") != std::string::npos;
    if (rig.isStarted()) fmt::print("{}", describeScreen(concernsImage));
}

}  // namespace drive
