/*
 * Reads the command line into `app::Options`, opens the window, starts the app and runs its frames
 * until the engine's loop ends. Parsing comes before the window, so a wrong option or a call for
 * help ends the program without opening one.
 */
#include <CLI/CLI.hpp>

#include "app/app.h"
#include "platform/engine.h"

namespace {

// CLI11 keeps references to the fields and fills them during the parse, so `options` must outlive
// it. A field whose option is not given keeps its default, which `app::start` takes as no
// override.
void describeOptions(CLI::App& command, app::Options& options) {
    const auto addAddress = [&command](const char* name, std::string& address, const char* description) {
        command.add_option(name, address, description)->type_name("URL")->group("Servers");
    };
    addAddress("--services", options.services,
               "One address for all services, under /update/, /account, /pay and so on");
    addAddress("--update-server", options.updateServer, "Where the folder patcher/ is served, ending in a slash");
    addAddress("--account-server", options.accountServer, "The account service, which also names the game servers");
    addAddress("--payment-server", options.paymentServer, "The payment service");
    addAddress("--track-server", options.trackServer, "The tracking beacon's address, ending in a slash");
    addAddress("--activation-server", options.activationServer, "Where the first start is reported");
    addAddress("--table-server", options.tableServer, "Where --download-tables asks");

    command.add_option("--documents", options.documents, "The folder of the player's own files")->type_name("FOLDER");
    // The value must match one of these names exactly, case included: "android" is refused.
    command.add_option("--platform", options.platformName, "The operating system to behave as")
        ->check(CLI::IsMember({"Android", "iPhone OS", "Win", "Mac OS X"}));
    command.add_option("--retail", options.retailId, "The store or channel to behave as")->type_name("ID");
    command.add_flag("--dev", options.isDevelopment, "A development build: plain traffic, a log, canned replies");
    command.add_flag("--simulator", options.isSimulator, "Behave as the desktop simulator: no server notice");
    command.add_flag("--simulate-channel", options.simulatesChannel,
                     "Let channel logins and payments succeed, with no SDK and no money");
    command.add_flag("--download-tables", options.downloadsTables,
                     "With --dev and --simulator, download the design tables instead of playing");
    // Being optional, the field tells a seed of 0 from no seed at all; without one the clock is
    // used.
    command.add_option("--seed", options.seed, "Seeds the cosmetic random generator");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command{"Jianghu, a martial-arts strategy game. The defaults are in config/buildSettings.lua."};
    app::Options options;
    describeOptions(command, options);
    // On a parse error or a call for help this macro returns from `main` with CLI11's exit code.
    CLI11_PARSE(command, argc, argv);

    if (!engine::openWindow("江湖")) return 1;
    // Only opens the first scene; the frames run in `engine::run`, which holds control until the
    // game ends.
    app::start(options);
    engine::run();
    engine::shutDown();
}
