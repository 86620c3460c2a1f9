/*
 * Wraps the common popup box so that closing it cancels two tween tags, which are captured as bare
 * pointers and so must outlive the box.
 */
#include "game/pets/screens/petGrowthDialogs.h"
#include "platform/tween.h"

namespace petGrowth {

PopupBox createSwallowBox(const Group& parent, double height, std::string title, const char* flashTag,
                          const char* effectTag) {
    return gameUiMod::createPopupBoxBg(
        {.parent = parent, .height = height, .titleText = std::move(title), .closeListener = [flashTag, effectTag] {
             tween::cancelTag(flashTag);
             tween::cancelTag(effectTag);
         }});
}

}  // namespace petGrowth
