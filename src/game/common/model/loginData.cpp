#include "game/common/model/loginData.h"

#include <array>
#include <vector>

namespace loginMod {
namespace {

using Reader = std::function<void(const Value& roleData)>;

/// By step. A function's static, since the features register while the program starts.
std::array<std::vector<Reader>, 3>& readers() {
    static std::array<std::vector<Reader>, 3> byStep;
    return byStep;
}

}  // namespace

ReadsLoginData::ReadsLoginData(LoginStep step, Reader reader) {
    readers().at(static_cast<std::size_t>(step)).push_back(std::move(reader));
}

void applyLoginData(const Value& roleData) {
    for (const auto& step : readers()) {
        for (const Reader& read : step) read(roleData);
    }
}

namespace {

/// By registration. A function's static, since the features register while the program starts.
std::vector<void (*)()>& cacheClearers() {
    static std::vector<void (*)()> clearers;
    return clearers;
}

}  // namespace

ClearsAtLogout::ClearsAtLogout(void (*clear)()) {
    cacheClearers().push_back(clear);
}

void clearAtLogout() {
    for (const auto clear : cacheClearers()) clear();
}

}  // namespace loginMod
