// The lost-skill hall's second tab: the fragments of each class, and their decomposition into essence.
#include <fmt/format.h>

#include "core/common/numbers.h"
#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/headMod.h"
#include "game/shop/model/goodsMod.h"
#include "game/trials/model/lostSkillRequests.h"
#include "game/trials/screens/lostSkillParts.h"
#include "game/trials/screens/trialsUi.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace lostSkillStorage {
namespace {

using namespace lostSkillMod;
using enums::goodsType::PIECES;

// Indexed by quality - 1: a fragment of quality 3 is announced with 6 essence.
constexpr std::array<int, 4> essenceByQuality{3, 4, 6, 10};
/// A cell is 120 points square, its left and top edges on the grid's columns and rows.
constexpr double cellHalf = 60;
constexpr std::array<const char*, 3> helpLines{"1、绝学残卷可通过分解获得绝学精华，分解后绝学残卷将消失；",
                                               "2、绝学残卷的品质越高，分解获得的绝学精华越多；",
                                               "3、绝学精华可强化侍卫的潜能。"};

void showHelp() {
    trialsUi::showNotes(
        {.title = "分解说明", .lines = {helpLines.begin(), helpLines.end()}, .height = 360, .top = HALF_H - 90});
}

// Returns a group without a parent, to be handed to the message popup as its content. Both ways of
// decomposing use it.
Group essenceGain(std::int64_t essence) {
    auto content = display::newGroup();
    imageMod::create(content, "other", 1, "essence_small", {-90, 0});
    uiMod::mulColorText({.parent = content,
                         .x = -64,
                         .strs = {"绝学精华", fmt::format("+{}", essence)},
                         .colors = {13, 6},
                         .size = 26});
    return content;
}

// Keeps one scroll view per class and shows one at a time. `preShowTab` fills them from the model,
// a tapped fragment opens its details, and a finished decomposition rewrites the essence and
// rebuilds the grids it touches. Grids and heads are indexed by jobId - 1.
class StorageObject : public tabPanel::TabContent {
public:
    void build() {
        display::newImage(this, "assets/unpack/bg/lostskill_storage.jpg", {HALF_W, SCREEN_H - 500});
        heads_ = lostSkillParts::addHeads(this, 220, [this](int jobId) { choose(jobId); });
        // `grids_` has four places, so `jobCount` must not exceed 4. The views stay empty here and
        // get their icons in `preShowTab`.
        for (int jobId = 1; jobId <= jobCount; ++jobId) {
            grids_[static_cast<std::size_t>(jobId - 1)] = widget::newScrollView({.parent = this,
                                                                                 .left = 20,
                                                                                 .top = 330,
                                                                                 .width = 600,
                                                                                 .height = 700,
                                                                                 .topPadding = 10,
                                                                                 .bottomPadding = 10,
                                                                                 .horizontalScrollDisabled = true});
        }
        lostSkillParts::addEssenceLine(this, {40, 1080}, essence_);
        auto help = myWidget::createButton(
            {.parent = this, .x = 400, .y = 1080, .defaultFile = "btn_info", .onRelease = showHelp});
        help->setScale(0.9);
        myWidget::textButton({.parent = this,
                              .x = 520,
                              .y = 1080,
                              .text = "一键分解",
                              .isRed = true,
                              .scaleNum = 1.6,
                              .onRelease = [this] { decomposeAll(); }});
        // Comes after the loop because `choose` dereferences every grid. It leaves the first
        // class's view visible and hides the others.
        choose(1);
    }

    // Reads essence, fragments and ranks afresh each time it is called, so changes made while
    // another tab was open show up. The hidden classes are filled too, which lets `choose` get by
    // with switching visibility.
    void preShowTab() override {
        essence_->setText(common::groupDigits(getEssenceNum()));
        for (int jobId = 1; jobId <= jobCount; ++jobId) {
            rebuild(jobId);
            heads_[static_cast<std::size_t>(jobId - 1)]->update(getRank(jobId));
        }
    }

private:
    void choose(int jobId) {
        for (int number = 1; number <= jobCount; ++number)
            grids_[static_cast<std::size_t>(number - 1)]->isVisible = number == jobId;
    }

