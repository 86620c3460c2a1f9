#pragma once

#include "platform/display.h"

namespace battleDialog {

struct SceneLook;

/// The trees at the edges of a battlefield that is chosen by chance.
class SceneryObject : public display::GroupObject {
public:
    void build();

    std::string backgroundPath() const;
    /// Every tree sways, and nothing falls.
    void sway();
    /// The trees sway and shed petals; one may stay still.
    void shake();
    /// Stops the trees and the petals where they are.
    void removeFlowerFall();

private:
    void swayWidget(int number, bool sheds);
    void shedPetal(Point origin);

    Ref<const SceneLook> look_;
    std::vector<Image> widgets_;
};

}  // namespace battleDialog
