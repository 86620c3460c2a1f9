/*
 * Looks up and decodes pictures ahead of their use, and picks a speaker's portrait file with a
 * fallback when the wanted one does not exist.
 */
#include "game/dungeon/screens/picturePreload.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"

namespace dungeonPictures {

Held preload(const std::vector<std::string>& paths) {
    Held held;
    for (const auto& path : paths) {
        // A path without a texture is skipped, so the result may be shorter than the list asked
        // for.
        if (const auto texture = display::Texture::find(path)) {
            texture->preload();
            held.push_back(texture);
        }
    }
    return held;
}

std::string portraitOf(bool isRole, int imgId) {
    const auto path = isRole ? fmt::format("assets/unpack/other/role_img_{}.png", runtime::data::Role.RegionId)
                             : fmt::format("assets/unpack/npc/npc_{}.png", imgId);
    if (display::imageExists(path)) return path;
    return isRole ? "assets/unpack/other/role_img_1.png" : "assets/unpack/npc/npc_0.png";
}

}  // namespace dungeonPictures
