// Every cutter and wrapper of texts, over texts of two-, three- and four-byte characters and of mixed widths: none
// throws, none splits a character, and what it keeps is the text's beginning.
#include <gmock/gmock.h>

#include "base/utf8.h"
#include "core/common/text.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/mysteryRealm.h"
#include "game/common/chatContent.h"
#include "platform/text.h"
#include "screenTest.h"
#include "ui/widgets/labels.h"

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

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// The pieces are whole characters, and together the text's beginning: all of it, but where a two-byte character
/// counted less than it costs to cut and so used up the total before the end.
void expectBeginning(const Texts& pieces, const std::string& text, const std::string& what) {
    std::string joined;
    for (const auto& piece : pieces) {
        EXPECT_EQ(utf8::repair(piece), piece) << what;
        joined += piece;
    }
    joined = withoutBlanks(joined);
    EXPECT_TRUE(text.starts_with(joined)) << what << ": " << joined;
    if (!hasTwoByteCharacter(text)) {
        EXPECT_EQ(joined, text) << what;
    }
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
            EXPECT_TRUE(text.starts_with(withoutBlanks(notice))) << notice;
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
    // A four-byte character counts 3 and costs 2: the blanks that make up the difference cost 1 each, and a cut
    // chunk of a chat line may so end in blanks that the text does not hold.
    EXPECT_EQ(common::cutString(smile + "a", 10), Texts{smile + "a "});
    EXPECT_EQ(common::cut("a" + smile, 3), (Texts{"a" + smile, " "}));
    EXPECT_EQ(common::cutString(repeated(smile, 12), 8), Texts(3, repeated(smile, 4)));
    // Each chunk counts 12 units against a line of 8, so each begins a line of its own and runs past it.
    const auto group =
        chatMod::createContentGroup({.parent = view, .tSplitMsg = {{repeated(smile, 12)}}, .nMaxLen = 8});
    std::vector<std::pair<std::string, double>> lines;
    for (const auto& child : group->children()) lines.emplace_back(child.as<display::TextObject>()->text(), child->y);
    EXPECT_EQ(lines, (decltype(lines){{repeated(smile, 4), 37}, {repeated(smile, 4), 111}, {repeated(smile, 4), 185}}));
}

}  // namespace
