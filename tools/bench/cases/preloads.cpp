#include <GLES2/gl2.h>

#include "platform/engine.h"
#include "platform/texture.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

/// What the midgame city shows as it opens: the four pieces of its ground in view and the sheets of its buildings'
/// signs, its buttons and bars, its figures and its icons.
constexpr const char* shownByTheCity[] = {
    "assets/unpack/bg/homemap1.jpg", "assets/unpack/bg/homemap2.jpg", "assets/unpack/bg/homemap4.jpg",
    "assets/unpack/bg/homemap5.jpg", "assets/pack/button.png",        "assets/pack/box.png",
    "assets/pack/other.png",         "assets/pack/num.png",           "assets/pack/text.png",
    "assets/pack/sprite2.png",       "assets/pack/uncompressed.png",  "assets/pack/icon.png",
};
/// Held by the loading screen too, but not shown until another screen opens: the city's ground out of view, other
/// screens' backgrounds, the battle's and the world's sheets.
constexpr const char* shownLater[] = {
    "assets/unpack/bg/homemap3.jpg",
    "assets/unpack/bg/homemap6.jpg",
    "assets/unpack/bg/scene_bg_1.jpg",
    "assets/unpack/bg/scene_bg_2.jpg",
    "assets/unpack/bg/shade_bg_1.png",
    "assets/unpack/box/sign_in_bg.png",
    "assets/pack/box2.png",
    "assets/pack/box3.png",
    "assets/pack/building.png",
    "assets/pack/battle.png",
    "assets/pack/sprite.png",
    "assets/pack/wm_building.png",
    "assets/pack/wm_decorate.png",
    "assets/pack/wm_terrain1.png",
    "assets/pack/wm_terrain2.png",
    "assets/pack/flag.png",
    "assets/pack/tile.png",
};

int countDecoded(std::span<const char* const> paths, bool isDecoded) {
    return static_cast<int>(std::ranges::count_if(paths, [&](const char* path) {
        const auto texture = display::Texture::find(path);
        return texture && (texture->ownTextureBytes() > 0) == isDecoded;
    }));
}

// The loading screen decodes what the city shows at once, and leaves the rest for the screens that show it: a
// picture of the second kind that the city drew in its first frame would have cost the start its decoding all the same.
void preloadsAtTheStart() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    engine::draw();
    glFinish();
    bench::report("Pictures that the city shows as it opens, not decoded", countDecoded(shownByTheCity, false), 0, "");
    bench::report("Pictures left for later screens, decoded by the start", countDecoded(shownLater, true), 0, "");
}

const bench::Case preloadsCase{"login.preloads", preloadsAtTheStart};

}  // namespace
