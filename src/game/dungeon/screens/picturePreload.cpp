#include "game/dungeon/screens/picturePreload.h"

namespace dungeonPictures {

Held preload(const std::vector<std::string>& paths) {
    Held held;
    for (const auto& path : paths) {
        if (const auto texture = display::Texture::find(path)) {
            texture->preload();
            held.push_back(texture);
        }
    }
    return held;
}

}  // namespace dungeonPictures
