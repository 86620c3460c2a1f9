/*
 * Lays out chat messages as lines of text, emoticons and coordinate links, and builds the emoticon
 * picker and the VIP mark. createContentGroup feeds the segments in order to one Typesetter, which
 * keeps the pen, the used room and the line number between them. Room is counted in character
 * units to decide where lines break, while the drawn widths move the pen. Once a line limit is
 * passed, an ellipsis is drawn and the segments after it are ignored.
 */
#include "game/common/chatContent.h"

#include <algorithm>
#include <span>

#include "core/common/text.h"
#include "game/common/convertMod.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"

namespace chatMod {
namespace {

constexpr double lineSpacing = 37;
constexpr double wideCharacterUnits = 2;
constexpr double emoticonUnits = 3;
// A cut ends on the character that reaches its room, so a chunk runs past it by less than the widest character: a
// four-byte one, 3 units.
constexpr double widestCharacterUnits = 3;
constexpr double emoticonSize = 45;
// This comes to 42.5 points, slightly less than the 45 at which an emoticon is drawn.
constexpr double emoticonAdvance = 0.9 * emoticonSize + 2;

/// Writes segments one after another. Room is measured in units, and only the pen moves by what is really drawn.
class Typesetter {
public:
    // options_ is a reference, so the options must outlive the Typesetter; createContentGroup
    // keeps it as a local for that reason.
    Typesetter(Group group, const ContentOptions& options) : group_(std::move(group)), options_(options) {}

    void write(const Segment& segment) {
        if (isCutOff_) return;
        const auto table = emoticons();
        // The emoticon table is searched first, then links are tried. A link segment in which no
        // coordinates are found falls through to plain text.
        const auto emoticon = std::ranges::find(table, segment.id, &Emoticon::id);
        if (emoticon != table.end()) return writeEmoticon(*emoticon);

        if (segment.id == Segment::link && !options_.isNotSkip) {
            if (const auto links = searchCoordinate(segment.str); !links.empty()) return writeLink(links.front());
        }
        writeText(segment.str);
    }

private:
    double roomLeft() const { return options_.nMaxLen - usedUnits_; }

    void newLine() {
        pen_ = {0, pen_.y + lineSpacing};
        usedUnits_ = 0;
        ++line_;
    }

    void advance(double points, double units) {
        pen_.x += points;
        usedUnits_ += units;
        // Recorded before a possible wrap, so that an ellipsis follows the last item and does not
        // open the next line.
        lastItemEnd_ = pen_;
        if (roomLeft() <= 0) newLine();
    }

    /// Moves to a line that has these units free. False, after an ellipsis, when that is one line too many.
    bool makeRoom(double units) {
        if (isCutOff_) return false;
        if (roomLeft() < units) newLine();
        isCutOff_ = options_.nMaxLine && line_ > *options_.nMaxLine;
        if (isCutOff_) drawText("...", lastItemEnd_);
        return !isCutOff_;
    }

    Text drawText(const std::string& text, Point at) const {
        return uiMod::plainText({.parent = group_,
                                 .x = at.x,
                                 .y = at.y,
                                 .str = text,
                                 .size = options_.fontSize,
                                 .color = options_.colorId,
                                 .anchor = Anchor::topLeft});
    }

    void writeEmoticon(const Emoticon& emoticon) {
        if (!makeRoom(emoticonUnits)) return;
        const auto sprite = sprNewMod::playSprite(group_, emoticon.animation, {pen_.x - 2, pen_.y - 10});
        sprite->setAnchor(0, 0);
        // The size is scaled from the sprite's own, and a width of zero would mean dividing by it.
        if (sprite->width() > 0) sprite->setScale(emoticonSize / sprite->width(), emoticonSize / sprite->height());
        advance(emoticonAdvance, emoticonUnits);
    }

    void writeLink(const CoordinateLink& link) {
        // Two units beyond the digits: coordinates 12 and 345 take 2 + 2 + 3 = 7.
        const auto units = static_cast<double>(2 + std::to_string(link.x).size() + std::to_string(link.y).size());
        if (roomLeft() < units) newLine();
        const auto drawn = convertMod::createSkipPos(
            {.parent = group_,
             .x = link.x,
             .y = link.y,
             .fontSize = options_.fontSize - 1,
             .colorId2 = 7,
             .style = link.isDotted ? convertMod::TileForm::point : convertMod::TileForm::comma,
             .isNotTouch = true,
             .listener = options_.skipListener});
        drawn->setPosition(pen_.x, pen_.y - 3);
        advance(drawn->width(), units);
    }

