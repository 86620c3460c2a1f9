/*
 * Keeps the texts, target rectangles and map positions of the forced tutorial and the later guides
 * as tables, and hands out pointers or references into them. Small builders turn strings into
 * runs, lines and steps. The tables are function-local statics, built on the first call and not
 * changed afterwards, so a returned pointer stays good while the program runs. The tutorial is
 * looked up by step number and the keyed guides by text; a lookup without a match gives a null
 * pointer, which the caller has to test.
 */
#include "game/tasks/model/guideSteps.h"

#include <array>
#include <map>

#include "game/city/model/actions.h"
#include "game/services/model/actions.h"
#include "game/tasks/model/actions.h"
#include "game/trials/model/actions.h"

namespace guideSteps {
namespace {

// Palette colour of the stressed words. Ordinary words use 2, which is also the default in Run.
constexpr int highlight = 8;

// Joins the runs in order into one line. Speaker and side keep the defaults of Line, 0 and 1, so a
// line by anyone else needs those fields set separately.
Line say(std::vector<Run> runs) {
    return {.runs = std::move(runs)};
}

Run hi(std::string text) {
    return {std::move(text), highlight};
}

Run plain(std::string text) {
    return {std::move(text), 2};
}

// Sets isPlain, which stands for one bold string, so it takes a single text and cannot be mixed
// with hi().
Line plainLine(std::string text) {
    return {.runs = {plain(std::move(text))}, .isPlain = true};
}

using Rect = std::array<double, 4>;

// Leaves Type at tap and Cmd empty, so such a step waits for a tap and not for a reply. Id stays
// 0, since these steps are not looked up by number.
Step point(Rect rect, std::vector<Line> lines) {
    return {.Rect = rect, .Dialog = std::move(lines)};
}

// Leaving Rect absent is what makes a step speak without pointing; a rectangle of zeros would
// still count as a target.
Step speakOnly(std::vector<Line> lines) {
    return {.Dialog = std::move(lines)};
}

// The first two numbers are the centre, not a corner: 50, 50, 60, 60 covers 20 to 80 on both axes.
constexpr Rect rolePortrait{50, 50, 60, 60};
// Shared by the guides "A3" and "A5", so moving it moves the first target of both.
constexpr Rect allianceInfoButton{567, 170, 87, 87};

// The screens of the tutorial's targets.
constexpr auto homeMap = "homeMapScene";
constexpr auto trainingHall = "recruitBuildingScene";
constexpr auto construction = "constructBuilding";
constexpr auto trials = "trialsScene";

// Steps 1 and 4 both point here. The area runs from x 80 to 320 and from y 945 to 985.
constexpr std::array<double, 4> taskBar{200, 965, 240, 40};
// Steps 2 and 5 share this target. Step 5 scrolls to trainingHallView first while step 2 sets no
// Move, so a change has to suit both.
constexpr std::array<double, 4> trainingHallPlot{322, 571, 100, 100};
// Used by steps 7 and 10. Step 3 has a rectangle of its own, centred 5 units higher.
constexpr std::array<double, 4> buildButton{512, 1055, 140, 50};
// Where the home map stands when the training hall's plot and the first lumber yard's lie under their steps' targets.
constexpr Point trainingHallView{-665, 40};
// Goes with the target at 322, 565 in step 9; changing one without the other leaves the mask
// beside the plot.
constexpr Point lumberYardView{-1471, -896};
// And where the inn, the way to the town, lies under the main hall's guide.
constexpr Point innView{-1380, -440};

// A step's place in this vector and its Id have to agree, because forcedStep() picks by place and
// does not read Id. The count has to match lastForcedStep, 17. Inserting a step in the middle
// renumbers those behind it, and the progress stored with the server is such a number, so a
// tutorial under way would resume at a different step.
const std::vector<Step>& forcedSteps() {
    using enum Kind;
    // Steps 3, 4, 10 and 16 are server steps and name in Cmd the action whose reply ends them.
    // Step 12 has a rectangle of 2000 by 2000 around -100, -100, which reaches from -1100 to 900
    // on both axes, so the tap need not hit one button. Step 17 has no Rect and closes with words
    // alone.
    static const std::vector<Step> steps{
        {.Id = 1,
         .Rect = taskBar,
         .Dialog = {say({plain("民女乃“江湖第一谋士”"), hi("月倾城"), plain("，听闻城主重出江湖，特地前来协助。")}),
                    say({plain("天下武功，唯快不破，"), hi("主城任务"), plain("可助卿快速提升实力。")})},
         .On = homeMap},
        {.Id = 2,
         .Rect = trainingHallPlot,
         .Dialog = {say({hi("练功房"), plain("可以招募四种侍卫，需要"), hi("建造"), plain("方可招募。")})},
         .On = homeMap},
        {.Id = 3,
         .Type = server,
         .Rect = std::array<double, 4>{512, 1050, 140, 50},
         .Cmd = cityActions::construct.id,
         .Dialog = {say({plain("此练功房可招募"), hi("力士"), plain("，力士侍卫身强体壮，素以力斧攻击横排敌人。")})},
         .On = trainingHall},
        {.Id = 4,
         .Type = server,
         .Rect = taskBar,
         .Cmd = tasksActions::claimHomeTask.id,
         .Dialog = {say({plain("练功房已经修建完成，主城任务可"), hi("领取奖励"), plain("。")})},
         .On = homeMap},
        {.Id = 5,
         .Rect = trainingHallPlot,
         .Move = trainingHallView,
         .Dialog = {say({hi("招募力士"), plain("，征战江湖吧！乱世纷扰以身挡，怒舞力斧血成行！")})},
         .On = homeMap},
        {.Id = 6,
         .Rect = std::array<double, 4>{400, 678, 60, 60},
         .Dialog = {say({plain("城主点击选择"), hi("招募"), plain("。")})},
         .On = homeMap},
        {.Id = 7, .Rect = buildButton, .Cmd = servicesActions::recruit.id, .btn = OtherButton{"招  募", 4, 1}},
        {.Id = 8,
         .Rect = std::array<double, 4>{325, 465, 60, 60},
         .img = {{"other", "building_tip_bg", 0, 10}, {"other", "disciple_head_1", 10, -20}},
         .Tips = "新手力士招募完成"},
        {.Id = 9,
         .Rect = std::array<double, 4>{322, 565, 80, 80},
         .Move = lumberYardView,
         .Dialog = {say({plain("发展首先需要资源，民女请城主先行"), hi("建造木材场"), plain("。")})},
         .On = homeMap},
        {.Id = 10,
         .Type = server,
         .Rect = buildButton,
         .Cmd = cityActions::construct.id,
         .Dialog = {say({plain("城主，请点击"), hi("建造"), plain("。")})},
         .On = construction},
        {.Id = 11,
         .Rect = std::array<double, 4>{191, 1090, 85, 85},
         .Dialog = {say(
             {plain("今主城规模渐显，而江湖纷争频频，城主可在"), hi("试炼"), plain("中先行验兵，以待江湖征战！")})},
         .On = homeMap},
        {.Id = 12,
         .Rect = std::array<double, 4>{-100, -100, 2000, 2000},
         .Dialog = {say(
             {plain("此乃"), hi("试炼之图卷"), plain("，上有九州地貌及背景等详述，现在开启城主的试炼吧！")})}},
        {.Id = 13,
         .Rect = std::array<double, 4>{150, 370, 100, 100},
         .Dialog = {say({plain("九州试炼乃侍卫历练的最佳场所,"), hi("进攻"), plain("试炼据点可解锁更多地图。")})},
         .On = trials},
        {.Id = 14, .Rect = std::array<double, 4>{323, 990, 140, 50}, .On = trials},
        {.Id = 15,
         .Rect = std::array<double, 4>{161, 1026, 140, 50},
         .Dialog = {say({hi("推荐阵容"), plain("，助您快速布阵")})},
         .On = trials},
        {.Id = 16,
         .Type = server,
         .Rect = std::array<double, 4>{471, 1026, 140, 50},
         .Cmd = trialsActions::attack.id,
         .On = trials},
        {.Id = 17,
         .Dialog = {say({plain("各种艰难险阻正等城主逐一攻破，不妨一路披荆斩棘"), hi("继续征战"), plain("吧！")})}},
    };
    return steps;
}

// Keyed by the lord's level as plain decimal text: "3" is found, "03" would not be.
const std::map<std::string, Steps>& levelGuides() {
    static const std::map<std::string, Steps> guides{
        {"3",
         {point(rolePortrait, {say({hi("统率"), plain("乃征战江湖"), hi("统领率兵之人数"), plain("，"), hi("提升统率"),
                                    plain("可助城主早日成就江湖霸业。")})}),
          point({556, 657, 80, 80},
                {say({plain("沙场征战需天时地利人和，提升统率核心之法当以"), hi("提升天道"), plain("为先。")})}),
          speakOnly({say({plain("提升天道之法众多，"), plain("城主可"), hi("每日修炼1次天道"), plain("或"),
                          hi("使用天书"), plain("皆可提升天道。")})})}},
        {"4",
         {point(rolePortrait, {say({plain("提升实力同时，城主莫要忘了"), hi("研习天赋"), plain("。")})}),
          point({250, 105, 140, 50}, {say({plain("选择"), hi("天赋"), plain("选项。")})}),
          point({130, 415, 170, 170}, {say({hi("学习天赋"), plain("可提升主城发展、战斗等。")})}),
          speakOnly({say({plain("城主等级每升一级可得2点天赋点，学习一次天赋需扣除"), hi("1点"), plain("。")}),
                     plainLine("城主，针对主城的发展方向，选择需要的天赋学习吧。")})}},
    };
    return guides;
}

// The outer key is the building's position, the inner one its level. The first step is written out
// field by field because point() has no parameter for Move.
const std::map<std::string, std::map<std::string, Steps>>& buildingLevelGuides() {
    static const std::map<std::string, std::map<std::string, Steps>> guides{
        {"105",
         {{"12",
           {{.Rect = Rect{300, 400, 190, 145},
             .Move = innView,
             .Dialog = {say(
                 {plain("城主如今名震江湖，听闻"), hi("龙门镇"), plain("汇聚江湖能人异士，城主可乘马车前往结识。")})}},
            point({505, 610, 190, 145},
                  {say({plain("据说此"), hi("龙门镇"), plain("，非等闲之辈方可进入，城主来此定不虚此行。")}),
                   say({plain("近来江湖强盗猖獗，"), hi("龙门镖局"),
                        plain("每日重金招募镖师，城主足智多谋不妨前去一试。")})}),
            speakOnly({say({plain("龙门镖局于"), hi("每日8时"), plain("开放,向"), hi("龙门镖师"),
                            plain("领取任务后即可"), hi("开始押镖"), plain("。")})})}}}},
    };
    return guides;
}

// The outer key is a home position, or "A" with an alliance building's number; the inner one is
// the button's number. Each guide ends with a step that only speaks, after its last target.
const std::map<std::string, std::map<std::string, Steps>>& buildingGuides() {
    static const std::map<std::string, std::map<std::string, Steps>> guides{
        {"107",
         {{"3",
           {point({320, 390, 100, 200}, {say({plain("此乃"), hi("藏经阁"), plain("，研究秘籍的场所。")}),
                                         say({hi("研究秘籍"), plain("可提升主城实力，请选择其中一卷。")})}),
            point({320, 220, 100, 100}, {say({plain("点击查看秘籍——"), hi("初级囤积术"), plain("。")})}),
            speakOnly({say({plain("城主，"), hi("研究"), plain("初级囤积术，可提升仓库保护量。")}),
                       plainLine("藏经阁还有大量秘籍供城主研习。")})}}}},
        {"414",
         {{"1",
           {point({304, 401, 100, 100},
                  {say({plain("此"), hi("门楼"), plain("作为城防建筑可以延缓主城被攻击后进入破城或废墟状态。")}),
                   say({plain("被攻击后，耐久减少时，可使用“"), hi("石材"), plain("”道具对门楼进行"), hi("修复"),
                        plain("。")})}),
            point({557, 186, 100, 100}, {plainLine("城主可点击查看城门详细说明。")}),
            point({250, 540, 77, 77},
                  {say({plain("解锁"), hi("守护兽"), plain("也可增加城防的耐久，城主可点击查看守护兽详细说明。")})}),
            speakOnly({say({plain("在条件满足时，就"), hi("解锁守护兽"), plain("来为城主守护主城的安宁吧！")})})}}}},
        {"A2",
         {{"1",
           {point({133, 536, 200, 150},
                  {say({plain("欢迎来到联盟！"), hi("强大的科技"), plain("、"), hi("丰富的秘境副本"), plain("、"),
                        hi("独享的黑市商品"), plain("均已备好！")}),
                   say({plain("让我们一起为联盟的崛起奋斗吧！首先来看一下"), hi("联盟最为强大的科技"), plain("。")})}),
            speakOnly(
                {say({plain("优先捐赠"), hi("联盟等级"), plain("可以解锁更多科技。")}),
                 say({hi("捐赠"), plain("可"), hi("提高科技等级"), plain("，使用元宝捐赠将获得额外收益。")})})}}}},
        {"A3",
         {{"1",
           {point(allianceInfoButton, {say({plain("此乃"), hi("黑市"),
                                            plain("，可用个人银票购买到不少宝贝，城主不妨点击查看更多黑市详情吧！")})}),
            point({119, 448, 116, 42}, {say({plain("点击选择心仪道具，城主便可进行购买了。")})}),
            speakOnly({say({plain("黑市会"), hi("定时刷新道具"), plain("，城主应该经常来看一看。")})})}}}},
        {"A5",
         {{"1",
           {point(allianceInfoButton, {say({hi("击杀"), plain("关卡内的"), hi("守护者"), plain("，全盟可"),
                                            hi("获得宝箱"), plain("同时开启更多神秘之地！")}),
                                       say({plain("城主不妨"), hi("点击查看"), plain("秘境全部秘密。")})}),
            speakOnly({say({plain("领取宝箱需要的"), hi("贡献"), plain("，可通过"), hi("书院捐赠"), plain("和"),
                            hi("攻打秘境关卡"), plain("来获取。")})})}}}},
    };
    return guides;
}

// Returns the address of the entry inside the table, so the table has to outlive the pointer; the
// static maps do. In the building guides "414" with "1" gives four steps, while "414" with "2"
// fails at the inner map and "999" at the outer one, both giving null.
template <typename Table>
const Steps* find(const Table& table, const std::string& key, const std::string& sub) {
    const auto outer = table.find(key);
    if (outer == table.end()) return nullptr;
    const auto inner = outer->second.find(sub);
    return inner == outer->second.end() ? nullptr : &inner->second;
}

}  // namespace

const Steps* levelGuide(const std::string& level) {
    const auto found = levelGuides().find(level);
    return found == levelGuides().end() ? nullptr : &found->second;
}

const Steps* buildingLevelGuide(const std::string& position, const std::string& level) {
    return find(buildingLevelGuides(), position, level);
}

const Steps* buildingGuide(const std::string& key, const std::string& button) {
    return find(buildingGuides(), key, button);
}

// Returns a reference, unlike the keyed lookups, because this guide has no key that could fail to
// match.
const Steps& orderGuide() {
    static const Steps steps{
        point({570, 110, 100, 100}, {say({plain("城主，聚宝盆中有"), hi("未验证订单"), plain("。")})}),
        point({400, 110, 100, 100}, {say({plain("选择"), hi("订单"), plain("查看")})}),
        speakOnly({say({plain("点击"), hi("重新验证"), plain("，验证成功即可获得购买商品。")})}),
    };
    return steps;
}

// Numbers count from 1, so step 1 is index 0 and step 17 is index 16. Both 0 and 18 give null.
const Step* forcedStep(int number) {
    const auto& steps = forcedSteps();
    // The size is cast to int so that the comparison stays signed, and the test comes before the
    // subtraction below, which would otherwise turn 0 into a huge unsigned index.
    if (number < 1 || number > static_cast<int>(steps.size())) return nullptr;
    return &steps[static_cast<std::size_t>(number - 1)];
}

// Speaker 0 is the default in Line and the builders here do not change it, so every line in these
// tables gets this name.
std::string speakerName(int speaker) {
    return speaker == 0 ? "月倾城" : "";
}

}  // namespace guideSteps
