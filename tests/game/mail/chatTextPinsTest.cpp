/*
 * Holds the emoticons and the length limit of chat texts to fixed values. The table emoticonRows
 * repeats what the game's own table and its sprite settings must contain, and two tests walk it:
 * one compares names, codes and animations, the other opens the picker and compares where the
 * faces stand. A change to an emoticon therefore has to be made in the game's data and here alike.
 */
#include <gmock/gmock.h>

#include "game/common/chatContent.h"
#include "game/mail/model/chatMod.h"
#include "tests/game/common/screenTest.h"
#include "ui/media/spriteCatalogue.h"

namespace {

using namespace chatMod;
using ChatText = CommonScreenTest;

// One emoticon as expected: its id, the name a player types, its place in the picker counted from
// 1, the name of its animation with the number of frames, and the single frame that stands for it
// in the picker.
struct Row {
    int id;
    const char* desc;
    int place;
    const char* animation;
    int frames;
    const char* stillFrame;
};

// The rows are in order of id, while the places follow an order of their own: 1012 comes first in
// the picker and 1005 second.
constexpr Row emoticonRows[] = {
    {1001, "[惊讶]", 4, "expression_amazed", 2, "amazed1"},
    {1002, "[生气]", 11, "expression_anger", 2, "anger1"},
    {1003, "[大哭]", 6, "expression_cry", 7, "cry7"},
    {1004, "[晕]", 21, "expression_giddy", 2, "giddy1"},
    {1005, "[开心]", 2, "expression_happy", 2, "happy1"},
    {1006, "[色]", 3, "expression_psycholagny", 10, "psycholagny_copy5"},
    {1007, "[愤怒]", 8, "expression_rage", 3, "rage1"},
    {1008, "[可怜]", 27, "expression_sad", 8, "sad1"},
    {1009, "[不屑]", 5, "expression_scorn", 9, "scorn1"},
    {1010, "[坏笑]", 25, "expression_smirk", 6, "smirk6"},
    {1011, "[难过]", 7, "expression_weep", 4, "weep1"},
    {1012, "[强]", 1, "expression_praise", 10, "praise8"},
    {1013, "[抱拳]", 9, "expression_fist_grip", 4, "fist_grip1"},
    {1014, "[求饭]", 10, "expression_beg", 3, "beg3"},
    {1015, "[抓狂]", 12, "expression_mad", 9, "mad1"},
    {1016, "[偷笑]", 13, "expression_titter", 2, "titter1"},
    {1017, "[可爱]", 14, "expression_lovely", 3, "lovely1"},
    {1018, "[叹气]", 15, "expression_sigh", 11, "sigh8"},
    {1019, "[流汗]", 16, "expression_sweat", 10, "sweat1"},
    {1020, "[胜利]", 17, "expression_victory", 2, "victory1"},
    {1021, "[抽烟]", 18, "expression_smoke", 20, "smoke10"},
    {1022, "[疑问]", 19, "expression_doubt", 6, "doubt1"},
    {1023, "[嘘]", 20, "expression_hush", 10, "hush8"},
    {1024, "[再见]", 22, "expression_bye", 4, "bye1"},
    {1025, "[无语]", 23, "expression_speechless", 8, "speechless1"},
    {1026, "[鼓掌]", 24, "expression_handclap", 12, "handclap1"},
    {1027, "[鄙视]", 26, "expression_disdain", 4, "disdain1"},
    {1028, "[亲亲]", 28, "expression_kiss", 2, "kiss1"},
    {1029, "[委屈]", 29, "expression_grievance", 8, "grievance1"},
    {1030, "[囧]", 30, "expression_confuse", 6, "confuse4"},
};

// Equal sizes, together with a lookup of each row, rule out an emoticon that is missing here or in
// the game.
TEST_F(ChatText, EveryEmoticonHasItsNamePlaceAndAnimation) {
    ASSERT_EQ(emoticons().size(), std::size(emoticonRows));
    for (const auto& row : emoticonRows) {
        SCOPED_TRACE(row.id);
        const auto code = "<em_" + std::to_string(row.id) + ">";
        const auto found = std::ranges::find(emoticons(), row.id, &Emoticon::id);
        ASSERT_NE(found, emoticons().end());
        EXPECT_EQ(found->code(), code);
        EXPECT_EQ(found->desc, row.desc);
        EXPECT_EQ(found->place, row.place);
        EXPECT_EQ(found->animation, row.animation);
        EXPECT_EQ(found->stillFrame, row.stillFrame);
        EXPECT_EQ(switchToDesc(code), row.desc);
        EXPECT_EQ(switchToCode(row.desc), code);

        const auto sprite = sprNewMod::getSpriteCfg(row.animation);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->source, "sprite_expr");
        ASSERT_EQ(sprite->sequenceData.size(), 1U);
        const auto& frames = sprite->sequenceData[0];
        // The frames run from 1 to the row's count without a gap, as their number, first and last
        // are all checked.
        EXPECT_EQ(frames.numbers.size(), static_cast<std::size_t>(row.frames));
        EXPECT_EQ(frames.numbers.front(), 1);
        EXPECT_EQ(frames.numbers.back(), row.frames);
        const std::string still = row.stillFrame;
        // The still frame is one frame of the animation, so without its closing digits it gives
        // the prefix: "psycholagny_copy5" gives "psycholagny_copy".
        EXPECT_EQ(frames.prefix, still.substr(0, still.find_last_not_of("0123456789") + 1));
        // A frame lasts 150 ms, so 10 frames take 1500 ms. 1003 is the exception, with 1000 ms for
        // its 7 frames where the rule would give 1050.
        EXPECT_EQ(frames.time, row.id == 1003 ? 1000ms : row.frames * 150ms);
        EXPECT_EQ(frames.loopCount, 0);
    }
    // An unknown code gets the general name, but that name belongs to no emoticon and so comes
    // back unchanged.
    EXPECT_EQ(switchToDesc("<em_1031>"), "[表情]");
    EXPECT_EQ(switchToDesc(""), "[表情]");
    EXPECT_EQ(switchToCode("[表情]"), "[表情]");
}

