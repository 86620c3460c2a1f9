/*
 * Pins the guides' scripts word for word: the targets of their steps, and their text with the
 * colour of each run. written() flattens a step's dialog into strings with marks for highlights
 * and plain lines, and both tests compare those strings with the expected ones. The tutorial is
 * looked up by step number and also checked for what ends each step; the later guides go through
 * expectSteps(), which takes a whole guide at once.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/tasks/model/guideSteps.h"

namespace {

using guideSteps::Kind;
using Rect = std::array<double, 4>;

struct ExpectedStep {
    // Centre first, then size, as the guide view reads it: {50, 50, 60, 60} covers 20 to 80 both
    // ways. It is empty in the closing step of each list.
    std::optional<Rect> rect;
    /// Highlighted words between 【 and 】; a line written in one plain string starts with "=".
    std::vector<std::string> lines;
};

/// A step's lines in the notation of ExpectedStep.
std::vector<std::string> written(const guideSteps::Step& step) {
    std::vector<std::string> lines;
    for (const auto& line : step.Dialog) {
        // The mark comes from isPlain and not from a colour, so a plain line differs from a
        // coloured one even when their words are the same.
        std::string text = line.isPlain ? "=" : "";
        for (const auto& run : line.runs) {
            // Colour 8 is the highlight and colour 2 the ordinary text, so runs of "选择", "天赋" and
            // "选项。" in colours 2, 8 and 2 become "选择【天赋】选项。". Neighbouring runs of colour 2 join
            // without a mark, so the result does not tell where one ends.
            if (run.colors == 8) {
                text += "【" + run.strs + "】";
            } else {
                // Another colour is spelled out, as in "<colour 5>", so it cannot match an
                // expected line and the failure message names it.
                text += run.colors == 2 ? run.strs : "<colour " + std::to_string(run.colors) + ">" + run.strs;
            }
        }
        // Checked here for every line that passes through, which is why the expected tables have
        // no column for speaker or side.
        EXPECT_EQ(line.speaker, 0);
        EXPECT_EQ(line.side, 1);
        lines.push_back(text);
    }
    return lines;
}

void expectSteps(const guideSteps::Steps* steps, const std::vector<ExpectedStep>& expected) {
    // Both assertions guard what follows: a null guide must not be dereferenced, and a length
    // mismatch must not index past the shorter list. A failure returns from this function only, so
    // the calling test goes on to its next guide.
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index + 1);
        // The last step only speaks: its target is never used.
        if (index + 1 < expected.size()) {
            EXPECT_EQ((*steps)[index].Rect, expected[index].rect);
        }
        EXPECT_EQ(written((*steps)[index]), expected[index].lines);
    }
}

// Every step of the tutorial: its target, what ends it, and its lines in their colours.
TEST(TasksGuideLines, TheTutorialsStepsPointAndSpeakAsWritten) {
    struct Case {
        int step;
        // Compared for all steps here, so step 17 must really have no target, unlike the last step
        // in expectSteps().
        std::optional<Rect> rect;
        Kind kind;
        // Independent of the kind: steps 3, 4, 10 and 16 are server steps with a command, but step
        // 7 is a tap step that has one too, 10303.
        std::optional<int> cmd;
        // Empty where the step says nothing, as in steps 7, 8, 14 and 16.
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {1,
         Rect{200, 965, 240, 40},
         Kind::tap,
         std::nullopt,
         {"民女乃“江湖第一谋士”【月倾城】，听闻城主重出江湖，特地前来协助。",
          "天下武功，唯快不破，【主城任务】可助卿快速提升实力。"}},
        {2, Rect{322, 571, 100, 100}, Kind::tap, std::nullopt, {"【练功房】可以招募四种侍卫，需要【建造】方可招募。"}},
        {3,
         Rect{512, 1050, 140, 50},
         Kind::server,
         10101,
         {"此练功房可招募【力士】，力士侍卫身强体壮，素以力斧攻击横排敌人。"}},
        {4, Rect{200, 965, 240, 40}, Kind::server, 10902, {"练功房已经修建完成，主城任务可【领取奖励】。"}},
        {5,
         Rect{322, 571, 100, 100},
         Kind::tap,
         std::nullopt,
         {"【招募力士】，征战江湖吧！乱世纷扰以身挡，怒舞力斧血成行！"}},
        {6, Rect{400, 678, 60, 60}, Kind::tap, std::nullopt, {"城主点击选择【招募】。"}},
        {7, Rect{512, 1055, 140, 50}, Kind::tap, 10303, {}},
        {8, Rect{325, 465, 60, 60}, Kind::tap, std::nullopt, {}},
        {9, Rect{322, 565, 80, 80}, Kind::tap, std::nullopt, {"发展首先需要资源，民女请城主先行【建造木材场】。"}},
        {10, Rect{512, 1055, 140, 50}, Kind::server, 10101, {"城主，请点击【建造】。"}},
        {11,
         Rect{191, 1090, 85, 85},
         Kind::tap,
         std::nullopt,
         {"今主城规模渐显，而江湖纷争频频，城主可在【试炼】中先行验兵，以待江湖征战！"}},
        {12,
         Rect{-100, -100, 2000, 2000},
         Kind::tap,
         std::nullopt,
         {"此乃【试炼之图卷】，上有九州地貌及背景等详述，现在开启城主的试炼吧！"}},
        {13,
         Rect{150, 370, 100, 100},
         Kind::tap,
         std::nullopt,
         {"九州试炼乃侍卫历练的最佳场所,【进攻】试炼据点可解锁更多地图。"}},
        {14, Rect{323, 990, 140, 50}, Kind::tap, std::nullopt, {}},
        {15, Rect{161, 1026, 140, 50}, Kind::tap, std::nullopt, {"【推荐阵容】，助您快速布阵"}},
        {16, Rect{471, 1026, 140, 50}, Kind::server, 10951, {}},
        {17, std::nullopt, Kind::tap, std::nullopt, {"各种艰难险阻正等城主逐一攻破，不妨一路披荆斩棘【继续征战】吧！"}},
    };
    for (const auto& [number, rect, kind, cmd, lines] : cases) {
        SCOPED_TRACE(number);
        const auto* step = guideSteps::forcedStep(number);
        // This stands in the test body itself, so a missing step ends the whole test, including
        // the range checks after the loop.
        ASSERT_TRUE(step);
        EXPECT_EQ(step->Rect, rect);
        EXPECT_EQ(step->Type, kind);
        EXPECT_EQ(step->Cmd, cmd);
        EXPECT_EQ(written(*step), lines);
    }
    // The numbers just outside the tutorial's range of 1 to 17 give null rather than the nearest
    // step.
    EXPECT_FALSE(guideSteps::forcedStep(0));
    EXPECT_FALSE(guideSteps::forcedStep(18));
    EXPECT_EQ(guideSteps::speakerName(0), "月倾城");
    EXPECT_EQ(guideSteps::speakerName(1), "");
}

// Each later guide: the targets of its steps and every line, in its colours.
TEST(TasksGuideLines, TheLaterGuidesPointAndSpeakAsWritten) {
    {
        // The braces around each guide end its trace, so a failure names that guide alone.
        SCOPED_TRACE("level 3 ");
        expectSteps(guideSteps::levelGuide("3"),
                    {
                        {Rect{50, 50, 60, 60},
                         {"【统率】乃征战江湖【统领率兵之人数】，【提升统率】可助城主早日成就江湖霸业。"}},
                        {Rect{556, 657, 80, 80}, {"沙场征战需天时地利人和，提升统率核心之法当以【提升天道】为先。"}},
                        {std::nullopt, {"提升天道之法众多，城主可【每日修炼1次天道】或【使用天书】皆可提升天道。"}},
                    });
    }
    {
        SCOPED_TRACE("level 4 ");
        expectSteps(guideSteps::levelGuide("4"),
                    {
                        {Rect{50, 50, 60, 60}, {"提升实力同时，城主莫要忘了【研习天赋】。"}},
                        {Rect{250, 105, 140, 50}, {"选择【天赋】选项。"}},
                        {Rect{130, 415, 170, 170}, {"【学习天赋】可提升主城发展、战斗等。"}},
                        {std::nullopt,
                         {"城主等级每升一级可得2点天赋点，学习一次天赋需扣除【1点】。",
                          "=城主，针对主城的发展方向，选择需要的天赋学习吧。"}},
                    });
    }
    {
        SCOPED_TRACE("buildingLevel 105 12");
        expectSteps(guideSteps::buildingLevelGuide("105", "12"),
                    {
                        {Rect{300, 400, 190, 145},
                         {"城主如今名震江湖，听闻【龙门镇】汇聚江湖能人异士，城主可乘马车前往结识。"}},
                        {Rect{505, 610, 190, 145},
                         {"据说此【龙门镇】，非等闲之辈方可进入，城主来此定不虚此行。",
                          "近来江湖强盗猖獗，【龙门镖局】每日重金招募镖师，城主足智多谋不妨前去一试。"}},
                        {std::nullopt, {"龙门镖局于【每日8时】开放,向【龙门镖师】领取任务后即可【开始押镖】。"}},
                    });
    }
    {
        SCOPED_TRACE("building 107 3");
        expectSteps(
            guideSteps::buildingGuide("107", "3"),
            {
                {Rect{320, 390, 100, 200},
                 {"此乃【藏经阁】，研究秘籍的场所。", "【研究秘籍】可提升主城实力，请选择其中一卷。"}},
                {Rect{320, 220, 100, 100}, {"点击查看秘籍——【初级囤积术】。"}},
                {std::nullopt, {"城主，【研究】初级囤积术，可提升仓库保护量。", "=藏经阁还有大量秘籍供城主研习。"}},
            });
    }
    {
        SCOPED_TRACE("building 414 1");
        // The quotation marks around 【石材】 belong to the ordinary runs: only the word inside them
        // is highlighted.
        expectSteps(guideSteps::buildingGuide("414", "1"),
                    {
                        {Rect{304, 401, 100, 100},
                         {"此【门楼】作为城防建筑可以延缓主城被攻击后进入破城或废墟状态。",
                          "被攻击后，耐久减少时，可使用“【石材】”道具对门楼进行【修复】。"}},
                        {Rect{557, 186, 100, 100}, {"=城主可点击查看城门详细说明。"}},
                        {Rect{250, 540, 77, 77}, {"解锁【守护兽】也可增加城防的耐久，城主可点击查看守护兽详细说明。"}},
                        {std::nullopt, {"在条件满足时，就【解锁守护兽】来为城主守护主城的安宁吧！"}},
                    });
    }
    {
        SCOPED_TRACE("building A2 1");
        expectSteps(guideSteps::buildingGuide("A2", "1"),
                    {
                        {Rect{133, 536, 200, 150},
                         {"欢迎来到联盟！【强大的科技】、【丰富的秘境副本】、【独享的黑市商品】均已备好！",
                          "让我们一起为联盟的崛起奋斗吧！首先来看一下【联盟最为强大的科技】。"}},
                        {std::nullopt,
                         {"优先捐赠【联盟等级】可以解锁更多科技。",
                          "【捐赠】可【提高科技等级】，使用元宝捐赠将获得额外收益。"}},
                    });
    }
    {
        SCOPED_TRACE("building A3 1");
        expectSteps(guideSteps::buildingGuide("A3", "1"),
                    {
                        {Rect{567, 170, 87, 87},
                         {"此乃【黑市】，可用个人银票购买到不少宝贝，城主不妨点击查看更多黑市详情吧！"}},
                        {Rect{119, 448, 116, 42}, {"点击选择心仪道具，城主便可进行购买了。"}},
                        {std::nullopt, {"黑市会【定时刷新道具】，城主应该经常来看一看。"}},
                    });
    }
    {
        SCOPED_TRACE("building A5 1");
        expectSteps(guideSteps::buildingGuide("A5", "1"),
                    {
                        {Rect{567, 170, 87, 87},
                         {"【击杀】关卡内的【守护者】，全盟可【获得宝箱】同时开启更多神秘之地！",
                          "城主不妨【点击查看】秘境全部秘密。"}},
                        {std::nullopt, {"领取宝箱需要的【贡献】，可通过【书院捐赠】和【攻打秘境关卡】来获取。"}},
                    });
    }
    {
        SCOPED_TRACE("order  ");
        // orderGuide() takes no key and returns the guide itself, so its address is passed where
        // the lookups give a pointer.
        expectSteps(&guideSteps::orderGuide(), {
                                                   {Rect{570, 110, 100, 100}, {"城主，聚宝盆中有【未验证订单】。"}},
                                                   {Rect{400, 110, 100, 100}, {"选择【订单】查看"}},
                                                   {std::nullopt, {"点击【重新验证】，验证成功即可获得购买商品。"}},
                                               });
    }
    // A key without a guide gives null, and so does a known first key with the wrong second one:
    // 105 has a guide at 12 but not at 11, and 107 at 3 but not at 1.
    EXPECT_FALSE(guideSteps::levelGuide("5"));
    EXPECT_FALSE(guideSteps::buildingLevelGuide("105", "11"));
    EXPECT_FALSE(guideSteps::buildingGuide("A4", "1"));
    EXPECT_FALSE(guideSteps::buildingGuide("107", "1"));
}

}  // namespace
