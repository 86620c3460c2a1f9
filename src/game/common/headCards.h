#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/common/headMod.h"

/// Cards, portraits and badges. A `width` and `height` of 0 leave the natural size.
namespace headMod {

struct BattleCardOptions {
    Group parent;
    double x = 0;
    double y = 0;
    int discipleType = 1;
    int star = 0;
    double width = 0;
    double height = 0;
};

struct HpChange {
    /// The share of the strength that is left.
    double xScale = 0;
    Millis time = 100ms;
    Millis delay{};
    std::string tag;
    std::function<void()> listener;
};

/// Its `tImage`: the picture, the strips' backing, the class mark, and the green, yellow and red strips.
class BattleCardObject : public HeadObject {
public:
    void build(const BattleCardOptions& options);

    /// The strip takes its new colour when it arrives: green when full, yellow from a half, red below.
    void changeHpStrip(const HpChange& change);

private:
    std::array<Image, 3> strips_;
};

/// Where a role head's photo stands from the centre of its frame, in the frame's opening. A head drawn without its
/// frame on another one is placed this much the other way, to bring the photo to that frame's centre.
inline constexpr Point rolePhotoOffset{-6, -9};

struct RoleHeadOptions {
    Group parent;
    double x = 0;
    double y = 0;
    int masterId = 1;
    std::optional<int> level;
    bool notBg = false;
    double width = 0;
    double height = 0;
};

struct NpcIconOptions {
    Group parent;
    double x = 0;
    double y = 0;
    int npcId = 1;
    /// Shows the description to the left while pressed.
    bool isShowDesc = false;
    double width = 130;
    double height = 130;
    double descWidth = 480;
};

struct RolePortraitOptions {
    Group parent;
    double x = 0;
    double y = 0;
    int masterId = 1;
    /// Only the upper half, centred on what shows.
    bool half = false;
    /// Of a half portrait.
    double scaleNum = 1;
    double width = 0;
    double height = 0;
};

class TitleBadgeObject : public HeadObject {
public:
    /// For the caller to add to the badge's position.
    Point offset;

    void build(int titleId);
};

struct PetCardOptions {
    Group parent;
    double x = 0;
    double y = 0;
    int beastType = 0;
    int beastQuality = 0;
    std::optional<int> level;
    std::optional<int> rank;
    std::optional<int> class_;
    double txtSize = 20;
    /// Hides the name plate.
    bool hideBg = false;
};

class PetCardObject : public HeadObject {
public:
    void build(const PetCardOptions& options);

    void setPetWhiteLv(std::optional<int> level);
    /// Lets the level swell for a moment.
    void setPetWhiteZoom();
    /// Previews a coming level in place of the present one.
    void setPetGreenLv(std::optional<int> level = {});
    void setPetRank(int rank);
    void setPetClass(int petClass);

private:
    Group addLevel(const std::string& digitSet, int level);

    int beastType_ = 0;
    int beastQuality_ = 0;
    std::optional<int> whiteLevel_;
    std::optional<int> greenLevel_;
    std::optional<int> rank_;
    std::optional<int> class_;
    double nameY_ = 0;
    Group card_;
    Group whiteDigits_;
    Group greenDigits_;
    Group stars_;
    Text name_;
};

}  // namespace headMod

using BattleCard = Shared<headMod::BattleCardObject>;
using TitleBadge = Shared<headMod::TitleBadgeObject>;
using PetCard = Shared<headMod::PetCardObject>;

namespace headMod {

BattleCard newBattleCard(const BattleCardOptions& options);
/// A lord's face on its round backing.
Head newRoleHead(const RoleHeadOptions& options);
Head newNpcIcon(const NpcIconOptions& options);
Head newDailyTaskIcon(const Group& parent, int imageId, Point position = {});
Head newRolePortrait(const RolePortraitOptions& options);
TitleBadge newTitleBadge(const Group& parent, int titleId, Point position = {});
PetCard newPetCard(const PetCardOptions& options);
/// Already playing.
Head newPetSprite(const Group& parent, int beastType, Point position = {});

/// The five stars of a pet's rank, centred on the origin.
Group newPetRankStars(const Group& parent, int rank, Point position = {});

}  // namespace headMod
