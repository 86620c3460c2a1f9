#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/files.h"
#include "platform/scene.h"

namespace {

std::set<std::string> sceneNamesInSources() {
    const std::regex quotedName{R"re("((scene|utils)\.[\w.]+)")re"};
    std::set<std::string> names;
    for (const auto& path : files::listTree("src")) {
        const std::string source = files::read("src/" + path).value_or("");
        if (source.find("\"scene.") == std::string::npos && source.find("\"utils.") == std::string::npos) continue;
        for (std::sregex_iterator match(source.begin(), source.end(), quotedName), end; match != end; ++match) {
            names.insert(match->str(1));
        }
    }
    return names;
}

// In the game a misspelt name would only be a fault at the moment it is opened.
TEST(SceneNames, EachIsDefined) {
    auto undefined = sceneNamesInSources();
    std::erase_if(undefined, scenes::isDefined);
    EXPECT_EQ(undefined, std::set<std::string>{});
}

}  // namespace
