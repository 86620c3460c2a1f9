#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/enums/goods.h"
#include "platform/display.h"
#include "platform/text.h"

/// The pictures of game things, each a group centred on its position. Here are the framed icons; headCards.h has the
/// cards, portraits and badges. An id that no table knows is drawn with a fallback picture.
namespace headMod {

class HeadObject : public display::GroupObject {
public:
    /// What `changeImgColor` tints. Only the framed icons and the battle card have any.
    std::vector<Image> tImage;

    HeadObject() { anchorChildren = true; }

    void changeImgColor(Color all);
    /// A colour for each image of `tImage`; an image without one becomes transparent.
    void changeImgColor(const std::vector<std::optional<Color>>& each);
};

/// Background, quality frame, picture, top shade and count badge.
class FramedIconObject : public HeadObject {
public:
    /// Empty on icons that show no count.
    Text countTxt;
    Text limitCountTxt;

    /// From six digits on in K, from nine in M; without a count, hides it and its badge.
    void setItemCount(std::optional<std::int64_t> count = {});
    /// A text in the count's place; an empty one hides it and the badge. Once `isColored` has been passed, texts are
    /// "have/need", with the first number red or green.
    void setItemLimitCount(const std::string& text, bool isColored = false);
    /// Shows the background and the top shade again.
    void setFrameTrue();

    /// Those of the background, whatever else is put into the icon.
    std::optional<Bounds> localBounds() const override;

protected:
    void addBackground(std::string_view name, int level);
    /// Shows the first picture that exists.
    void addPicture(const std::string& path, std::string_view fallback);
    void addShade(int level);
    void addPieceMark();
    Point cornerMarkPlace() const;
    void addCount(double fontSize);
    Text addBadgeText(double fontSize, int colorId);
    void showBadge();
    void resize(double width, double height);

    Group icon_;
    Image background_;
    Image frame_;
    Image picture_;
    Image shade_;
    Image badge_;
    bool isColored_ = false;

private:
    void showColoredLimit(const std::string& text);

    Group coloredLimit_;
};

struct DiscipleIconOptions {
    Group parent;
    double x = 0;
    double y = 0;
    int discipleType = 1;
    std::optional<std::int64_t> count;
    double width = 110;
    double height = 110;
};

/// The pieces that make a pet: none shown (false), those that its table asks for (true), or this many.
using NeededPieces = std::variant<bool, int>;

struct ItemIconOptions {
    Group parent;
    double x = 0;
    double y = 0;
    enums::goodsType itemType{};
    int itemId = 0;
    /// Chooses the picture in place of `itemId`.
    std::optional<int> imgId;
    /// For goods whose row has no level.
    std::optional<int> itemLv;
    std::optional<std::int64_t> count;
    /// See `setItemLimitCount`.
    std::string addText;
    bool isAddTextColor = false;
    bool isFrame = true;
    /// Whether fragments carry their mark.
    bool isPiece = true;
    bool isScale = true;
    NeededPieces showNeedNum = false;
    double width = 110;
    double height = 110;
};

struct NamedIconOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// "buff", "tech", "vip", "mail_read" and so on.
    std::string icontype;
    int itemId = 0;
    /// In place of `itemId`, for "vip": the privilege's key in lower case.
    std::string itemKey;
    /// For a picture that has no `icontype`.
    std::string imgPath;
    int itemLv = 0;
    bool isFrame = true;
    double width = 110;
    double height = 110;
};

struct PetIconOptions {
    Group parent;
    double x = 0;
    double y = 0;
    int beastType = 0;
    int beastQuality = 0;
    /// Of the pet's pieces.
    int itemId = 0;
    std::optional<std::int64_t> count;
    NeededPieces showNeedNum = false;
    bool isPiece = false;
    std::optional<int> level;
    std::optional<int> rank;
    double width = 110;
    double height = 110;
};

class PetIconObject : public FramedIconObject {
public:
    void build(const PetIconOptions& options);

    void updateNum(std::int64_t count, NeededPieces need = false);
    void setPetContent(const std::string& text);

private:
    Text haveTxt_;
    int itemId_ = 0;
};

}  // namespace headMod

using Head = Shared<headMod::HeadObject>;
using FramedIcon = Shared<headMod::FramedIconObject>;
using PetIcon = Shared<headMod::PetIconObject>;

namespace headMod {

FramedIcon newDiscipleIcon(const DiscipleIconOptions& options);
/// Goods of any type. Guards give a disciple icon; pets and their pieces a `PetIcon`.
FramedIcon newItemIcon(const ItemIconOptions& options);
FramedIcon newNamedIcon(const NamedIconOptions& options);
PetIcon newPetIcon(const PetIconOptions& options);

}  // namespace headMod