    void writeText(const std::string& text) {
        if (!makeRoom(wideCharacterUnits)) return;
        bool isFirst = true;
        for (const auto& piece : common::split(text, "\n")) {
            // A break comes before each piece except the first, so "a\nb" makes one new line and
            // an empty piece leaves a blank one.
            if (!std::exchange(isFirst, false)) newLine();
            for (const auto& chunk : chunksOf(piece)) writeChunk(chunk);
        }
    }

    /// The first fills the rest of this line, and each further one a whole line.
    std::vector<std::string> chunksOf(const std::string& piece) const {
        if (common::countLen(piece) <= roomLeft()) return {piece};
        const auto narrow = common::cutString(piece, roomLeft());
        // Both subspan(1) and front() below need at least one chunk.
        if (narrow.empty()) return {};

        // The rest is what the cut gave after its first chunk, and never a search of the piece: a chunk may end in
        // blanks that the piece does not hold, where the measure counted more than the cut charged.
        std::string rest;
        for (const auto& chunk : std::span(narrow).subspan(1)) rest += chunk;
        // The rest was cut to the room left on the first line, so it is joined and cut again to
        // full lines. With 20 units a line and 5 left, thirty one-unit characters become chunks of
        // 5, 20 and 5.
        auto chunks = common::cutString(rest, options_.nMaxLen);
        chunks.insert(chunks.begin(), narrow.front());
        return chunks;
    }

    void writeChunk(const std::string& chunk) {
        const double units = common::countLen(chunk);
        // A chunk cut for this line may overrun it by less than 3 units and still belongs here.
        // With 5 units left, a chunk of 7 stays and one of 8 moves to a new line.
        if (units >= roomLeft() + widestCharacterUnits) newLine();
        // advance() has already wrapped a full line, so asking for 0 units serves to check the
        // line limit before drawing.
        if (!chunk.empty() && makeRoom(0)) advance(drawText(chunk, pen_)->width(), units);
    }

    Group group_;
    const ContentOptions& options_;
    Point pen_;
    Point lastItemEnd_;
    double usedUnits_ = 0;
    int line_ = 1;
    bool isCutOff_ = false;
};

}  // namespace

Group createContentGroup(const ContentOptions& options) {
    auto group = display::newGroup(options.parent, {options.x, options.y});
    Typesetter typesetter(group, options);
    // The loop needs no early exit, because write() returns at once after a cut-off.
    for (const auto& segment : options.tSplitMsg) typesetter.write(segment);
    return group;
}

Group createExpressionView(const ExpressionViewOptions& options) {
    constexpr int perRow = 8;
    constexpr double gridHeight = 270;

    auto view = display::newGroup(options.parent);
    uiMod::createRegularNinePatchImage({.parent = view,
                                        .imgPath = "assets/unpack/bg/chat_expression_bg.jpg",
                                        .height = options.boxHeight,
                                        .cornerWidth = 50,
                                        .cornerHeight = 80,
                                        .anchor = Anchor::topLeft});
    view->swallowInput();

    // Centres the 270-high grid in the box: a box of 300 leaves 15 above it.
    const auto grid = display::newGroup(view, {12, (options.boxHeight - gridHeight) / 2});
    for (const Emoticon& emoticon : sortTableOnId()) {
        // Places count from 1 and the grid from 0, so place 9 opens the second row.
        const Point place = uiMod::Grid{{45, 30}, {75, 70}, perRow}.at(emoticon.place - 1);
        const auto face = imageMod::create(grid, "sprite_expr", 1, emoticon.stillFrame, place);
        face->setSize({60, 60});
        // The emoticon and the listener are copied, as the tap comes long after the loop and the
        // options are gone.
        face->onTap([emoticon, select = options.selectListener] {
            if (select) select(emoticon);
        });
    }
    return view;
}

Group createVipMark(const Group& parent, int level, Point position) {
    const auto mark = display::newGroup(parent, position);
    const auto word = uiMod::anchored(imageMod::create(mark, "other", 1, "vip"), Anchor::left);
    // The word is anchored at its left edge, so its width is where the digits begin. Both are laid
    // out at full size, and the group is scaled afterwards.
    uiMod::numberUsingImage({.parent = mark, .x = word->width(), .value = level, .set = "num_vip", .step = 15});
    mark->setScale(0.6);
    return mark;
}

}  // namespace chatMod
