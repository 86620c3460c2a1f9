#pragma once

namespace drive {

class Journey;
class Line;

/// `look "TEXT"` or `look image NAME`, then any of `at X Y` (its anchor point on screen), `centre X Y`, `size W H`
/// (on screen), `colour N` (a palette colour), `rgb R G B` (0 to 255), `font S` and `alpha A` (its own times its
/// parents'): one of the shown matches has all these looks, to half a point (a hundredth of alpha).
/// With `now` first (`look now "TEXT" …`) it looks at this frame only, without waiting.
void look(Journey& journey, Line& line);

/// `tweened "TEXT"` or `tweened image NAME`, then any of `from`, `time MS`, `delay MS`, `x X`, `y Y`, `scale S`,
/// `xScale S`, `yScale S`, `rotation R`, `alpha A`, `width W`, `height H`, `iterations N` (0: for ever), `delta` and
/// `ease NAME`: a tween with all these was made on such a text or picture, or on a group that held one then. Each
/// tween is matched once; the search waits as `see` does.
void tweened(Journey& journey, Line& line);

}  // namespace drive
