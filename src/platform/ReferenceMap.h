#pragma once
// Maps the objects and components of an original hierarchy to their copies while instantiate builds
// a clone, so that references inside the copy point into the copy.
#include "platform/Ref.h"

#include <unordered_map>

namespace vh {

class Object;
class Component;

class ReferenceMap {
public:
    explicit ReferenceMap(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
    // The copy of `original`, or none when it lies outside the copied hierarchy.
    Object* find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class T> void remap(Ref<T>& ref) const {
        if (T* p = ref.get())
            if (Object* o = find(p)) ref = Ref<T>(static_cast<T*>(o));
    }

    // Remapping of the reflected fields of registered component types (installed by the type registry).
    using Hook = void (*)(Component& copy, const ReferenceMap& map);
    static void setDefaultHook(Hook hook) { hook_() = hook; }
    static Hook defaultHook() { return hook_(); }

private:
    static Hook& hook_() {
        static Hook h = nullptr;
        return h;
    }
    const std::unordered_map<const Object*, Object*>& map_;
};

} // namespace vh
