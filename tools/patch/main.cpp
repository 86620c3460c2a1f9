/*
 * Reads a source folder, a target folder and two optional levels from the command line and hands
 * them to packFolder; a standard exception ends the run with a message and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/patch/packer.h"

int main(int argc, char** argv) try {
    std::string source;
    std::string target;
    patch::Levels levels;

    CLI::App cli("Packs scripts, table overlays and pictures into a patch list for the update server.");
    cli.add_option("source", source, "The changed files, laid out as in the resources")->required();
    cli.add_option("target", target, "The folder to serve as patcher/BUILD_VERSION/")->required();
    cli.add_option("--level", levels.version, "The patch level of the list (default: 0.1 above the build's)");
    cli.add_option("--min-level", levels.minVersion, "The lowest installed level that may take it");
    // Returns from main on a bad argument or --help, so packing starts only with both folders
    // given.
    CLI11_PARSE(cli, argc, argv);

    patch::packFolder(source, target, levels);
} catch (const std::exception& error) {
    fmt::print(stderr, "pack-patch: {}\n", error.what());
    return 1;
}
