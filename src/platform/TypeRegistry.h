#pragma once
// Reflection for data. Every component type that scenes and model templates may carry registers its
// fields once (engine types in the engine layer, game types in src/game). The scene and template
// loader sets the fields from JSON, instantiate remaps reference fields into the copy, and the
// console lists them.
//
//   TypeRegistry::add<SceneTransportTrigger>()
//       .field("sceneTo", &SceneTransportTrigger::sceneTo)
//       .field("notice", &SceneTransportTrigger::notice);
//
// Supported member types: int32_t, float, bool, std::string, Vector2, Vector3, Quaternion (written as
// Euler angles in degrees), Color ([r, g, b, a] in 0..1), enums (by number, or by name when names are
// given), std::vector of int32_t, float, std::string or Vector3, Ref<GameObject>, Ref<Transform>,
// Ref<C> for a component type C (the first C on the referenced object), std::vector of those refs,
// const Sprite*, const Texture2D*, const Material*, const AudioClip*, const Font*, const GameObject*
// (a model template by resource path), Material (a private copy of the named material) and
// HandlerBinding.
#include "platform/GameObject.h"
#include "platform/Handlers.h"
#include "platform/Resources.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vh {

enum class FieldKind {
    Int, Float, Bool, String, Vector2, Vector3, Quaternion, Color, Enum,
    IntList, FloatList, StringList, Vector3List,
    GameObjectRef, TransformRef, ComponentRef, GameObjectRefList, TransformRefList, ComponentRefList,
    Sprite, Texture, Material, MaterialCopy, AudioClip, Font, Prefab, Handler
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    // Address of the member inside a component of the registered type.
    std::function<void*(Component&)> address;
    // Component references: the referenced type's name, how to find it on an object, and how to read
    // and write the member (for lists: append, count, element).
    std::string refType;
    std::function<Component*(GameObject&)> findOn;
    std::function<void(void* member, Component* value)> setRef;
    std::function<Component*(void* member, size_t index)> getRef;
    std::function<size_t(void* member)> refCount;
    std::function<void(void* member)> clearRefs;
    // Enums: names and values (may be empty: numbers only).
    std::vector<std::pair<std::string, int>> enumNames;
};

