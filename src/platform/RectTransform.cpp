/*
 * Puts the pivot at the origin: pivot 0.5, width 100 gives -50.
 */
#include "platform/RectTransform.h"

namespace vh {

Rect RectTransform::rect() const {
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

} // namespace vh
