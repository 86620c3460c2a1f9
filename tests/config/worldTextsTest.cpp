/*
 * Walks the world map's monster types and characters by id from 1 and checks that each one found
 * has its texts and an unpacked picture.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "game/world/model/crossServerMod.h"
#include "game/world/model/monsterInfo.h"
#include "game/world/model/worldLookups.h"
#include "platform/folders.h"

namespace {

bool hasPicture(const std::string& path) {
    return std::filesystem::exists(folders::resource("assets/unpack/" + path));
}

TEST(WorldTexts, EveryKindOfMonsterHasItsLinesAndItsPortrait) {
    // The first type without a configuration ends the walk, so types must be numbered without gaps
    // to be checked.
    for (int type = 1; worldMapLogicMod::getMonsterTypeCfg(type); ++type) {
        const WorldMonsterTalk talk = monsterInfo::talkOf(type);
        EXPECT_FALSE(talk.Desc.empty() || talk.TapDesc.empty()) << type;
        EXPECT_TRUE(hasPicture(fmt::format("monster/monster_{}.png", type))) << type;
    }
}

TEST(WorldTexts, EveryCharacterHasItsPortrait) {
    for (int id = 1; const auto npc = crossServerMod::getWorldNpcConfig(id); ++id) {
        EXPECT_TRUE(hasPicture(fmt::format("icon/npc/icon_npc_{}.png", npc->ImgId))) << id;
    }
}

}  // namespace
