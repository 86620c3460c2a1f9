#pragma once

#include <vector>

#include "ui/widgets/accordion.h"

/// An accordion down to the foot of a board. Each header gets an arrow, and unfolds its body at a tap.
class FoldingList : public display::GroupObject {
public:
    void build(double top, double headerHeight);
    /// The header's origin is its centre, the body's the middle of its top edge.
    void add(const Group& header, const Group& body);
    /// At once. Counted from 1.
    void expand(int index) { toggle(index, true); }

private:
    void toggle(int index, bool isInstant);

    Accordion list_;
    std::vector<Image> arrows_;
    double headerHeight_ = 0;
};
