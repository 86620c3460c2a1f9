/*
 * Joins a surname and a given name, each picked on its own from the configured lists, so the same
 * name can come up again.
 */
#include "game/common/randomName.h"

#include "base/random.h"
#include "core/tables/dataModule.h"

namespace randomName {
namespace {

struct NameParts {
    std::vector<std::string> surnames;
    std::vector<std::string> givenNames;
};
RECORD(NameParts, surnames, givenNames)

DataModule<NameParts> parts{"config.randomName"};

}  // namespace

std::string getName() {
    const std::string& surname = rng::pick(parts->surnames);
    return surname + rng::pick(parts->givenNames);
}

}  // namespace randomName
