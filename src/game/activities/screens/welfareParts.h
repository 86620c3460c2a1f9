#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/activities/model/activityRecords.h"
#include "game/common/headMod.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "ui/widgets/buttons.h"

/// What the welfare dialogs share: their frame and its slide, the recharge button, award icons with their glow and
/// the goods popup. Every dialog fills the screen and closes itself.
namespace welfareParts {

using Business = std::vector<BusinessRow>;

inline constexpr double titleY = 48;
inline constexpr double headerTop = 90;
inline constexpr double headerHeight = 300;
inline constexpr double headerBottom = headerTop + headerHeight;
inline constexpr double tierPitch = 180;
/// Lets the last tiers scroll up to the top of their list.
inline constexpr double listSpacer = 450;
inline constexpr Millis slideTime = 300ms;

struct FrameOptions {
    std::string title;
    /// A picture file across the top; none when empty.
    std::string headerPath;
    std::string background = "assets/unpack/bg/activity_bg.jpg";
    std::function<void()> onClose;
};

/// A background that keeps every touch from what lies beneath, the title, the header and the close button.
void addFrame(const Group& dialog, const FrameOptions& options);

/// Slides the dialog down under a blocker, then removes both.
void closeDialog(const Group& dialog);

/// The chest-shaped recharge button with two twinkling stars and a light that sweeps across it.
class RechargeButtonObject : public display::GroupObject {
public:
    void build(const std::string& textPicture, double scale, std::function<void()> onRelease);
    /// Stops the stars and the light.
    void stop();

private:
    void twinkle(const Image& star, bool wanders);

    Group light_;
    std::vector<Image> stars_;
    timer::Handle sweep_;
};

/// Closes the dialog, hides the activities and opens the recharge screen, at its gift packs while the HUD offers one.
void rechargeRoad(const Group& dialog);

/// The icon of goods as an award record draws them: a business item by its own picture and level.
FramedIcon addGoodsIcon(const Group& parent, const Award& goods, Point position,
                        std::optional<std::int64_t> count = {});

/// The line under a goods popup's name, in coloured runs; none for no runs.
struct DetailLine {
    std::vector<std::string> runs;
    std::vector<int> colors;
};

/// A goods popup: the icon, the name, the line under it and the description.
void showGoodsPopup(const std::string& title, const Award& goods, const DetailLine& line);
/// "道具详情", with "数量 : " and the count unless hidden.
void showGoodsDetail(const Award& goods, bool showsCount = true);

/// A bubble of numbered rules, one under the other.
void showRules(const std::string& title, const std::vector<std::string>& lines, double height);

struct AwardIconOptions {
    Group parent;
    Point position;
    AwardTriple goods;
    /// Describes business items.
    Business business;
    double scale = 0.8;
    /// The award glow for goods of level 4 and up, and techniques.
    bool mayGlow = true;
    /// A tap opens the goods popup.
    bool opensDetail = true;
};

/// An award's icon with its count.
FramedIcon addAwardIcon(const AwardIconOptions& options);

/// The looping glow over an award's icon.
void addGlow(const Group& parent, Point position, std::string_view sprite = "activity_award_effect", double scale = 1);

/// The standard button, or the red one where a dialog asks for it. A grey button either still plays its sound when
/// pressed or takes no touch at all.
enum class ClaimLook { active, red, grey, inert };
/// "领   取" with the sound that its state asks for.
ImageButton addClaimButton(const Group& parent, Point position, ClaimLook look, int sound,
                           std::function<void()> onRelease = {});

/// The award chest of a claim, which runs `onClosed` when the player closes it.
void showClaimed(const Awards& awards, const Business& business, std::function<void()> onClosed = {});

}  // namespace welfareParts

using RechargeButton = Shared<welfareParts::RechargeButtonObject>;
