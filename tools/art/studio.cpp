/*
 * Turns the catalogue into installed files in two parallel passes: pictures are painted into the
 * cache first, then each sheet is packed from the cached files of its frames. Cache names carry a
 * digest of the input and a version, so work whose file already exists is skipped. If a pass
 * reports errors, the build returns them before the install step, which copies from the cache on
 * the calling thread.
 */
#include "studio.h"

#include "compose.h"
#include "files.h"
#include "sheet.h"
#include "text.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace art {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same SVG or the same frames would now give different bytes.
constexpr int cacheVersion = 1;
/// The same for the packing of sheets.
constexpr int sheetVersion = 3;

/// From a path in the resource folder to the name of its content in the cache.
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const fs::path& path) {
    Manifest manifest;
    if (fs::exists(path)) {
        for (const auto& line : split(readFile(path), '\n')) {
            // Lines without exactly one tab are skipped, such as the empty piece that split
            // returns after the last newline.
            if (const auto fields = split(line, '\t'); fields.size() == 2) {
                manifest[fields[0]] = fields[1];
            }
        }
    }
    return manifest;
}

/// Copies what changed since the last run, and removes what is no longer catalogued.
void install(const Manifest& wanted, const fs::path& cache, const fs::path& resources) {
    const fs::path manifestPath = resources / ".pictures";
    Manifest stale = readManifest(manifestPath);
    // The listing is absent while files change, so a run that stops halfway makes the next one
    // copy everything again.
    fs::remove(manifestPath);
    std::string listing;
    for (const auto& [path, content] : wanted) {
        // A path that was not listed gets an empty entry here, which differs from its content name
        // and so forces the copy.
        if (stale[path] != content || !fs::exists(resources / path)) {
            writeFile(resources / path, readFile(cache / content));
        }
        // What is left after the loop was listed last time but is not wanted now.
        stale.erase(path);
        listing += fmt::format("{}\t{}\n", path, content);
    }
    for (const auto& entry : stale) {
        fs::remove(resources / entry.first);
    }
    writeFile(manifestPath, listing);
}

}  // namespace

std::vector<std::string> runParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::mutex errorLock;
    std::set<std::string> errors;
    const auto work = [&] {
        // The shared counter gives each index to one worker, so a job may write to its own element
        // of a vector without a lock.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorLock);
                errors.insert(error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1U, std::thread::hardware_concurrency())) {
        workers.emplace_back(work);
    }
    // Destroying a jthread joins it, so from here on no worker touches the errors and they are
    // read without the lock.
    workers.clear();
    return {errors.begin(), errors.end()};
}

std::string Studio::paintFile(const Picture& picture, const std::string& extension) const {
    try {
        const Drawing drawing = compose(picture);
        // The name depends on the SVG, so composing runs on every call; a cached file saves only
        // the rasterising and encoding.
        std::string file = fmt::format("{}-{}{}", digest(drawing.svg), cacheVersion, extension);
        if (!fs::exists(cache_ / file)) {
            const Bitmap bitmap = rasterise(drawing.svg, drawing.width, drawing.height);
            writeFile(cache_ / file, extension == ".jpg" ? encodeJpeg(bitmap) : encodePng(bitmap));
        }
        return file;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", picture.origin, error.what()));
    }
}

std::string Studio::packFiles(const std::vector<std::pair<std::string, std::string>>& frames) const {
    std::string recipe;
    for (const auto& [name, file] : frames) {
        // The file name holds the picture's digest, so a repainted frame changes the recipe and
        // gives the sheet a new stem.
        recipe += fmt::format("{}\t{}\n", name, file);
    }
    std::string stem = fmt::format("sheet-{}-{}", digest(recipe), sheetVersion);
    if (!fs::exists(cache_ / (stem + ".png")) || !fs::exists(cache_ / (stem + ".lua"))) {
        std::map<std::string, Bitmap> bitmaps;
        for (const auto& [name, file] : frames) {
            bitmaps[name] = decodePng(readFile(cache_ / file));
        }
        const PackedSheet sheet = packSheet(bitmaps);
        writeFile(cache_ / (stem + ".png"), encodePng(sheet.image));
        writeFile(cache_ / (stem + ".lua"), sheet.frameTable);
    }
    return stem;
}

Bitmap Studio::paint(const Picture& picture) const {
    return decodePng(readFile(cache_ / paintFile(picture, ".png")));
}

std::vector<std::string> Studio::build(const Catalogue& catalogue, const fs::path& resources) const {
    const auto& pictures = catalogue.pictures;
    std::vector<std::string> files(pictures.size());
    auto errors = runParallel(pictures.size(), [&](std::size_t index) {
        const Picture& picture = pictures[index];
        // Frames of a sheet become PNG whatever their name, because packFiles decodes them as PNG.
        files[index] = paintFile(picture, picture.sheet.empty() && picture.name.ends_with(".jpg") ? ".jpg" : ".png");
    });
    if (!errors.empty()) {
        return errors;
    }

    Manifest manifest;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> framesOfSheet;
    for (const auto& sheet : catalogue.sheets) {
        // With an entry for every catalogued sheet, one without pictures is packed too, and `at`
        // below throws for a sheet that is not catalogued.
        framesOfSheet[sheet] = {};
    }
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (pictures[index].sheet.empty()) {
            manifest[pictures[index].name] = files[index];
        } else {
            framesOfSheet.at(pictures[index].sheet).emplace_back(pictures[index].name, files[index]);
        }
    }

    std::mutex manifestLock;
    errors = runParallel(catalogue.sheets.size(), [&](std::size_t index) {
        const std::string& sheet = catalogue.sheets[index];
        const std::string stem = packFiles(framesOfSheet.at(sheet));
        // Taken only after packing, so that sheets are packed in parallel and just the map
        // insertions wait.
        const std::scoped_lock lock(manifestLock);
        for (const char* extension : {".png", ".lua"}) {
            manifest["assets/pack/" + sheet + extension] = stem + extension;
        }
    });
    if (errors.empty()) {
        install(manifest, cache_, resources);
    }
    return errors;
}

}  // namespace art
