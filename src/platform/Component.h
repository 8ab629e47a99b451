#pragma once
// Components: the behaviour attached to game objects, with the engine's lifecycle hooks.
#include "platform/Object.h"
#include "platform/ReferenceMap.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace vh {

class Collider;
class Gui;
class GameObject;
class Component;

// The hooks a component type overrides: the engine keeps one list per per-frame hook of the live
// components that have it, so a pass visits only those, and delivers contacts only to the
// components that handle them.
enum ComponentHooks : unsigned {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookGui = 1u << 2,
    kHookTriggerEnter = 1u << 3,
    kHookTriggerStay = 1u << 4,
    kHookTriggerExit = 1u << 5,
    kHookParticle = 1u << 6,
    kAllHooks = (1u << 7) - 1,
};

namespace detail {
// A hook is overridden when the type (or a base between it and Component) declares it.
template <class T> constexpr unsigned hooksOf() {
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onGUI), void (Component::*)(Gui&)>) hooks |= kHookGui;
    using Contact = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), Contact>) hooks |= kHookTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), Contact>) hooks |= kHookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), Contact>) hooks |= kHookTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::onParticleCollision), void (Component::*)(GameObject&)>)
        hooks |= kHookParticle;
    return hooks;
}
} // namespace detail

// Declares the boilerplate every concrete component type needs: its type name and a copy operation
// used by instantiate.
#define VH_COMPONENT(T)                                                                                      \
public:                                                                                                      \
    static constexpr const char* staticTypeName() { return #T; }                                             \
    const char* typeName() const override { return #T; }                                                     \
    std::unique_ptr<::vh::Component> clone() const override { return std::make_unique<T>(*this); }           \
    unsigned hooks() const override { return ::vh::detail::hooksOf<T>(); }                                   \
                                                                                                             \
private:

// For abstract component bases that data may name (Collider, Renderer): the type name only.
#define VH_ABSTRACT_COMPONENT(T)                                                                             \
public:                                                                                                      \
    static constexpr const char* staticTypeName() { return #T; }                                             \
                                                                                                             \
private:

class Component : public Object {
public:
    Component() = default;
    // A copied component belongs to no object until it is attached.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    virtual const char* typeName() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    // Which of the per-frame hooks the type overrides (VH_COMPONENT fills it in).
    virtual unsigned hooks() const { return kAllHooks; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool hasOwner() const { return owner_ != nullptr; }

    // True when the component runs: its object is active in the hierarchy and, for behaviours,
    // it is enabled. Read from flags kept on the component itself, so the frame's passes need not
    // visit the owner.
    bool isActiveAndEnabled() const { return owner_ && !destroyed_ && ownerActive_ && enabled_; }
    // Components have no switch of their own; behaviours do.
    bool enabledSelf() const { return enabled_; }

    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;

    // Lifecycle hooks, called by the engine. See the frame order in Engine.h.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onParticleCollision(GameObject&) {}
    virtual void onGUI(Gui&) {}
    virtual void onDestroy() {}

    // After instantiate copied this component: point references into the original hierarchy at the
    // copy. The default handles the reflected fields of registered types; override for others.
    virtual void remapReferences(const ReferenceMap& map) {
        if (auto hook = ReferenceMap::defaultHook()) hook(*this, map);
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    // Engine bookkeeping.
    int32_t liveIndex_ = -1;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false; // onEnable has been called without a matching onDisable
    bool destroyed_ = false;
    bool startQueued_ = false;
    bool ownerActive_ = false; // the owner's activeInHierarchy, kept by GameObject
    uint8_t hookMask_ = 0;     // hooks(), read once when the component awakes

protected:
    bool enabled_ = true; // always true but for a disabled behaviour
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) { enabled_ = other.enabled_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
};

} // namespace vh

// Component's templates are defined in GameObject.h, once GameObject is complete; include that header
// to use them.
