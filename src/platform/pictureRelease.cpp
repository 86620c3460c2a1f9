/*
 * Chooses which unused pictures to free, without freeing them. Those unused for too long go
 * whatever their size; the others are gathered into groups that give memory back, and whole groups
 * go until the rest fits the budget. The answer is in order of choice, not of index.
 */
#include "platform/pictureRelease.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace display {
namespace {

/// Pictures that go together, because only together do they give memory back.
struct Group {
    Millis lastUsed{};
    std::size_t bytes = 0;
    std::vector<std::size_t> members;
};

}  // namespace

std::vector<std::size_t> picturesToRelease(std::span<const HeldPicture> pictures, Millis now) {
    std::vector<std::size_t> released;
    std::vector<std::size_t> kept;
    std::set<unsigned> pagesInUse;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const HeldPicture& picture = pictures[index];
        if (picture.isInUse) {
            if (picture.page) pagesInUse.insert(picture.page);
        } else if (now - picture.lastUsed > keptUnused) {
            released.push_back(index);
        } else {
            kept.push_back(index);
        }
    }

    std::vector<Group> groups;
    std::map<unsigned, Group> pages;
    for (const std::size_t index : kept) {
        const HeldPicture& picture = pictures[index];
        // Relies on the first loop having finished, as a picture in use may come after others on
        // its page.
        const bool freesPage = picture.page && !pagesInUse.contains(picture.page);
        if (!freesPage && !picture.ownBytes) continue;
        Group& group = freesPage ? pages[picture.page] : groups.emplace_back();
        // A page counts once: three pictures on a page of 4 MiB add 4, not 12.
        if (freesPage && group.members.empty()) group.bytes += picture.pageBytes;
        // A page is as recent as its most recently used picture.
        group.lastUsed = std::max(group.lastUsed, picture.lastUsed);
        group.bytes += picture.ownBytes;
        group.members.push_back(index);
    }
    for (auto& [page, group] : pages) groups.push_back(std::move(group));

    std::size_t unused = std::accumulate(groups.begin(), groups.end(), std::size_t{0},
                                         [](std::size_t sum, const Group& group) { return sum + group.bytes; });
    if (unused <= unusedBudget) return released;
    std::ranges::stable_sort(groups, {}, &Group::lastUsed);
    for (const Group& group : groups) {
        // With groups of 6, 5 and 3 MiB, oldest first, dropping the first leaves 8, which is
        // within the budget.
        if (unused <= unusedBudget) break;
        released.insert(released.end(), group.members.begin(), group.members.end());
        unused -= group.bytes;
    }
    return released;
}

}  // namespace display
