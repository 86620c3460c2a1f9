#pragma once

namespace drive {

class Journey;
class Line;

/// `look "TEXT"` or `look image NAME`, then any of `at X Y` (its anchor point on screen), `centre X Y`, `size W H`
/// (on screen), `colour N` (a palette colour), `rgb R G B` (0 to 255), `font S` and `alpha A` (its own times its
/// parents'): one of the shown matches has all these looks, to half a point (a hundredth of alpha).
void look(Journey& journey, Line& line);

}  // namespace drive
