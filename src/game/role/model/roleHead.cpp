/*
 * Reads and changes the head in Role.MasterId, which is written only once the server has replied.
 */
#include "game/role/model/roleHead.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/role/model/actions.h"

namespace roleHead {

using runtime::data::Role;

int current() {
    // An id of 0 or below is shown as head 1, while the stored value stays unchanged.
    return std::max(Role.MasterId, 1);
}

void change(int masterId, std::function<void()> done) {
    roleActions::changeHead.send({.MasterId = masterId}, [masterId, done = std::move(done)](const Reply&) {
        Role.MasterId = masterId;
        if (done) done();
    });
}

}  // namespace roleHead
