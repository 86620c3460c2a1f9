/*
 * Builds the world and writes its modules into the folder given as sole argument, exiting with 2
 * on wrong usage and 1 on an exception.
 */
#include <exception>
#include <iostream>

#include "modules.h"
#include "world.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: worldgen FOLDER\nWrites the world map's data modules into FOLDER.\n";
        return 2;
    }
    try {
        writeModules(worldgen::makeWorld(), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "worldgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
