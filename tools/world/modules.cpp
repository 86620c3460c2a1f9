/*
 * Turns a finished world into Lua files that each return one table. Layers are split into one file
 * per 120x120 block, while marks, forts and object rows go into a single file per folder. Helpers
 * first build the table's fields as text, and `writeTable` then wraps and stores them, so
 * formatting stays apart from file handling. The world is only read.
 */
#include "modules.h"

#include <fmt/format.h>

#include <fstream>
#include <string>

#include "data/buildings.h"
#include "data/forts.h"

namespace worldgen {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view variant = "a";

void writeTable(const fs::path& path, const std::string& fields) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << "-- Written by tools/world.\nreturn {\n" << fields << "}\n";
    // Closing flushes what is still buffered, so the check has to follow it to notice a write that
    // fails late, such as on a full disk.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string literal(int number) {
    return std::to_string(number);
}

std::string literal(const Tile& tile) {
    return fmt::format(R"("{},{}")", tile.id, tile.direction);
}

std::string literal(const BuildingPiece& piece) {
    return fmt::format(R"("{},{},{}")", piece.objectId, piece.dialogId, piece.imageId);
}

// A line per column that holds anything.
template <class T>
std::string blockFields(const Layer<T>& layer, const Box& block) {
    std::string fields;
    for (int dx = 0; dx < block.width; ++dx) {
        std::string line;
        // A strip one cell wide gives the cells of a single column from top to bottom. Empty cells
        // are skipped, and a column without values adds no line.
        for (const Cell cell : Box{block.corner + Cell{dx, 0}, 1, block.height}.cells()) {
            if (layer.has(cell)) line += fmt::format("x{}y{}={},", cell.x, cell.y, literal(layer.at(cell)));
        }
        if (!line.empty()) fields += line + '\n';
    }
    return fields;
}

// A line per feature that the block holds a part of, its cells row by row. Features hold no cells of one another.
std::string terrainFields(const World& world, const Box& block) {
    std::string fields;
    for (const Box& feature : world.terrainFeatures) {
        std::string line;
        for (int dy = 0; dy < feature.height; ++dy) {
            for (int dx = 0; dx < feature.width; ++dx) {
                const Cell cell = feature.corner + Cell{dx, dy};
                // A feature that crosses a block border is split: each block's file gets a line
                // with just its own cells. The `has` test drops the cells that a pattern leaves
                // plain.
                if (block.contains(cell) && world.terrain.has(cell)) {
                    line += fmt::format("x{}y{}={},", cell.x, cell.y, literal(world.terrain.at(cell)));
                }
            }
        }
        if (!line.empty()) fields += line + '\n';
    }
    return fields;
}

template <class Fields>
void writeBlocks(const fs::path& folder, const Fields& fieldsOf) {
    // Blocks are written even when empty, which gives a table without fields, so all 25 files
    // exist in each folder.
    for (const Box& block : squaresOf(blockSize)) {
        // Names count blocks from 1, x first: the block at (241, 1) becomes 241 / 120 + 1 = 3 and
        // 1 / 120 + 1 = 1, thus "3-1.lua".
        const auto name = fmt::format("{}-{}.lua", block.corner.x / blockSize + 1, block.corner.y / blockSize + 1);
        writeTable(folder / variant / name, fieldsOf(block));
    }
}

template <class T>
auto byColumns(const Layer<T>& layer) {
    // The layer is captured by reference, so it must outlive the returned function.
    return [&layer](const Box& block) { return blockFields(layer, block); };
}

void writeWhole(const fs::path& folder, const std::string& fields) {
    writeTable(folder / fmt::format("{}.lua", variant), fields);
}

// Writes three parallel lists, in which the same position belongs to the same mark. A single mark
// with image 2 at (12, 14) gives imgId={2,}, x={12,} and y={14,}; Lua accepts the trailing commas.
std::string markSet(std::string_view name, const std::vector<Placed<int>>& marks) {
    std::string images;
    std::string columns;
    std::string rows;
    for (const auto& [cell, image] : marks) {
        images += literal(image) + ',';
        columns += literal(cell.x) + ',';
        rows += literal(cell.y) + ',';
    }
    return fmt::format("{}={{\nimgId={{{}}},\nx={{{}}},\ny={{{}}},\n}},\n", name, images, columns, rows);
}

std::string fortRows() {
    std::string rows;
    int id = 0;
    // Ids come from the position in the table, starting at 1, so inserting or reordering forts
    // renumbers those behind. Names and descriptions stand in Lua long brackets and must not
    // contain "]]".
    for (const auto& fort : data::forts) {
        rows += fmt::format("{{Id={},Name=[[{}]],X={},Y={},Desc=[[{}]],ImgId={}}},\n", ++id, fort.name, fort.cell.x,
                            fort.cell.y, fort.description, data::fortImageId);
    }
    return rows;
}

// In this world every object has its texts in the row of its own id.
std::string objectRows(int count) {
    std::string rows;
    for (int id = 1; id <= count; ++id) rows += fmt::format("{{Id={0},SrcId={0},ObjId={0}}},\n", id);
    return rows;
}

}  // namespace

// Files are written one after another, so an exception leaves the earlier ones in place.
void writeModules(const World& world, const fs::path& folder) {
    writeBlocks(folder / "worldTerrain", [&world](const Box& block) { return terrainFields(world, block); });
    writeBlocks(folder / "worldDecorate", byColumns(world.decorations));
    writeBlocks(folder / "worldRichRes", byColumns(world.richAreas));
    writeBlocks(folder / "worldSight", byColumns(world.scenery));
    writeBlocks(folder / "worldForceBuilding", byColumns(world.buildings));
    writeWhole(folder / "smallMap", markSet("city", world.cityMarks) + markSet("resources", world.resourceMarks));
    writeWhole(folder / "worldDungeonFort", fortRows());
    writeWhole(folder / "worldForceBuildingMdl", objectRows(data::objectCount));
    writeWhole(folder / "worldForceNpcMdl", objectRows(data::npcCount));
}

}  // namespace worldgen
