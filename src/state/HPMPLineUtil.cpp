/*
 * Turns a current value and its limit into a fill between 0 and 1 and writes it to one scale axis
 * of a bar, skipping a null bar.
 */
#include "state/HPMPLineUtil.h"

#include "platform/Transform.h"

namespace vh {

float HPMPLineUtil::drawLineFactor(float now, float limit) {
    // The negated comparisons also catch NaN, and they rule out a division by zero below.
    if (!(now > 0) || !(limit > 0)) return 0;
    if (now > limit) return 1;
    return now / limit;
}

void HPMPLineUtil::drawLine(Transform* rtf, float now, float limit) {
    if (!rtf) return;
    Vector3 s = rtf->localScale();
    s.x = drawLineFactor(now, limit);
    rtf->setLocalScale(s);
}

void HPMPLineUtil::drawLineVertical(Transform* rtf, float now, float limit) {
    if (!rtf) return;
    Vector3 s = rtf->localScale();
    s.y = drawLineFactor(now, limit);
    rtf->setLocalScale(s);
}

} // namespace vh