struct TypeInfo {
    std::string name;
    // Makes a fresh instance; none for abstract bases.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view fieldName) const {
        for (auto& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
};

// A reference written in data as a path to another object; the loader resolves it once every object of
// the file exists.
struct PendingReference {
    Component* component = nullptr;
    // A reference field, or a HandlerBinding field whose "target" the path names.
    const FieldInfo* field = nullptr;
    std::vector<std::string> paths;
};

// What reading fields from data found: problems (naming the field) and references left to resolve.
struct FieldReadResult {
    std::vector<std::string> problems;
    std::vector<PendingReference> references;
};

namespace detail {
template <class M> struct IsRef : std::false_type {};
template <class C> struct IsRef<Ref<C>> : std::true_type {
    using type = C;
};
template <class M> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type {
    using type = E;
};
template <class> inline constexpr bool kUnsupported = false;
template <class C> const char* typeNameOf() {
    if constexpr (requires { C::staticTypeName(); }) return C::staticTypeName();
    else return "";
}
} // namespace detail

class TypeRegistry {
public:
    template <class T> class Builder {
    public:
        explicit Builder(TypeInfo& info) : info_(info) {}

        // Copies the fields of an already registered base type.
        template <class B> Builder& base() {
            if (const TypeInfo* b = TypeRegistry::find(detail::typeNameOf<B>()))
                for (const FieldInfo& f : b->fields) {
                    FieldInfo copy = f;
                    auto baseAddress = f.address;
                    copy.address = [baseAddress](Component& c) { return baseAddress(c); };
                    info_.fields.push_back(std::move(copy));
                }
            return *this;
        }

        template <class M> Builder& field(const char* name, M T::*member) {
            FieldInfo f;
            f.name = name;
            f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
            describe<M>(f);
            info_.fields.push_back(std::move(f));
            return *this;
        }

        template <class E>
            requires std::is_enum_v<E>
        Builder& field(const char* name, E T::*member, std::vector<std::pair<std::string, E>> names) {
            field(name, member);
            for (auto& [n, v] : names) info_.fields.back().enumNames.push_back({n, static_cast<int>(v)});
            return *this;
        }

    private:
        template <class M> static void describe(FieldInfo& f) {
            if constexpr (std::is_same_v<M, int32_t>) f.kind = FieldKind::Int;
            else if constexpr (std::is_same_v<M, float>) f.kind = FieldKind::Float;
            else if constexpr (std::is_same_v<M, bool>) f.kind = FieldKind::Bool;
            else if constexpr (std::is_same_v<M, std::string>) f.kind = FieldKind::String;
            else if constexpr (std::is_same_v<M, Vector2>) f.kind = FieldKind::Vector2;
            else if constexpr (std::is_same_v<M, Vector3>) f.kind = FieldKind::Vector3;
            else if constexpr (std::is_same_v<M, Quaternion>) f.kind = FieldKind::Quaternion;
            else if constexpr (std::is_same_v<M, Color>) f.kind = FieldKind::Color;
            else if constexpr (std::is_enum_v<M>) {
                static_assert(sizeof(M) == sizeof(int), "enum fields are int-sized");
                f.kind = FieldKind::Enum;
            } else if constexpr (std::is_same_v<M, std::vector<int32_t>>) f.kind = FieldKind::IntList;
            else if constexpr (std::is_same_v<M, std::vector<float>>) f.kind = FieldKind::FloatList;
            else if constexpr (std::is_same_v<M, std::vector<std::string>>) f.kind = FieldKind::StringList;
            else if constexpr (std::is_same_v<M, std::vector<Vector3>>) f.kind = FieldKind::Vector3List;
            else if constexpr (std::is_same_v<M, Ref<GameObject>>) f.kind = FieldKind::GameObjectRef;
            else if constexpr (std::is_same_v<M, Ref<Transform>>) f.kind = FieldKind::TransformRef;
            else if constexpr (std::is_same_v<M, std::vector<Ref<GameObject>>>) f.kind = FieldKind::GameObjectRefList;
            else if constexpr (std::is_same_v<M, std::vector<Ref<Transform>>>) f.kind = FieldKind::TransformRefList;
            else if constexpr (detail::IsRef<M>::value) {
                using C = typename detail::IsRef<M>::type;
                f.kind = FieldKind::ComponentRef;
                f.refType = detail::typeNameOf<C>();
                f.findOn = [](GameObject& go) -> Component* { return go.getComponent<C>(); };
                f.setRef = [](void* m, Component* v) { *static_cast<M*>(m) = Ref<C>(dynamic_cast<C*>(v)); };
                f.getRef = [](void* m, size_t) -> Component* { return static_cast<M*>(m)->get(); };
                f.refCount = [](void*) -> size_t { return 1; };
                f.clearRefs = [](void* m) { static_cast<M*>(m)->reset(); };
            } else if constexpr (detail::IsVector<M>::value && detail::IsRef<typename detail::IsVector<M>::type>::value) {
                using R = typename detail::IsVector<M>::type;
                using C = typename detail::IsRef<R>::type;
                f.kind = FieldKind::ComponentRefList;
                f.refType = detail::typeNameOf<C>();
                f.findOn = [](GameObject& go) -> Component* { return go.getComponent<C>(); };
                f.setRef = [](void* m, Component* v) { static_cast<M*>(m)->push_back(R(dynamic_cast<C*>(v))); };
                f.getRef = [](void* m, size_t i) -> Component* { return (*static_cast<M*>(m))[i].get(); };
                f.refCount = [](void* m) -> size_t { return static_cast<M*>(m)->size(); };
                f.clearRefs = [](void* m) { static_cast<M*>(m)->clear(); };
            } else if constexpr (std::is_same_v<M, const Sprite*>) f.kind = FieldKind::Sprite;
            else if constexpr (std::is_same_v<M, const Texture2D*>) f.kind = FieldKind::Texture;
            else if constexpr (std::is_same_v<M, const Material*>) f.kind = FieldKind::Material;
            else if constexpr (std::is_same_v<M, Material>) f.kind = FieldKind::MaterialCopy;
            else if constexpr (std::is_same_v<M, const AudioClip*>) f.kind = FieldKind::AudioClip;
            else if constexpr (std::is_same_v<M, const Font*>) f.kind = FieldKind::Font;
            else if constexpr (std::is_same_v<M, const GameObject*>) f.kind = FieldKind::Prefab;
            else if constexpr (std::is_same_v<M, HandlerBinding>) f.kind = FieldKind::Handler;
            else static_assert(detail::kUnsupported<M>, "unsupported field type");
        }
        TypeInfo& info_;
    };

    // Registers (or extends) a concrete component type under its own type name.
    template <class T> static Builder<T> add() {
        TypeInfo& info = slot(T::staticTypeName());
        if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::make_unique<T>(); };
        return Builder<T>(info);
    }
    // Registers an abstract base (declared with VH_ABSTRACT_COMPONENT) whose fields concrete types copy
    // with base<B>().
    template <class T> static Builder<T> addBase() { return Builder<T>(slot(T::staticTypeName())); }

    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* of(const Component& c) { return find(c.typeName()); }
    static std::vector<const TypeInfo*> all();

    // Sets the registered fields of `component` from a JSON object; "type" and "enabled" belong to the
    // loader. A value of the wrong kind or out of range keeps the field as it was and is reported.
    static void readFields(Component& component, const nlohmann::ordered_json& data, FieldReadResult& result);
    // Points a pending reference at the objects its paths resolved to, in order (a null entry clears
    // that element). Component references take the first component of the field's type on each object;
    // false with a message when an object has none.
    static bool assignReferences(const PendingReference& pending, const std::vector<GameObject*>& targets,
                                 std::string* problem);
    // The registered fields of a component as JSON, in the form readFields takes; references are
    // absolute paths in the hierarchy, resources their paths.
    static nlohmann::ordered_json writeFields(const Component& component);
    // Points every reflected reference of an instantiated copy that names something inside the copied
    // hierarchy at its copy. Installed as the ReferenceMap default hook by the first registration.
    static void remapFields(Component& copy, const ReferenceMap& map);

private:
    static TypeInfo& slot(std::string_view name);
};

} // namespace vh
