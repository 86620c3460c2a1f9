/*
 * Runs the command line: it reads the options into a Request, then lists painters, searches
 * glyphs, paints a contact sheet or builds the catalogue's pictures. The two listings return
 * early, before the catalogue is read. Problems are collected as text and printed to stderr, and
 * the exit code is 1 if there were errors, or duplicates under strict.
 */
#include "contact.h"
#include "files.h"
#include "glyphs.h"
#include "painter.h"
#include "studio.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <regex>

namespace {

namespace fs = std::filesystem;

fs::path userCache() {
    // An empty variable counts as unset; without HOME the cache lands under the working directory.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return fs::path(cache) / "jianghu";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache/jianghu";
}

// The initial values are the defaults, since the parser writes into a field when its option is
// given.
struct Request {
    fs::path catalogue = "art";
    fs::path resources = "build/resources";
    fs::path cache = userCache();
    std::string contact;
    std::string only;
    std::string glyphWord;
    int largest = 240;
    int everyFrame = 1;
    bool painters = false;
    bool strict = false;
};

std::vector<std::string> writeContactSheet(const Request& request, const art::Catalogue& catalogue) {
    const std::regex wanted(request.only);
    // Pointers into the caller's catalogue, which stays unchanged while they are used.
    std::vector<const art::Picture*> pictures;
    for (const auto& picture : catalogue.pictures) {
        // With everyFrame at 3 this takes frames 0, 3, 6 and so on; it must not be zero here,
        // which the option's check ensures.
        if ((picture.feature == request.contact || request.contact == "all") &&
            picture.frame % request.everyFrame == 0 && std::regex_search(picture.name, wanted)) {
            pictures.push_back(&picture);
        }
    }
    if (pictures.empty()) {
        return {"no picture matches"};
    }
    const art::Studio studio(request.cache / "art");
    // Sized beforehand so that each parallel task writes its own slot, with no lock and no
    // reallocation.
    std::vector<art::Proof> proofs(pictures.size());
    auto errors = art::runParallel(pictures.size(), [&](std::size_t index) {
        proofs[index] = {fs::path(pictures[index]->name).stem(), studio.paint(*pictures[index])};
    });
    if (errors.empty()) {
        // Beside the resources folder: with build/resources the sheet goes to build/shots.
        const auto path = request.resources.parent_path() / "shots" / ("art-" + request.contact + ".png");
        art::writeFile(path, art::encodePng(art::contactSheet(proofs, request.largest)));
        fmt::print("{}\n", path.string());
    }
    return errors;
}

int run(const Request& request) {
    if (request.painters) {
        fmt::print("{}", art::describePainters());
        return 0;
    }
    // Must precede the glyph search below, which reads the loaded outlines, and any painting.
    art::glyphs::load(request.cache / "glyphs/node_modules/@iconify-json/game-icons/icons.json");
    if (!request.glyphWord.empty()) {
        fmt::print("{}\n", fmt::join(art::glyphs::search(request.glyphWord), " "));
        return 0;
    }
    const art::Catalogue catalogue = art::readCatalogue(request.catalogue);
    for (const auto& duplicate : catalogue.duplicates) {
        fmt::print(stderr, "{}: {}\n", request.strict ? "error" : "warning", duplicate);
    }
    auto errors = catalogue.errors;
    // Errors in the catalogue stop the painting. Duplicates do not, even under strict, where they
    // turn the result into a failure afterwards.
    if (errors.empty()) {
        errors = request.contact.empty() ? art::Studio(request.cache / "art").build(catalogue, request.resources)
                                         : writeContactSheet(request, catalogue);
    }
    for (const auto& error : errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return errors.empty() && (catalogue.duplicates.empty() || !request.strict) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App app("Paints the pictures that the catalogue lists. See docs/art.md.");
    app.add_option("--catalogue", request.catalogue, "The folder of .art files");
    app.add_option("--resources", request.resources, "The folder to write into");
    app.add_option("--cache", request.cache, "The folder of the glyphs and of what has been painted");
    app.add_flag("--strict", request.strict, "Fail on a name that is catalogued twice");
    app.add_flag("--painters", request.painters, "List the painters, their options and the colours");
    app.add_option("--glyphs", request.glyphWord, "List the glyphs whose names hold this word");
    app.add_option("--contact", request.contact, "Write a labelled sheet of a feature's pictures, or of \"all\"");
    app.add_option("--only", request.only, "With --contact: the names to show, as a regular expression");
    app.add_option("--largest", request.largest, "With --contact: shrink larger pictures")->check(CLI::PositiveNumber);
    app.add_option("--every", request.everyFrame, "With --contact: show every n-th frame")->check(CLI::PositiveNumber);
    // Returns from main itself on a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);
    // Also catches a malformed --only expression, for which std::regex throws.
    try {
        return run(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