    // Replaces all icons of one class. The old ones must go first, or the new icons would be laid
    // over them.
    void rebuild(int jobId) {
        const auto& grid = grids_[static_cast<std::size_t>(jobId - 1)];
        grid->content()->removeChildren();
        const auto ids = getAllPiecesId(jobId);
        for (std::size_t index = 0; index < ids.size(); ++index) {
            // Copied out of the list because the tap handler outlives `ids`.
            const int pieceId = ids[index];
            auto icon = headMod::newItemIcon({.parent = grid->content(),
                                              .x = cellHalf + 154.0 * static_cast<double>(index % 4),
                                              .y = cellHalf + 160.0 * static_cast<double>(index / 4),
                                              .itemType = PIECES,
                                              .itemId = pieceId,
                                              .count = getCurPieces(pieceId),
                                              .width = 120,
                                              .height = 120});
            icon->onTap([this, jobId, pieceId] { showFragment(jobId, pieceId); });
        }
    }

    // The details are a snapshot: the count is read when the box opens, and the box is closed
    // rather than updated after a decomposition. `jobId` is passed along so that the right grid
    // can be rebuilt.
    void showFragment(int jobId, int pieceId) {
        auto layer = display::newGroup(globalGroup());
        auto box = gameUiMod::createPopupBoxBg({.parent = layer, .height = 480, .titleText = "碎片详情"});
        const double top = HALF_H - 170;
        goodsMod::addAwardCell({.parent = box,
                                .x = 140,
                                .y = top + 60,
                                .goods = {.Type = PIECES, .Id = pieceId},
                                .count = goodsMod::CountBadge::none,
                                .name = getPieceName(pieceId),
                                .nameAt = {80, -40},
                                .nameSize = 26,
                                .nameColor = dialogParts::headingColor,
                                .nameAnchor = Anchor::left});
        dialogParts::addLabel(box, {220, top + 60}, fmt::format("拥有：{}", getCurPieces(pieceId)), 22);
        uiMod::plainText({.parent = box,
                          .x = 70,
                          .y = top + 130,
                          .str = "说明：" + getDesc(pieceId),
                          .size = 20,
                          .color = 10,
                          .anchor = Anchor::topLeft,
                          .width = 500});
        display::newRect(box, {HALF_W, top + 230}, {520, 2}, Color::rgb(170, 130, 80));
        myWidget::createButton(
            {.parent = box, .x = 100, .y = top + 290, .defaultFile = "btn_info", .onRelease = showHelp});
        myWidget::textButton({.parent = box,
                              .x = HALF_W,
                              .y = top + 290,
                              .text = "分解",
                              .isRed = true,
                              .onRelease = [this, box, jobId, pieceId] {
                                  // The list of spare fragments is asked for at the tap, not when
                                  // the box opens, so the choice below rests on the present stock.
                                  const auto spare = getAllDecomPieceId();
                                  const auto go = [this, box, jobId, pieceId] { decompose(box, jobId, pieceId); };
                                  // A fragment on the spare list is decomposed without a question.
                                  // Any other one may still serve a later composition, so the
                                  // player has to confirm first; cancelling closes the details as
                                  // well.
                                  if (std::ranges::find(spare.ids, pieceId) != spare.ids.end()) return go();
                                  gameUiMod::showConfirmDialog({.title = "提示",
                                                                .content = "此残卷可用于后续合成 是否继续分解？",
                                                                .okText = "分解",
                                                                .okListener = go,
                                                                .cancelListener = [box] { box->removeGroup(); }});
                              }});
    }

    // Everything after the request waits for the reply: until then the box stays open and the grid
    // keeps its old counts.
    void decompose(const PopupBox& box, int jobId, int pieceId) {
        requestDecompose(pieceId, owned(this, [this, box, jobId, pieceId](const SkillReply& reply) {
                             // The total in the reply takes precedence; if the reply carries none,
                             // the model's own number is shown.
                             essence_->setText(common::groupDigits(reply.Essence.value_or(getEssenceNum())));
                             // Keeps the index within the four table entries whatever the model
                             // returns: a quality of 0 is treated as 1, and 6 as 4.
                             const int quality = std::clamp(getQuanlity(pieceId), 1, 4);
                             gameUiMod::showMsgPopup(
                                 {.showGroup = essenceGain(essenceByQuality[static_cast<std::size_t>(quality - 1)])});
                             box->removeGroup();
                             // One class is enough here, since the fragment belongs to `jobId`;
                             // `decomposeAll` has to rebuild them all.
                             rebuild(jobId);
                         }));
    }

