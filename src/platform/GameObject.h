#pragma once
// A game object: a name, an active flag, a transform and an ordered list of components.
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vh {

class GameObject final : public Object {
public:
    // A new, active, root object in the running engine's scene.
    static GameObject* create(std::string name = "GameObject");
    // The first active object of that name in the scene, in hierarchy order; none if there is none.
    static GameObject* find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool value);

    Transform& transform() const { return *transform_; }
    Engine& engine() const { return *engine_; }
    // Part of a model template (a prefab): never updated, never in physics.
    bool isAsset() const { return asset_; }
    // True from the moment its destruction starts (its subtree's onDestroy callbacks run then): what
    // those callbacks create must not be hung below it.
    bool isDestroying() const { return destroying_; }
    // Monotonic creation number; contacts and updates are ordered by it.
    uint64_t creationIndex() const { return creationIndex_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = as<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = as<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Adds a default-constructed component; `awake` runs before this returns if the object is active.
    template <class T> T* addComponent() { return static_cast<T*>(attach(std::make_unique<T>())); }
    // Attaches a component made elsewhere (scene loading, instantiate).
    Component* attach(std::unique_ptr<Component> component);

    // Searches this object and its descendants depth first, in hierarchy order.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string name, bool asset);
    // The only writer of activeInHierarchy_: each component keeps a copy for the frame's passes.
    void setActiveInHierarchy(bool value) {
        activeInHierarchy_ = value;
        for (auto& c : components_)
            c->ownerActive_ = value;
    }

    // A final type has no subtypes: its exact type answers, which is much cheaper than a cast that
    // walks the hierarchy (the per-frame buff and debuff queries ask for final types on every fighter).
    // The type_info objects are compared by address: the game links statically, so each type has
    // one, and comparing them by name (what == does when the addresses differ) costs a strcmp on
    // every component that is not the one asked for.
    template <class T> static T* as(Component* c) {
        if constexpr (std::is_final_v<T>)
            return &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    Engine* engine_;
    std::string name_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t creationIndex_ = 0;
    int32_t storeIndex_ = -1;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool asset_ = false;
    bool destroying_ = false;
};


template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> std::vector<T*> Component::getComponents() const { return owner_->getComponents<T>(); }

namespace detail {
template <class T, class F> void visitHierarchy(const GameObject& root, bool includeInactive, F&& f) {
    if (!includeInactive && !root.activeInHierarchy()) return;
    f(root);
    for (Transform* child : root.transform().children()) visitHierarchy<T>(child->gameObject(), includeInactive, f);
}
} // namespace detail

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy())
        if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform().children())
        if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::visitHierarchy<T>(*this, includeInactive, [&](const GameObject& go) {
        for (T* t : go.getComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

} // namespace vh
