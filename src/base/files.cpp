/*
 * Wraps POSIX calls and std::filesystem so that failures come back as false, an empty optional or
 * a shorter list. The main path is write: it locks the folder, sweeps out abandoned drafts, fills
 * a new draft and renames it over the target. The lock lives as long as the folder's Descriptor,
 * so it covers the draft's whole life.
 */
#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace files {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it once, which is why copying is deleted. A negative number, as a
// failed open returns, means there is nothing to close. Closing a folder's descriptor also gives
// up its flock.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// A single ::write may take only part of the content, so what was taken is cut from the front
// until nothing is left. Empty content succeeds without a call.
bool writeAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The sweep deletes by this prefix alone, so no file meant to last may have a name that starts
// with it.
constexpr std::string_view draftPrefix = ".saving-";

bool lock(const Descriptor& file, int operation) {
    while (::flock(file.number(), operation) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Every write holds its folder shared from before its draft exists until the draft is renamed or removed, in whatever
// process it runs. Whoever holds the folder alone therefore finds only the drafts of writes that were killed.
void removeAbandonedDrafts(const Descriptor& folderLock) {
    // LOCK_NB makes the sweep give up at once while another write holds the folder; a later write
    // will do it. The exclusive lock is still held on return, and write then turns it into a
    // shared one.
    if (!folderLock.isOpen() || !lock(folderLock, LOCK_EX | LOCK_NB)) return;
    // The listing takes a descriptor of its own and closes it, which leaves the lock's alone.
    const int listing = ::openat(folderLock.number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* const entries = ::fdopendir(listing);
    // On failure fdopendir leaves the descriptor with the caller; on success closedir closes it.
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (std::string_view(entry->d_name).starts_with(draftPrefix)) ::unlinkat(folderLock.number(), entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace

std::optional<std::string> read(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) return std::nullopt;

    std::string content;
    std::array<char, 64 << 10> chunk;
    while (true) {
        const auto count = ::read(file.number(), chunk.data(), chunk.size());
        if (count == 0) return content;
        // An interrupted call passes both tests and is tried again. Other errors discard what was
        // read so far, so a partial file is never returned.
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

bool write(const std::string& path, std::string_view content, Access access) {
    const fs::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    if (!createFolder(folder)) return false;

    const Descriptor folderLock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    removeAbandonedDrafts(folderLock);
    // Waits while another write sweeps. flock belongs to each open of the folder, so this also
    // works between threads of one process.
    if (folderLock.isOpen()) lock(folderLock, LOCK_SH);

    // The draft sits beside its target because rename cannot cross file systems. mkostemp replaces
    // the six X's in this string, which then holds the real name.
    std::string draftPath = folder + "/" + std::string(draftPrefix) + "XXXXXX";
    const Descriptor draft(::mkostemp(draftPath.data(), O_CLOEXEC));
    if (!draft.isOpen()) return false;

    // mkostemp creates the draft for its owner only, so fchmod is what opens it to others,
    // whatever the umask.
    const mode_t mode = access == Access::ownerOnly ? 0600 : 0644;
    // The content must reach the disk before the rename; otherwise a power cut could leave the new
    // name on an incomplete file.
    const bool saved = ::fchmod(draft.number(), mode) == 0 && writeAll(draft, content) &&
                       ::fsync(draft.number()) == 0 && ::rename(draftPath.c_str(), path.c_str()) == 0;
    if (saved) {
        // The rename lasts through a power cut only once the folder is on the disk.
        if (folderLock.isOpen()) ::fsync(folderLock.number());
    } else {
        remove(draftPath);
    }
    return saved;
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::uint64_t> size(const std::string& path) {
    std::error_code error;
    const auto bytes = fs::file_size(path, error);
    if (error) return std::nullopt;
    return bytes;
}

bool createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The folder's presence decides, not the error, so one that already exists counts as success.
    return isFolder(path);
}

std::optional<std::string> createTemporaryFolder() {
    std::error_code error;
    std::string path = fs::temp_directory_path(error) / "jianghu-XXXXXX";
    // The error is tested first, or mkdtemp would create the folder under the working directory.
    if (error || !::mkdtemp(path.data())) return std::nullopt;
    return path;
}

bool remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

bool removeTree(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> listTree(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Separate from the loop's error, so an entry whose type cannot be read is skipped without
        // ending the walk.
        std::error_code unreadable;
        if (entry->is_regular_file(unreadable)) paths.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

bool staysInside(std::string_view relativePath) {
    // The explicit length 2 keeps the NUL in the set; without it the view would end before it.
    constexpr std::string_view forbidden("\\\0", 2);
    if (relativePath.empty() || relativePath.find_first_of(forbidden) != std::string_view::npos) return false;
    const fs::path path(relativePath);
    // Compares whole path components: "a/../b" is refused, but "a..b" is allowed.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace files