    // Takes one snapshot of the spare fragments and uses it for the question, the request's
    // follow-up and the message, so the amount announced is the amount that the player agreed to.
    void decomposeAll() {
        const auto spare = getAllDecomPieceId();
        auto lines = display::newGroup();
        dialogParts::addCaption(lines, {HALF_W, HALF_H - 120}, "是否对所有无用的绝学残卷进", 26);
        dialogParts::addCaption(lines, {HALF_W, HALF_H - 80}, "行分解？", 26);
        uiMod::mulColorText({.parent = lines,
                             .x = HALF_W,
                             .y = HALF_H - 20,
                             .strs = {"可分解数量：", std::to_string(spare.count)},
                             .colors = {10, 7},
                             .anchor = Anchor::center});
        // The label, the icon and the amount are created without a position, because centring them
        // needs their measured widths.
        auto label = dialogParts::addLabel(lines, {}, "可得绝学精华：", 24, 10);
        auto icon = imageMod::create(lines, "other", 1, "essence_small");
        auto amount = dialogParts::addLabel(lines, {}, common::groupDigits(spare.essence), 24, 7);
        // The 8 is the sum of the two gaps of 4 around the icon. With widths of 150, 30 and 40 the
        // line is 228 wide and starts at HALF_W - 114.
        const double width = label->width() + icon->width() + amount->width() + 8;
        label->setPosition(HALF_W - width / 2, HALF_H + 20);
        // The icon is placed by its centre and the texts by their left edges, hence the half
        // widths. In the same example its centre is at -114 + 150 + 15 + 4 = 55 from the middle
        // and the amount starts at 55 + 15 + 4 = 74, ending at 114.
        icon->setPosition(label->x + label->width() + icon->width() / 2 + 4, HALF_H + 20);
        amount->setPosition(icon->x + icon->width() / 2 + 4, HALF_H + 20);
        gameUiMod::showConfirmDialog({.title = "一键分解",
                                      .showG = lines,
                                      .okText = "分解",
                                      .isGray = spare.count <= 0,
                                      .okListener = owned(this, [this, spare] {
                                          // With nothing to decompose the dialog still opens with
                                          // a grey button, and this test keeps a press on it from
                                          // sending a request.
                                          if (spare.count <= 0) return;
                                          requestDecomposeAll(owned(this, [this, spare](const SkillReply& reply) {
                                              essence_->setText(
                                                  common::groupDigits(reply.Essence.value_or(getEssenceNum())));
                                              // The gain comes from the snapshot, while the total
                                              // above comes from the reply or the model.
                                              gameUiMod::showMsgPopup({.showGroup = essenceGain(spare.essence)});
                                              // The items are removed from the local stock before
                                              // the grids are rebuilt, since `rebuild` reads ids
                                              // and counts anew.
                                              for (const int id : spare.ids) goodsMod::removeItem(PIECES, id);
                                              for (int jobId = 1; jobId <= jobCount; ++jobId) rebuild(jobId);
                                          }));
                                      })});
    }

    // One head per class, in class order; `preShowTab` relies on there being at least `jobCount`
    // of them.
    std::vector<lostSkillParts::ClassHead> heads_;
    std::array<widget::ScrollView, 4> grids_;
    // Filled in by `addEssenceLine`, which takes it by reference. Its text is set in `preShowTab`
    // and after each decomposition.
    Text essence_;
};

}  // namespace

// The new tab has its widgets but no fragments or essence total yet; those appear with the first
// `preShowTab`.
Group create(const Group& parent) {
    return display::make<StorageObject>(parent);
}

}  // namespace lostSkillStorage
