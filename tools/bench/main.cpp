/*
 * Runs each registered case whose name holds the argument in a forked child and prints the results
 * as a table. A child that misses a limit, meets a fault or dies makes the whole run exit with 1.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "base/fault.h"
#include "tools/bench/bench.h"

namespace bench {
namespace {

bool fallsShort = false;

std::map<std::string, void (*)()>& cases() {
    // A local static is made at first use, so cases in other files can register before main(),
    // whatever order their globals are built in.
    static std::map<std::string, void (*)()> all;
    return all;
}

bool runInOwnProcess(const std::string& name, void (*run)()) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(stdout);
    if (fork() == 0) {
        fault::guard(name, run);
        const auto faults = fault::take();
        for (const auto& message : faults) fmt::print(stderr, "fault: {}\n", message);
        // _exit() does not flush the stream, so the child's rows would be lost.
        std::fflush(stdout);
        _exit(fallsShort || !faults.empty());
    }
    int status = 0;
    wait(&status);
    return status == 0;
}

}  // namespace

Case::Case(std::string name, void (*run)()) {
    cases()[std::move(name)] = run;
}

void report(const std::string& what, double figure, double limit, const std::string& unit) {
    fallsShort |= figure > limit;
    fmt::print("| {} | {:.2f} {} | {:g}{} |\n", what, figure, unit, limit, figure > limit ? " (missed)" : "");
}

}  // namespace bench

/// Usage: bench [PIECE], which runs the cases whose names hold PIECE. Only a release build gives true figures.
int main(int argc, char** argv) {
    fmt::print("| what | measured | limit |\n|---|---|---|\n");
    bool isMet = true;
    for (const auto& [name, run] : bench::cases()) {
        // The &= runs the case even after an earlier miss, where && would skip it.
        if (argc < 2 || name.find(argv[1]) != std::string::npos) isMet &= bench::runInOwnProcess(name, run);
    }
    return isMet ? 0 : 1;
}
