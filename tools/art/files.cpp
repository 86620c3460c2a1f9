/*
 * Reads and writes whole files, turning failures into exceptions, and derives short content names
 * from SHA-256.
 */
#include "files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "base/digest.h"
#include "base/files.h"

namespace art {

std::string readFile(const std::filesystem::path& path) {
    auto bytes = files::read(path.string());
    if (!bytes) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::move(*bytes);
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<int> written = 0;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The process id and the counter keep drafts apart between processes and threads; lying beside
    // the target, the draft can be renamed without crossing file systems.
    const std::string draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), ++written);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after closing, since buffered bytes may fail to reach the file until then.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::string digest(std::string_view bytes) {
    constexpr std::size_t keptDigits = 32;
    return digest::sha256(bytes).substr(0, keptDigits);
}

}  // namespace art
