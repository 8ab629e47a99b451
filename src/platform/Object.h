#pragma once
// Base of everything that lives in the engine's world: game objects and their components.
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vh {

class GameObject;
class Transform;
class Engine;

class Object : public Handled {
public:
    Object() { acquireHandle(this); }
    // A copy is a new object with a handle of its own.
    Object(const Object&) : Handled() { acquireHandle(this); }
    Object& operator=(const Object&) = delete;
    virtual ~Object() { releaseHandle(); }

    // Destroys an object or a component at the end of the current frame, or `delay` seconds later.
    // Destroying an object destroys its children. Destroying something twice is harmless.
    static void destroy(Object* target, float delay = 0);
    template <class T> static void destroy(const Ref<T>& target, float delay = 0) { destroy(target.get(), delay); }
    static void destroyImmediate(Object* target);
    template <class T> static void destroyImmediate(const Ref<T>& target) { destroyImmediate(target.get()); }

    // Deep copy of a template hierarchy with its components, named "<name>(Clone)". With a parent,
    // the copy's local pose is the template's local pose under that parent.
    static GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

private:
    friend class Engine;
    // Kills every handle to this object at once, before its memory is reclaimed at the end of the frame.
    void invalidateHandle() { releaseHandle(); }
};

} // namespace vh
