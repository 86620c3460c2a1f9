/*
 * Draws an eagle and a carp posed by wave(b.t), and ties them to their names and defaults with the
 * Painter constants at the end.
 */
#include "ornaments.h"

/// Animals seen from straight above, as the world map shows them.
namespace art {
namespace {

void paintSoaring(Brush& b) {
    const auto fitted = b.fit(110, 110);
    // The beak lies at negative y, so the default heading of -90 becomes a turn of 0.
    const auto headed = b.turn({}, b.number("heading") + 90);
    const Colour coat = b.colour("coat");
    const double beat = wave(b.t);
    b.draw("M-4 10L-13 34Q0 40 13 34L4 10Z", inked(cream));
    for (double side : {-1, 1}) {
        // A negative side mirrors the wing, and its span reads the wave 0.25 ahead of the flap in
        // beat.
        const auto spread = b.stretch(side * (0.8 + 0.2 * wave(b.t + 0.25)), 1);
        const auto swept = b.turn({}, 12 * beat);
        b.draw("M2-10Q22-24 52-12L45-8L51-3L42-1L46 5L36 4L37 11L27 8L25 14L16 10L3 12Z",
               inked(b.down({coat.lighter(0.4), coat, coat.darker(0.45)})));
    }
    b.ellipse({0, -1}, 7, 18, inked(b.lit(coat)));
    b.draw("M-3-26L0-34L3-26Z", inked(gold, 1));
    b.ellipse({0, -21}, 5.5, 7, inked(cream));
}

void paintFish(Brush& b) {
    const auto fitted = b.fit(100, 50);
    const double flick = 9 * wave(b.t);
    const Colour scales = b.colour("colour");
    b.draw(pathOf("M-20 {}L-46 {}L-40 {}L-46 {}ZM20-6L6-21L8-4ZM20 6L6 21L8 4Z", flick * 0.4, flick - 13, flick,
                  flick + 13),
           fill(scales.alpha(0.7)));
    // The nose at x 46 stays put while the tail end takes 0.6 of flick, so the bend grows
    // backwards.
    b.draw(taper({{46, 0}, {36, 0}, {14, -flick * 0.2}, {-8, 0}, {-28, flick * 0.6}}, {3, 9, 11, 7, 2}),
           fill(b.across({scales, scales, cream, scales})));
}
const Painter soaring{"soaring", "heading=-90 coat=#7a5232", "An eagle from above, beating its wings.", paintSoaring};
const Painter fish{"fish", "colour=#f06a28", "A carp from above, swimming right.", paintFish};

}  // namespace
}  // namespace art
