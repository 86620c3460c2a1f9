// Every cutter and wrapper of texts, over texts of two-, three- and four-byte characters and of mixed widths: none
// throws, none splits a character, and what it keeps is the text's beginning.
#include <gmock/gmock.h>

#include <map>

#include "base/utf8.h"
#include "core/common/text.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/mysteryRealm.h"
#include "game/common/chatContent.h"
#include "game/mail/screens/chatRows.h"
#include "platform/text.h"
#include "screenTest.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"

namespace {

using Texts = std::vector<std::string>;
class TextCutters : public CommonScreenTest {
protected:
    Group view = display::newGroup();
};

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

/// None holds a blank, so that the blanks that pad a cut can be told from the text.
const Texts texts = {
    "江湖",      "éü·ñ",  repeated("😀", 12), "Wi江😀·x",
    "😀a😀江W😀Mi", "江湖·", "a·江😀@lW",        repeated("江", 20) + repeated("😀", 5),
};

constexpr double widths[] = {0.5, 1, 2, 3, 4, 5, 7, 8, 9, 26};

bool hasTwoByteCharacter(const std::string& text) {
    return std::ranges::any_of(utf8::split(text), [](const std::string& character) { return character.size() == 2; });
}

/// The pieces are whole characters, and together the text's beginning, with no blank that it does not hold: all of
/// it, but where a two-byte character counted less than it costs to cut and so used up the total before the end.
void expectBeginning(const Texts& pieces, const std::string& text, const std::string& what) {
    std::string joined;
    for (const auto& piece : pieces) {
        EXPECT_EQ(utf8::repair(piece), piece) << what;
        joined += piece;
    }
    EXPECT_TRUE(text.starts_with(joined)) << what << ": " << joined;
    if (!hasTwoByteCharacter(text)) {
        EXPECT_EQ(joined, text) << what;
    }
}

/// The chat layout begins on its first line, and no line runs past its room by as much as a four-byte character.
void expectLinesInRoom(const Group& group, double lineUnits, const std::string& what) {
    std::map<double, double> unitsByLine;
    for (const auto& child : group->children()) {
        const auto label = child.as<display::TextObject>();
        if (label && label->text() != "...") unitsByLine[child->y] += common::countLen(label->text());
    }
    if (unitsByLine.empty()) return ADD_FAILURE() << what << ": nothing drawn";
    EXPECT_EQ(unitsByLine.begin()->first, 0) << what;
    for (const auto& [y, units] : unitsByLine) EXPECT_LT(units, lineUnits + 3) << what << " at " << y;
}

Texts labelsOf(const Group& group) {
    Texts labels;
    for (const auto& child : group->children()) {
        const auto label = child.as<display::TextObject>();
        if (label && label->text() != "...") labels.push_back(label->text());
    }
    return labels;
}

TEST_F(TextCutters, KeepWholeCharactersFromTheStart) {
    for (const auto& text : texts) {
        EXPECT_EQ(common::ustring(text), utf8::split(text)) << text;
        for (const double width : widths) {
            const auto what = fmt::format("{} at {}", text, width);
            expectBeginning(common::cut(text, width), text, "cut " + what);
            expectBeginning(common::cutString(text, width), text, "cutString " + what);
            for (const std::optional<int> lines : {std::optional<int>(), std::optional<int>(2)}) {
                const auto group = chatMod::createContentGroup(
                    {.parent = view, .tSplitMsg = {{text}}, .nMaxLen = std::max(width, 2.0), .nMaxLine = lines});
                const auto labels = labelsOf(group);
                expectLinesInRoom(group, std::max(width, 2.0), "chat " + what);
                if (lines) {
                    for (const auto& label : labels) EXPECT_EQ(utf8::repair(label), label) << what;
                } else {
                    expectBeginning(labels, text, "chat " + what);
                }
            }
            const auto runs = uiMod::mulColorText({.parent = view, .strs = {text, text}, .width = width * 10});
            expectBeginning(labelsOf(runs), text + text, "runs " + what);
            const auto wrapped = display::newText({.parent = view, .text = text, .size = 20, .width = width * 10});
            EXPECT_GE(wrapped->lineCount(), 1) << what;
        }
        auto notice = allianceHall::shortNotice(text);
        if (notice != text) {
            EXPECT_TRUE(notice.ends_with("...")) << notice;
            notice.resize(notice.size() - 3);
            EXPECT_TRUE(text.starts_with(notice)) << notice;
        }
        EXPECT_EQ(utf8::repair(notice), notice);
        // From the sixth character to the fourth from the end.
        const auto characters = utf8::split(text);
        const auto time = mysteryRealm::recordTime(text);
        EXPECT_EQ(time, characters.size() < 9 ? text : utf8::substr(text, 5, characters.size() - 8)) << text;
    }
}

TEST_F(TextCutters, CutByTheirUnits) {
    const std::string smile = "😀";
    // A four-byte character counts 3 and costs 3, so no cut makes up a difference with blanks.
    EXPECT_EQ(common::cutString(smile + "a", 10), Texts{smile + "a"});
    EXPECT_EQ(common::cut("a" + smile, 3), Texts{"a" + smile});
    EXPECT_EQ(common::cutString(repeated(smile, 12), 8), Texts(4, repeated(smile, 3)));
    EXPECT_EQ(allianceHall::shortNotice(repeated(smile, 12)), repeated(smile, 9) + "...");

    using Lines = std::vector<std::pair<std::string, double>>;
    const auto layOut = [this](const std::vector<chatMod::Segment>& segments, double lineUnits,
                               std::optional<int> maxLines = {}) {
        Lines lines;
        const auto group = chatMod::createContentGroup(
            {.parent = view, .tSplitMsg = segments, .nMaxLen = lineUnits, .nMaxLine = maxLines});
        for (const auto& child : group->children())
            lines.emplace_back(child.as<display::TextObject>()->text(), child->y);
        return lines;
    };
    // Each chunk counts 9 units against a line of 8 and stays on its line.
    EXPECT_EQ(
        layOut({{repeated(smile, 12)}}, 8),
        (Lines{
            {repeated(smile, 3), 0}, {repeated(smile, 3), 37}, {repeated(smile, 3), 74}, {repeated(smile, 3), 111}}));
    // The cut reaches 8 units only with the four-byte character, 2 past the room.
    EXPECT_EQ(layOut({{"江江江a" + smile + "江"}}, 8), (Lines{{"江江江a" + smile, 0}, {"江", 37}}));
    // The ticker: after "燕归南 : " (7.5 units) ten of them reach the 36 units of its one line.
    EXPECT_EQ(layOut({{"燕归南 : "}, {repeated(smile, 12)}}, 36, 1),
              (Lines{{"燕归南 : ", 0}, {repeated(smile, 10), 0}, {"...", 0}}));
}

void collect(const Group& group, std::vector<Object>& boxes, std::vector<Object>& labels) {
    for (const auto& child : group->children()) {
        if (child.as<uiMod::NinePatchObject>()) {
            boxes.push_back(child);
        } else if (child.as<display::TextObject>()) {
            labels.push_back(child);
        } else if (const auto inner = child.as<display::GroupObject>()) {
            collect(inner, boxes, labels);
        }
    }
}

TEST_F(TextCutters, WhatIsSaidStaysInItsBubble) {
    const std::string smile = "😀";
    for (const auto& said : {repeated(smile, 12), "江湖" + repeated(smile, 12), repeated(smile, 40),
                             repeated("江", 15) + "a" + repeated(smile, 3), repeated("江", 40)}) {
        ChatMessage message{.Name = "燕归南", .Content = {.text = said}};
        const auto row = chatRows::messageRow({.parent = view, .message = message, .channel = ChatChannel::world});
        std::vector<Object> boxes;
        std::vector<Object> labels;
        collect(row, boxes, labels);
        ASSERT_EQ(boxes.size(), 1U) << said;
        const auto bubble = boxes.front()->contentBounds();
        std::string shown;
        for (const auto& label : labels) {
            const auto text = label.as<display::TextObject>()->text();
            if (text.empty() || said.find(text) == std::string::npos) continue;
            shown += text;
            const auto drawn = label->contentBounds();
            EXPECT_TRUE(bubble.contains({drawn.xMin, drawn.yMin}) && bubble.contains({drawn.xMax, drawn.yMax}))
                << said << ": " << text;
        }
        EXPECT_EQ(shown, said);
    }
}

}  // namespace
