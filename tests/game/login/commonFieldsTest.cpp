#include "game/login/model/replyHooks.h"
#include "game/role/model/buffMod.h"
#include "tests/core/coreTest.h"

namespace {

using runtime::tBuffCache;

class LoginCommonFields : public CoreTest {
protected:
    void TearDown() override {
        tBuffCache.clear();
        CoreTest::TearDown();
    }

    static std::vector<std::string> effects() {
        std::vector<std::string> names;
        // The VIP level that the cache holds the privileges of stands beside the effects.
        for (const auto& [name, entry] : tBuffCache) {
            if (name != "VipLv") names.push_back(name);
        }
        return names;
    }
};

// A reply's buffs replace only the effects that it names, unless it asks for a rewrite with 1: then they are the whole
// cache.
TEST_F(LoginCommonFields, ABuffCacheIsMergedUnlessTheReplyRewritesIt) {
    const auto start = [] {
        buffMod::updateBuffCache({{"attack", {.AddValue = {0, 10}}}, {"defence", {.AddValue = {0, 5}}}}, true);
    };
    const struct {
        const char* reply;
        std::vector<std::string> effects;
        double attack;
    } cases[] = {
        {R"({"BuffCache": {"attack": {"AddValue": {"fixed": 0, "percent": 30}}}})", {"attack", "defence"}, 30},
        {R"({"BuffCache": {"attack": {"AddValue": {"fixed": 0, "percent": 30}}}, "BuffCacheRewrite": 0})",
         {"attack", "defence"},
         30},
        {R"({"BuffCache": {"attack": {"AddValue": {"fixed": 0, "percent": 30}}}, "BuffCacheRewrite": 1})",
         {"attack"},
         30},
        {R"({"BuffCacheRewrite": 1})", {"attack", "defence"}, 10},
    };
    for (const auto& [reply, expected, attack] : cases) {
        start();
        replyHooks::applyCommonFields(parse(reply));
        EXPECT_EQ(effects(), expected) << reply;
        EXPECT_DOUBLE_EQ(tBuffCache["attack"].AddValue.percent, attack) << reply;
    }
}

}  // namespace
