#pragma once

#include <map>
#include <string>
#include <vector>

namespace musicMod {

struct SoundCfg {
    enum class Kind {
        once,
        /// Once, and not too often: one gesture can ask for it many times.
        limited,
        /// Endless, beside the music.
        ambient,
        /// Endless and streamed, on its own channel.
        music,
    };

    /// Below assets/musics, without ".mp3".
    std::string file;
    Kind kind = Kind::once;
    int channel = 0;

    std::string path() const { return "assets/musics/" + file + ".mp3"; }
};

/// By group; each list starts at index 1.
const std::map<std::string, std::vector<SoundCfg>, std::less<>>& catalogue();

}  // namespace musicMod
