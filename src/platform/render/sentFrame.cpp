/*
 * Compares the frame just held with the one last shown, draw by draw in order, so that `endFrame`
 * can skip sending one that would look the same.
 */
#include "platform/render/sentFrame.h"

#include <algorithm>
#include <cstring>

namespace render {
namespace {

bool sameMatrix(const Matrix& one, const Matrix& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d && one.tx == other.tx &&
           one.ty == other.ty;
}

bool sameBounds(const Bounds& one, const Bounds& other) {
    return one.xMin == other.xMin && one.yMin == other.yMin && one.xMax == other.xMax && one.yMax == other.yMax;
}

bool isSame(const Sent& one, const Sent& other) {
    const auto sameMask = [](const Mask& first, const Mask& second) {
        return first.texture == second.texture && sameMatrix(first.toUnit, second.toUnit) &&
               sameBounds(first.source, second.source);
    };
    // The vertices come last, as the longest to compare, and only once their counts match, since
    // `memcmp` reads the same length from both.
    return one.style == other.style && one.scissor == other.scissor && one.isScissored == other.isScissored &&
           one.isTinted == other.isTinted && one.texelArea == other.texelArea && one.area == other.area &&
           sameBounds(one.blurSource, other.blurSource) && one.blurStep == other.blurStep &&
           std::ranges::equal(one.masks, other.masks, sameMask) && one.vertices.size() == other.vertices.size() &&
           std::memcmp(one.vertices.data(), other.vertices.data(), one.vertices.size() * sizeof(Vertex)) == 0;
}

}  // namespace

bool SentFrame::operator==(const SentFrame& other) const {
    // `draws` may keep entries of earlier frames past `count`: after a frame of 5 draws, one of 3
    // compares only its 3.
    return width == other.width && height == other.height && count == other.count &&
           std::equal(draws.begin(), draws.begin() + count, other.draws.begin(), isSame);
}

}  // namespace render
