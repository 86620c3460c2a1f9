#pragma once

#include "painter.h"

/// Motifs that several families of painters share.
namespace art {

/// The outline that the option `shape` names (see the painter `plate`), inset from the layer's box.
Path plateOutline(const Brush& b, double inset);
/// An auspicious cloud about 100 wide, centred on the origin.
void luckyCloud(Canvas& c, const Style& style);
/// A corner piece that fits in 35 by 35, for the corner at the origin. `kind` is fret, cloud or metal.
void cornerPiece(Canvas& c, std::string_view kind, Colour colour);
/// A four-pointed glint.
void twinkle(Canvas& c, Point centre, double radius, Colour colour);
/// A glyph centred on the point, outlined so that the cuts in its silhouette read as ink lines.
void drawGlyph(Canvas& c, const std::string& name, Point centre, double size, const Paint& paint, Colour outline = ink);

}  // namespace art