TEST_F(ChatText, ThePickerShowsTheStillFramesEightToARowInTheirPlaces) {
    const auto sorted = sortTableOnId();
    ASSERT_EQ(sorted.size(), 30U);
    // Despite its name, sortTableOnId orders by place; the places must be 1 to 30 with none
    // missing or doubled.
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i].place, static_cast<int>(i) + 1);

    std::vector<int> chosen;
    // The listener writes to a local vector, so the picker has to be removed before the test ends.
    const Group picker = createExpressionView(
        {.parent = globalGroup(), .selectListener = [&](const Emoticon& face) { chosen.push_back(face.id); }});
    wait(20ms);
    for (const auto& row : emoticonRows) {
        SCOPED_TRACE(row.id);
        const auto faces = shown(row.stillFrame);
        ASSERT_EQ(faces.size(), 1U);
        const auto& face = faces[0];
        const int n = row.place;
        // Place 8 ends the first row at x 570, y 30; place 9 starts the second at 45, 100; place
        // 30 stands at 420, 240.
        EXPECT_EQ(face->x, 45 + ((n - 1) % 8) * 75);
        EXPECT_EQ(face->y, 30 + ((n + 7) / 8 - 1) * 70);
        EXPECT_EQ(face->contentBounds().width(), 60);
        EXPECT_EQ(face->contentBounds().height(), 60);
    }
    const auto angry = shown("anger1").at(0)->contentBounds();
    // A tap on the middle of a face must report that one and no neighbour: 1002, at place 11.
    tap({(angry.xMin + angry.xMax) / 2, (angry.yMin + angry.yMax) / 2});
    EXPECT_THAT(chosen, testing::ElementsAre(1002));
    display::remove(picker);
}

// The setting counts units and the hint counts wide characters, so 30 is told as 15. Fifteen wide
// characters use up all 30 units, and one more letter is too long; plain letters alone may number
// 30.
TEST_F(ChatText, TheLengthLimitIsHalfTheSetting) {
    EXPECT_EQ(getMsgLengthLimit(), 100);
    EXPECT_EQ(getMsgLengthHint(), " 最多可以输入100个字");
    table("ConfigEnvSet", R"({"MsgMaxLength": 30})");
    EXPECT_EQ(getMsgLengthHint(), " 最多可以输入15个字");
    EXPECT_FALSE(isMsgTooLong("一二三四五六七八九十一二三四五"));
    EXPECT_TRUE(isMsgTooLong("一二三四五六七八九十一二三四五a"));
    EXPECT_FALSE(isMsgTooLong("abcdefghijklmnopqrstuvwxyz1234"));
    EXPECT_TRUE(isMsgTooLong("abcdefghijklmnopqrstuvwxyz12345"));
}

}  // namespace
