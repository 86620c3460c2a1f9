#include "files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>

namespace art {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string bytes(std::filesystem::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<int> written = 0;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::string draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), ++written);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::string digest(std::string_view bytes) {
    constexpr int keptBytes = 16;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + keptBytes, ""));
}

}  // namespace art
