#include "game/tasks/model/guideSteps.h"

#include <array>

namespace guideSteps {
namespace {

constexpr int highlight = 8;

Line say(std::vector<Run> runs) {
    return {.runs = std::move(runs)};
}

Run hi(std::string text) {
    return {std::move(text), highlight};
}

Run plain(std::string text) {
    return {std::move(text), 2};
}

constexpr std::array<double, 4> taskBar{200, 965, 240, 40};
constexpr std::array<double, 4> trainingHall{322, 571, 100, 100};
constexpr std::array<double, 4> buildButton{512, 1055, 140, 50};

const std::vector<Step>& forcedSteps() {
    using enum Kind;
    static const std::vector<Step> steps{
        {.Id = 1,
         .Rect = taskBar,
         .Dialog = {say({plain("民女乃“江湖第一谋士”"), hi("月倾城"), plain("，听闻城主重出江湖，特地前来协助。")}),
                    say({plain("天下武功，唯快不破，"), hi("主城任务"), plain("可助卿快速提升实力。")})}},
        {.Id = 2,
         .Rect = trainingHall,
         .Dialog = {say({hi("练功房"), plain("可以招募四种侍卫，需要"), hi("建造"), plain("方可招募。")})}},
        {.Id = 3,
         .Type = server,
         .Rect = std::array<double, 4>{512, 1050, 140, 50},
         .Cmd = 10101,
         .Dialog = {say({plain("此练功房可招募"), hi("力士"), plain("，力士侍卫身强体壮，素以力斧攻击横排敌人。")})}},
        {.Id = 4,
         .Type = server,
         .Rect = taskBar,
         .Cmd = 10902,
         .Dialog = {say({plain("练功房已经修建完成，主城任务可"), hi("领取奖励"), plain("。")})}},
        {.Id = 5,
         .Rect = trainingHall,
         .Move = Point{-603, -450},
         .Dialog = {say({hi("招募力士"), plain("，征战江湖吧！乱世纷扰以身挡，怒舞力斧血成行！")})}},
        {.Id = 6,
         .Rect = std::array<double, 4>{400, 678, 60, 60},
         .Dialog = {say({plain("城主点击选择"), hi("招募"), plain("。")})}},
        {.Id = 7, .Rect = buildButton, .Cmd = 10303, .btn = OtherButton{"招  募", 4, 1}},
        {.Id = 8,
         .Rect = std::array<double, 4>{325, 465, 60, 60},
         .img = {{"other", "building_tip_bg", 0, 10}, {"other", "disciple_head_1", 10, -20}},
         .Tips = "新手力士招募完成"},
        {.Id = 9,
         .Rect = std::array<double, 4>{322, 565, 80, 80},
         .Move = Point{-1570, -820},
         .Dialog = {say({plain("发展首先需要资源，民女请城主先行"), hi("建造木材场"), plain("。")})}},
        {.Id = 10,
         .Type = server,
         .Rect = buildButton,
         .Cmd = 10101,
         .Dialog = {say({plain("城主，请点击"), hi("建造"), plain("。")})}},
        {.Id = 11,
         .Rect = std::array<double, 4>{191, 1090, 85, 85},
         .Dialog = {say(
             {plain("今主城规模渐显，而江湖纷争频频，城主可在"), hi("试炼"), plain("中先行验兵，以待江湖征战！")})}},
        {.Id = 12,
         .Rect = std::array<double, 4>{-100, -100, 2000, 2000},
         .Dialog = {say(
             {plain("此乃"), hi("试炼之图卷"), plain("，上有九州地貌及背景等详述，现在开启城主的试炼吧！")})}},
        {.Id = 13,
         .Rect = std::array<double, 4>{150, 370, 100, 100},
         .Dialog = {say({plain("九州试炼乃侍卫历练的最佳场所,"), hi("进攻"), plain("试炼据点可解锁更多地图。")})}},
        {.Id = 14, .Rect = std::array<double, 4>{323, 990, 140, 50}},
        {.Id = 15,
         .Rect = std::array<double, 4>{161, 1026, 140, 50},
         .Dialog = {say({hi("推荐阵容"), plain("，助您快速布阵")})}},
        {.Id = 16, .Type = server, .Rect = std::array<double, 4>{471, 1026, 140, 50}, .Cmd = 10951},
        {.Id = 17,
         .Dialog = {say({plain("各种艰难险阻正等城主逐一攻破，不妨一路披荆斩棘"), hi("继续征战"), plain("吧！")})}},
    };
    return steps;
}

}  // namespace

const Step* forcedStep(int number) {
    const auto& steps = forcedSteps();
    if (number < 1 || number > static_cast<int>(steps.size())) return nullptr;
    return &steps[static_cast<std::size_t>(number - 1)];
}

std::string speakerName(int speaker) {
    return speaker == 0 ? "月倾城" : "";
}

}  // namespace guideSteps
