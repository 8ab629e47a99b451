/*
 * Forwards destruction requests, delayed or immediate, to the current engine, ignoring null
 * targets.
 */
#include "platform/Engine.h"

namespace vh {

void Object::destroy(Object* target, float delay) {
    if (!target) return;
    Engine::current().scheduleDestroy(target, delay);
}

void Object::destroyImmediate(Object* target) {
    if (!target) return;
    Engine::current().destroyNow(target);
}

} // namespace vh
