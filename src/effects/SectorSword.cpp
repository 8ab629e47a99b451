/*
 * Turns the blade about the caster's current position by a fixed angle per update, so a full
 * circle takes 36 updates, with clockwise giving the sign.
 */
#include "effects/SectorSword.h"

namespace vh {

void SectorSword::start() {
    const Transform* from = fromTr.get();
    if (!from) return;
    dir = transform().position() - from->position();
    distance = Vec3::magnitude(dir);
}

void SectorSword::update() {
    const Transform* from = fromTr.get();
    if (!from) return;
    transform().rotateAround(from->position(), Vec3::up, kDegreesPerFrame * static_cast<float>(clockwise));
}

} // namespace vh
