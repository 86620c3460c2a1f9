/*
 * Runs the server on the main thread in short polls and writes the state to a file when it has
 * changed. Without a client command it serves until SIGINT or SIGTERM; with one it starts the
 * client as a child process, serves until that ends and returns its status. The signal handler
 * only sets a flag, which the loops read between polls.
 */
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <system_error>

#include "base/fault.h"
#include "base/files.h"
#include "base/random.h"
#include "base/time.h"
#include "standin/save.h"
#include "standin/server.h"

namespace {

constexpr auto pollPatience = 20ms;

struct Options {
    std::string save = "none";
    std::string stateFile;
    std::string patchFolder;
    std::vector<std::string> client;
};

volatile std::sig_atomic_t isInterrupted = 0;

standin::Seconds realTime() {
    return std::time(nullptr);
}

pid_t spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers lead into the strings of command, which as a parameter by value lives until the
    // call returns. The list must end with a null pointer.
    for (auto& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
    }
    return child;
}

// Serves until the client ends, and returns its exit status.
int serveClient(standin::Server& server, std::vector<std::string> command) {
    command.insert(command.end(), {"--services", server.game().address, "--simulate-channel"});
    const pid_t client = spawn(std::move(command));
    int status = 0;
    while (waitpid(client, &status, WNOHANG) == 0) {
        // Clearing the flag passes each interruption on once. Serving continues afterwards, so the
        // client can still reach the server while it shuts down.
        if (std::exchange(isInterrupted, 0)) kill(client, SIGTERM);
        server.poll(pollPatience);
    }
    // A client ended by a signal is reported as shells do it: SIGTERM, number 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int serve(const Options& options) {
    // An existing state file takes precedence over the save named on the command line.
    const bool continues = files::exists(options.stateFile);
    standin::Server server(
        continues ? standin::readSave(options.stateFile) : standin::namedSave(options.save, realTime()), realTime);
    server.game().services["PatchFolder"] = options.patchFolder;

    Value written;
    server.onChange = [&] {
        Value save = server.game().toSave();
        if (options.stateFile.empty() || save == written) return;
        standin::writeSave(options.stateFile, save);
        // Remembered only after the write, so that if writeSave throws, the state does not count
        // as stored.
        written = std::move(save);
    };

    if (!options.client.empty()) return serveClient(server, options.client);
    fmt::print("Start the client with: jianghu --services {} --simulate-channel\n", server.game().address);
    // Output to a pipe is buffered, and without the flush the line could stay unseen for as long
    // as the loop runs.
    std::fflush(stdout);
    while (!isInterrupted) server.poll(pollPatience);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App cli("Plays the game's servers for one player, on free loopback ports.");
    cli.add_option("--save", options.save, "The save of tests/saves to start from (default: no player yet)");
    cli.add_option("--state", options.stateFile, "Keep the state in this file; if it exists, continue from it");
    cli.add_option("--patches", options.patchFolder, "Offer the patch list that pack-patch wrote to this folder");
    cli.add_option("client", options.client, "After --: a client to run against it; both end together");
    CLI11_PARSE(cli, argc, argv);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isInterrupted = 1; });
    fault::setListener([](const std::string& message) { fmt::print(stderr, "standin: {}\n", message); });
    rng::seed(realTime());
    return serve(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "standin: {}\n", error.what());
    return EXIT_FAILURE;
}
