/*
 * Opens a system mail parsed from JSON and pins what its view shows: title and pictures, the claim
 * and delete buttons, the link to a place, and the widths at which texts wrap. Every test goes
 * through open, which waits until the view has slid in, because positions read earlier would still
 * be moving.
 */
#include <fmt/format.h>

#include "game/mail/model/actions.h"
#include "game/mail/screens/mailDialog.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

class SystemMailPins : public CommonScreenTest {
protected:
    // The fields are pasted in after a comma, so at least one must be given or the JSON would be
    // broken. The doubled braces are fmt's way of writing a literal one.
    static void open(std::string_view fields) {
        auto detail = std::make_shared<SystemMailDetail>(
            fromJson<SystemMailDetail>(fmt::format(R"({{"Name": "系统", "Content": "正文", {}}})", fields)));
        mailDialog::createMailSystemView({.systemData = detail});
        wait(400ms);
    }

    static const display::TextObject* textOf(std::string_view text) {
        const auto found = shown(text);
        return found.empty() ? nullptr : dynamic_cast<const display::TextObject*>(found[0].get());
    }

    /// The centre of the one shown text of that name.
    static Point centreOf(std::string_view text) {
        const auto found = shown(text);
        EXPECT_FALSE(found.empty()) << text;
        // The failed expectation does not stop the test, so an empty result needs its own answer
        // here before the first item is read.
        return found.empty() ? Point{} : found[0]->contentBounds().center();
    }
};

TEST_F(SystemMailPins, TheViewWearsItsOwnTitleOverTheSecondBoard) {
    open(R"("IsAttachmentOpend": 1)");
    EXPECT_TRUE(isShown("text_title_mail_system"));
    EXPECT_TRUE(isShown("assets/unpack/bg/scene_bg_2.jpg"));
    EXPECT_TRUE(isShown("assets/unpack/icon/icon_mail_system.jpg"));
    // Nothing to claim: the delete button stands alone in the middle.
    EXPECT_FALSE(isShown("领   取"));
    EXPECT_NEAR(centreOf("删   除").x, HALF_W, 1);
}

TEST_F(SystemMailPins, AClaimedMailShowsItsStampAndAGreyClaim) {
    open(R"("IsAttachmentOpend": 1, "Attachment": [{"Type": 103, "Id": 0, "Count": 50}])");
    EXPECT_TRUE(isShown("award_got"));
    EXPECT_TRUE(isShown("领   取"));
    // With an attachment there are two buttons, and delete gives up the middle for a place more
    // than 50 points to the left.
    EXPECT_LT(centreOf("删   除").x, HALF_W - 50);
    globalGroup()->removeChildren();

    open(R"("IsAttachmentOpend": 0, "Attachment": [{"Type": 103, "Id": 0, "Count": 50}])");
    EXPECT_FALSE(isShown("award_got"));
}

TEST_F(SystemMailPins, AHeadquartersNoticeLinksToItsPlaceOrToOneOne) {
    open(R"("IsAttachmentOpend": 1, "Extra": {"OfficeId": 3})");
    EXPECT_TRUE(isShown("world_alliance_home2"));
    // A notice without coordinates falls back to 1 and 1 instead of hiding the link.
    EXPECT_TRUE(isShown("X:1 Y:1"));
    globalGroup()->removeChildren();
    open(R"("IsAttachmentOpend": 1, "Extra": {"OfficeId": 3, "X": 120, "Y": 87})");
    EXPECT_TRUE(isShown("X:120 Y:87"));
}

// A name wider than 10 units wraps at 115 points; a shorter one stays on its line.
TEST_F(SystemMailPins, LongGoodsNamesWrapAt115) {
    // The table has to be filled before the mail opens. A Chinese character counts as two units:
    // six make 12 and wrap, five make exactly 10 and do not.
    table("TcItemNumeric", R"([{"ItemId": 1, "Name": "六个汉字名称"}, {"ItemId": 2, "Name": "五个汉字名"}])");
    open(
        R"("IsAttachmentOpend": 0, "Attachment": [{"Type": 7, "Id": 1, "Count": 1}, {"Type": 7, "Id": 2, "Count": 1}])");
    ASSERT_TRUE(textOf("六个汉字名称"));
    EXPECT_EQ(textOf("六个汉字名称")->width(), 115);
}

TEST_F(SystemMailPins, TheBodyWrapsAt550) {
    open(R"("IsAttachmentOpend": 1)");
    ASSERT_TRUE(textOf("正文"));
    EXPECT_EQ(textOf("正文")->width(), 550);
}

}  // namespace
