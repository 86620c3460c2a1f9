#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

/// A painter's name followed by its options, as written.
using Layer = std::vector<std::string>;

/// A picture made of equal cells that hold the frames of one animation, row by row.
struct Grid {
    int columns = 1;
    int rows = 1;
    int frames = 1;
};

struct Picture {
    std::string sheet;  ///< Empty for a loose file.
    std::string name;   ///< The frame's name, or the file's path under the resource folder.
    int width = 0;      ///< 0: as wide as its lettering needs.
    int height = 0;
    Grid grid;
    int frame = 0;  ///< Its place in its animation, from 0.
    int frames = 1;
    std::uint64_t seed = 0;  ///< Shared by the frames of an animation.
    std::vector<Layer> layers;
    std::string feature;
    std::string origin;  ///< "file:line"
};

struct Catalogue {
    std::vector<std::string> sheets;
    std::vector<Picture> pictures;
    std::vector<std::string> duplicates;  ///< Messages; the first picture of each name is kept.
    std::vector<std::string> errors;
};

struct CatalogueFile {
    std::string feature;
    std::string text;
};

/// The language is described in docs/art.md.
Catalogue parseCatalogue(const std::vector<CatalogueFile>& files);
Catalogue readCatalogue(const std::filesystem::path& folder);

}  // namespace art
