#include "core/hooks.h"

#include <vector>

namespace hookWiring {
namespace {

std::vector<std::function<void()>>& answers() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

Answer::Answer(std::function<void()> wire) {
    answers().push_back(std::move(wire));
}

void wireAll() {
    for (const auto& wire : answers()) wire();
}

}  // namespace hookWiring
