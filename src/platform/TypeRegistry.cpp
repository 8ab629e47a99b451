/*
 * Sets component fields from JSON, writes them back in the same forms, and redirects references
 * after an object is copied, all driven by the field descriptions registered for each type.
 * Reading goes key by key to a reader chosen by the field's kind; values and resources are stored
 * at once, while object paths are collected in the result and stored later through
 * assignReferences, when the caller has found the objects. Fields are reached through untyped
 * addresses, so the kind alone decides the cast and must match the real type of the field. A new
 * kind therefore needs its case in reading, writing and, if it holds references, in assigning and
 * remapping as well.
 */
#include "platform/TypeRegistry.h"

#include "platform/Engine.h"
#include "platform/JsonUtility.h"
#include "platform/SceneLoader.h"

#include <cmath>
#include <fmt/format.h>
#include <map>

namespace vh {

namespace {
// Created on first use, so types can register while the program's statics are still being
// initialised. The transparent comparison lets a string_view be looked up without building a
// string, and the unique_ptr keeps each TypeInfo at a fixed address.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> t;
    return t;
}

// Value readers: each throws with a message saying what was expected.
[[noreturn]] void expected(const char* what, const Json& j) {
    throw std::invalid_argument(fmt::format("expected {}, got {}", what, j.dump()));
}

float readFloat(const Json& j) {
    if (!j.is_number()) expected("a number", j);
    return j.get<float>();
}

int32_t readInt(const Json& j) {
    if (!j.is_number()) expected("an integer", j);
    return j.get<int32_t>();
}

bool readBool(const Json& j) {
    if (!j.is_boolean()) expected("true or false", j);
    return j.get<bool>();
}

std::string readString(const Json& j) {
    if (!j.is_string()) expected("a string", j);
    return j.get<std::string>();
}

template <int N> glm::vec<N, float> readVector(const Json& j) {
    // Indexed by N; the empty entries just fill places 0 and 1.
    static const char* kShapes[] = {"", "", "[x, y]", "[x, y, z]"};
    if (!j.is_array() || j.size() != N) expected(kShapes[N], j);
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i)
        v[i] = readFloat(j[static_cast<size_t>(i)]);
    return v;
}

Color readColor(const Json& j) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) expected("a colour [r, g, b] or [r, g, b, a]", j);
    // Alpha starts at 1, so a colour given with three channels is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        c[i] = readFloat(j[i]);
        if (c[i] < 0 || c[i] > 1) throw std::out_of_range("colour channels lie in 0..1, got " + j.dump());
    }
    return {c[0], c[1], c[2], c[3]};
}

// Accepts a listed name or a number. If the field has names, the number must belong to one of
// them; if it has none, every integer passes and every string is refused, as there is nothing to
// match.
int readEnum(const FieldInfo& f, const Json& j) {
    if (j.is_string()) {
        for (auto& [name, value] : f.enumNames)
            if (name == j.get<std::string>()) return value;
        std::string names;
        for (auto& [name, value] : f.enumNames)
            names += (names.empty() ? "" : ", ") + name;
        throw std::invalid_argument(fmt::format("unknown value {} (one of: {})", j.dump(), names));
    }
    int32_t v = readInt(j);
    if (f.enumNames.empty()) return v;
    for (auto& [name, value] : f.enumNames)
        if (value == v) return v;
    throw std::out_of_range(fmt::format("{} is not one of the values of this field", v));
}

// The list is complete before the caller assigns it, so a bad element in the middle throws while
// the field still holds its old list.
template <class T> std::vector<T> readList(const Json& j, T (*read)(const Json&)) {
    if (!j.is_array()) expected("a list", j);
    std::vector<T> out;
    out.reserve(j.size());
    for (auto& e : j)
        out.push_back(read(e));
    return out;
}

Vector3 readVector3(const Json& j) {
    return readVector<3>(j);
}

HandlerArg readArg(const Json& j) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Integers are tested before numbers in general, since is_number() is true for both: 3 becomes
    // an int argument and 3.0 a float one, which decides the type the handler receives.
    if (j.is_number_integer() || j.is_number_unsigned()) return j.get<int32_t>();
    if (j.is_number()) return readFloat(j);
    if (j.is_string()) return j.get<std::string>();
    expected("a number, a boolean or a string", j);
}

bool isList(FieldKind k) {
    return k == FieldKind::GameObjectRefList || k == FieldKind::TransformRefList ||
           k == FieldKind::ComponentRefList;
}

// A component that belongs to no object has no engine of its own to ask, so the running engine's
// resources serve instead.
Resources& resourcesOf(const Component& c) {
    return c.hasOwner() ? c.gameObject().engine().resources() : Engine::current().resources();
}

template <class T>
const T* readResource(const Json& j, const char* kind, const T* (Resources::*get)(std::string_view),
                      Resources& res) {
    // Null is a valid way to clear the field, whereas a path that leads to nothing is an error, so
    // a misspelt path does not pass for an intended null.
    if (j.is_null()) return nullptr;
    std::string path = readString(j);
    const T* r = (res.*get)(path);
    if (!r) throw std::invalid_argument(fmt::format("no {} at resource path \"{}\"", kind, path));
    return r;
}

// The steps of setting one field, by what the field holds. Each throws on a value that does not fit,
// leaving the field as it was.

void readValueField(const FieldInfo& f, void* m, const Json& j) {
    // In each case the reader on the right finishes before the assignment, so a throw leaves the
    // field unchanged. Kinds that are not plain values do not come here: readField sends them
    // elsewhere.
    switch (f.kind) {
    case FieldKind::Int:
        *static_cast<int32_t*>(m) = readInt(j);
        break;
    case FieldKind::Float:
        *static_cast<float*>(m) = readFloat(j);
        break;
    case FieldKind::Bool:
        *static_cast<bool*>(m) = readBool(j);
        break;
    case FieldKind::String:
        *static_cast<std::string*>(m) = readString(j);
        break;
    case FieldKind::Vector2:
        *static_cast<Vector2*>(m) = readVector<2>(j);
        break;
    case FieldKind::Vector3:
        *static_cast<Vector3*>(m) = readVector<3>(j);
        break;
    // Rotations are written in data as three Euler angles in degrees, not as four quaternion
    // components; writeValueField converts back the same way.
    case FieldKind::Quaternion:
        *static_cast<Quaternion*>(m) = Quat::euler(readVector<3>(j));
        break;
    case FieldKind::Color:
        *static_cast<Color*>(m) = readColor(j);
        break;
    // The field is accessed through an int pointer, so an enum registered with this kind has to be
    // stored as an int.
    case FieldKind::Enum:
        *static_cast<int*>(m) = readEnum(f, j);
        break;
    case FieldKind::IntList:
        *static_cast<std::vector<int32_t>*>(m) = readList(j, &readInt);
        break;
    case FieldKind::FloatList:
        *static_cast<std::vector<float>*>(m) = readList(j, &readFloat);
        break;
    case FieldKind::StringList:
        *static_cast<std::vector<std::string>*>(m) = readList(j, &readString);
        break;
    case FieldKind::Vector3List:
        *static_cast<std::vector<Vector3>*>(m) = readList(j, &readVector3);
        break;
    default:
        break;
    }
}

// A reference is a path inside the file, resolved once every object of the file exists.
void readReferenceField(Component& c, const FieldInfo& f, const Json& j, FieldReadResult& result) {
    // The entry keeps bare pointers to the component and its field description, so both must still
    // exist when the reference is resolved.
    PendingReference p{&c, &f, {}};
    // All paths are read before the field is cleared, so a malformed element throws with the old
    // references intact. A null element becomes an empty path instead of being skipped, which
    // keeps positions: ["A", null, "B"] gives three paths.
    if (isList(f.kind)) {
        if (!j.is_array()) expected("a list of paths", j);
        for (auto& e : j)
            p.paths.push_back(e.is_null() ? std::string() : readString(e));
    } else if (!j.is_null()) {
        p.paths.push_back(readString(j));
    }
    // A null (or empty list) clears the field now; paths wait for every object to exist.
    TypeRegistry::assignReferences(PendingReference{&c, &f, {}}, {}, nullptr);
    if (!p.paths.empty()) result.references.push_back(std::move(p));
}

void readResourceField(const FieldInfo& f, void* m, const Json& j, Resources& res) {
    switch (f.kind) {
    case FieldKind::Sprite:
        *static_cast<const Sprite**>(m) = readResource(j, "sprite", &Resources::sprite, res);
        break;
    case FieldKind::Texture:
        *static_cast<const Texture2D**>(m) = readResource(j, "texture", &Resources::texture, res);
        break;
    case FieldKind::Material:
        *static_cast<const Material**>(m) = readResource(j, "material", &Resources::material, res);
        break;
    // This kind holds a Material by value, not a pointer to a shared one. Later changes to the
    // field do not touch the resource, and null has to become a default Material.
    case FieldKind::MaterialCopy: {
        const Material* mat = readResource(j, "material", &Resources::material, res);
        *static_cast<Material*>(m) = mat ? *mat : Material{};
        break;
    }
    case FieldKind::AudioClip:
        *static_cast<const AudioClip**>(m) = readResource(j, "sound clip", &Resources::audioClip, res);
        break;
    case FieldKind::Font:
        *static_cast<const Font**>(m) = readResource(j, "font", &Resources::font, res);
        break;
    case FieldKind::Prefab: {
        if (j.is_null()) {
            *static_cast<const GameObject**>(m) = nullptr;
            break;
        }
        // Follows the rule of readResource: null has cleared the field above, and an unknown path
        // throws before anything is assigned.
        std::string path = readString(j);
        const GameObject* t = res.prefab(path);
        if (!t) throw std::invalid_argument(fmt::format("no template at resource path \"{}\"", path));
        *static_cast<const GameObject**>(m) = t;
        break;
    }
    default:
        break;
    }
}

void readHandlerField(Component& c, const FieldInfo& f, void* m, const Json& j, FieldReadResult& result) {
    // Filled apart from the field and copied over after the checks, so a binding that is refused
    // halfway does not leave a mix of old and new parts.
    HandlerBinding b;
    std::string target;
    if (j.is_string()) {
        b.method = j.get<std::string>();
    } else if (j.is_object()) {
        // Each key must be a known one; a misspelt "arg" is reported and does not silently bind
        // the method without its argument.
        for (auto& [key, value] : j.items()) {
            if (key == "method")
                b.method = readString(value);
            else if (key == "arg")
                b.arg = readArg(value);
            else if (key == "target")
                target = value.is_null() ? std::string() : readString(value);
            else
                throw std::invalid_argument(fmt::format("unknown key \"{}\" in a handler binding", key));
        }
    } else if (!j.is_null()) {
        expected("\"Type.method\" or {\"method\", \"arg\", \"target\"}", j);
    }
    // An empty method passes this check: null, or an object without "method", leaves a binding
    // that names no handler.
    if (!b.method.empty() && b.method.find('.') == std::string::npos)
        throw std::invalid_argument(fmt::format("handler \"{}\" is not of the form Type.method", b.method));
    *static_cast<HandlerBinding*>(m) = b;
    // The target object may not exist yet. The binding is stored with no target, and the Handler
    // case of assignReferences fills it in later, leaving method and argument alone.
    if (!target.empty()) result.references.push_back(PendingReference{&c, &f, {target}});
    // The name is not looked up here: a screen may bind a handler that arrives with a later part
    // of the game. Pressing a button with an unknown handler reports it.
}

// Chooses the reader by kind. Whatever is not listed counts as a plain value, so a new reference
// or resource kind must be added here, or it would reach readValueField and be ignored without an
// error.
void readField(Component& c, const FieldInfo& f, const Json& j, FieldReadResult& result) {
    void* m = f.address(c);
    switch (f.kind) {
    case FieldKind::GameObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef:
    case FieldKind::GameObjectRefList:
    case FieldKind::TransformRefList:
    case FieldKind::ComponentRefList:
        readReferenceField(c, f, j, result);
        break;
    case FieldKind::Sprite:
    case FieldKind::Texture:
    case FieldKind::Material:
    case FieldKind::MaterialCopy:
    case FieldKind::AudioClip:
    case FieldKind::Font:
    case FieldKind::Prefab:
        readResourceField(f, m, j, resourcesOf(c));
        break;
    case FieldKind::Handler:
        readHandlerField(c, f, m, j, result);
        break;
    default:
        readValueField(f, m, j);
        break;
    }
}

// Every float written out passes through here. Stored directly, it would be widened to double, and
// 0.1f would appear in the text as 0.10000000149011612.
Json floatJson(float f) {
    return shortestDouble(f);
}

template <int N> Json vectorJson(const glm::vec<N, float>& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i)
        a.push_back(floatJson(v[i]));
    return a;
}

Json objectPath(const GameObject* go) {
    return go ? Json(SceneLoader::pathOf(*go)) : Json();
}

// A component is written as the path of its object. Its type is left out because the field's
// description supplies it on reading, where findOn looks the component up on that object.
Json componentPath(const Component* c) {
    return c && c->hasOwner() ? objectPath(&c->gameObject()) : Json();
}

// The steps of writing one field out, by what the field holds.

Json writeValueField(const FieldInfo& f, void* m) {
    switch (f.kind) {
    case FieldKind::Int:
        return *static_cast<int32_t*>(m);
    case FieldKind::Float:
        return floatJson(*static_cast<float*>(m));
    case FieldKind::Bool:
        return *static_cast<bool*>(m);
    case FieldKind::String:
        return *static_cast<std::string*>(m);
    case FieldKind::Vector2:
        return vectorJson<2>(*static_cast<Vector2*>(m));
    case FieldKind::Vector3:
        return vectorJson<3>(*static_cast<Vector3*>(m));
    case FieldKind::Quaternion:
        return vectorJson<3>(Quat::eulerAngles(*static_cast<Quaternion*>(m)));
    case FieldKind::Color: {
        const Color& col = *static_cast<Color*>(m);
        return Json::array({floatJson(col.r), floatJson(col.g), floatJson(col.b), floatJson(col.a)});
    }
    case FieldKind::Enum: {
        int v = *static_cast<int*>(m);
        // A value with a name is written as that name, the first one if several share the value; a
        // value without one is written as a number.
        for (auto& [name, value] : f.enumNames)
            if (value == v) return name;
        return v;
    }
    case FieldKind::IntList:
        return *static_cast<std::vector<int32_t>*>(m);
    case FieldKind::FloatList: {
        Json a = Json::array();
        for (float x : *static_cast<std::vector<float>*>(m))
            a.push_back(floatJson(x));
        return a;
    }
    case FieldKind::StringList:
        return *static_cast<std::vector<std::string>*>(m);
    case FieldKind::Vector3List: {
        Json a = Json::array();
        for (const Vector3& v : *static_cast<std::vector<Vector3>*>(m))
            a.push_back(vectorJson<3>(v));
        return a;
    }
    default:
        return nullptr;
    }
}

Json writeReferenceField(const FieldInfo& f, void* m) {
    switch (f.kind) {
    case FieldKind::GameObjectRef:
        return objectPath(static_cast<Ref<GameObject>*>(m)->get());
    case FieldKind::TransformRef:
        return componentPath(static_cast<Ref<Transform>*>(m)->get());
    case FieldKind::ComponentRef:
        // The concrete Ref type is not known here, so the access goes through the field's own
        // functions; a single reference is element 0.
        return componentPath(f.getRef(m, 0));
    case FieldKind::GameObjectRefList: {
        Json a = Json::array();
        for (auto& r : *static_cast<std::vector<Ref<GameObject>>*>(m))
            a.push_back(objectPath(r.get()));
        return a;
    }
    case FieldKind::TransformRefList: {
        Json a = Json::array();
        for (auto& r : *static_cast<std::vector<Ref<Transform>>*>(m))
            a.push_back(componentPath(r.get()));
        return a;
    }
    case FieldKind::ComponentRefList: {
        Json a = Json::array();
        // Null elements are written as null and not left out, so the list keeps its length and
        // order when it is read back.
        for (size_t i = 0, n = f.refCount(m); i < n; ++i)
            a.push_back(componentPath(f.getRef(m, i)));
        return a;
    }
    default:
        return nullptr;
    }
}

// Resources are written as the path stored in them, the same path readResource looks up. A null
// pointer becomes null.
Json writeResourceField(const Component& component, const FieldInfo& f, void* m) {
    switch (f.kind) {
    case FieldKind::Sprite: {
        auto* r = *static_cast<const Sprite**>(m);
        return r ? Json(r->path) : Json();
    }
    case FieldKind::Texture: {
        auto* r = *static_cast<const Texture2D**>(m);
        return r ? Json(r->path) : Json();
    }
    case FieldKind::Material: {
        auto* r = *static_cast<const Material**>(m);
        return r ? Json(r->path) : Json();
    }
    case FieldKind::MaterialCopy: {
        auto& r = *static_cast<Material*>(m);
        // A material held by value has no null state, so an empty path plays that part.
        return r.path.empty() ? Json() : Json(r.path);
    }
    case FieldKind::AudioClip: {
        auto* r = *static_cast<const AudioClip**>(m);
        return r ? Json(r->path) : Json();
    }
    case FieldKind::Font: {
        auto* r = *static_cast<const Font**>(m);
        return r ? Json(r->path) : Json();
    }
    case FieldKind::Prefab: {
        auto* r = *static_cast<const GameObject**>(m);
        if (!r) return nullptr;
        // A template does not carry its path, so the resources are asked for it. If they have none
        // for this object, its path as an ordinary object is written.
        std::string path = resourcesOf(component).prefabPath(r);
        return path.empty() ? objectPath(r) : Json(path);
    }
    default:
        return nullptr;
    }
}

Json writeHandlerField(void* m) {
    auto& b = *static_cast<HandlerBinding*>(m);
    if (b.empty()) return nullptr;
    // The short form, just the method's name, is enough when there is neither argument nor target;
    // readHandlerField accepts it as a plain string.
    if (std::holds_alternative<std::monostate>(b.arg) && b.target.isNull()) return b.method;
    Json o = Json::object();
    o["method"] = b.method;
    std::visit(
        [&](auto&& v) {
            using V = std::decay_t<decltype(v)>;
            // Floats take the same route as float fields, and an absent argument adds no "arg" key
            // at all. The remaining types convert to JSON directly.
            if constexpr (std::is_same_v<V, float>)
                o["arg"] = floatJson(v);
            else if constexpr (!std::is_same_v<V, std::monostate>)
                o["arg"] = v;
        },
        b.arg);
    if (!b.target.isNull()) o["target"] = objectPath(b.target.get());
    return o;
}

Json writeField(const Component& component, const FieldInfo& f) {
    // The address function wants a mutable component; the writers below just read through the
    // pointer.
    void* m = f.address(const_cast<Component&>(component));
    switch (f.kind) {
    case FieldKind::GameObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef:
    case FieldKind::GameObjectRefList:
    case FieldKind::TransformRefList:
    case FieldKind::ComponentRefList:
        return writeReferenceField(f, m);
    case FieldKind::Sprite:
    case FieldKind::Texture:
    case FieldKind::Material:
    case FieldKind::MaterialCopy:
    case FieldKind::AudioClip:
    case FieldKind::Font:
    case FieldKind::Prefab:
        return writeResourceField(component, f, m);
    case FieldKind::Handler:
        return writeHandlerField(m);
    default:
        return writeValueField(f, m);
    }
}
} // namespace

TypeInfo& TypeRegistry::slot(std::string_view name) {
    // Set on each call, so the remapping of copied fields is in place as soon as the first type
    // asks for its slot. Repeating it does no harm, since the hook is the same each time.
    ReferenceMap::setDefaultHook(&TypeRegistry::remapFields);
    auto& t = types();
    auto it = t.find(name);
    // A name that is already known gives back the existing entry, so repeated calls add to one
    // description and do not replace it.
    if (it != t.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(name);
    // Taken before the pointer is moved into the map; it stays valid because the move hands over
    // ownership without moving the TypeInfo.
    TypeInfo& ref = *info;
    t.emplace(std::string(name), std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    auto it = types().find(name);
    return it == types().end() ? nullptr : it->second.get();
}

// The order is by name, as the map is sorted, and so does not depend on the order of registration.
std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> out;
    for (auto& [k, v] : types())
        out.push_back(v.get());
    return out;
}

// Errors are collected, not thrown: a bad field adds a line to the problems and the remaining keys
// are still read. Fields missing from the data keep their present values. The references gathered
// in the result are not set until the caller passes them to assignReferences.
void TypeRegistry::readFields(Component& component, const Json& data, FieldReadResult& result) {
    const TypeInfo* info = of(component);
    if (!data.is_object()) {
        result.problems.push_back(fmt::format("the fields of {} are not an object", component.typeName()));
        return;
    }
    for (auto& [key, value] : data.items()) {
        // These two keys may stand beside the fields in the same object, so they are passed over
        // and not reported as unknown.
        if (key == "type" || key == "enabled") continue;
        // For an unregistered type there is no description, and each remaining key is reported as
        // unknown.
        const FieldInfo* f = info ? info->field(key) : nullptr;
        if (!f) {
            result.problems.push_back(fmt::format("unknown field {} of {}", key, component.typeName()));
            continue;
        }
        try {
            readField(component, *f, value, result);
        } catch (const std::exception& e) {
            result.problems.push_back(fmt::format("field {} of {}: {}", key, component.typeName(), e.what()));
        }
    }
}

// Stores objects that the caller has already looked up, in the order of the paths. A single
// reference uses the first target and ignores the rest; with no targets it becomes null and a list
// becomes empty, which is how readReferenceField clears a field. False means that a component was
// missing or that the field holds no reference.
bool TypeRegistry::assignReferences(const PendingReference& p, const std::vector<GameObject*>& targets,
                                    std::string* problem) {
    const FieldInfo& f = *p.field;
    void* m = f.address(*p.component);
    GameObject* first = targets.empty() ? nullptr : targets.front();
    bool ok = true;
    auto component = [&](GameObject* go) -> Component* {
        if (!go) return nullptr;
        Component* c = f.findOn(*go);
        // A null object is no error and gives a null component. An object without the wanted
        // component is one, but just the first such case is described, since `ok` is false from
        // then on.
        if (!c && ok) {
            ok = false;
            if (problem) *problem = fmt::format("no {} on object {}", f.refType, go->name());
        }
        return c;
    };
    switch (f.kind) {
    case FieldKind::GameObjectRef:
        *static_cast<Ref<GameObject>*>(m) = Ref<GameObject>(first);
        break;
    case FieldKind::TransformRef:
        *static_cast<Ref<Transform>*>(m) = Ref<Transform>(first ? &first->transform() : nullptr);
        break;
    case FieldKind::ComponentRef:
        // The assignment takes place even if the component was not found, so after a failure the
        // field is null and does not keep its old reference.
        f.setRef(m, component(first));
        break;
    case FieldKind::GameObjectRefList: {
        auto& list = *static_cast<std::vector<Ref<GameObject>>*>(m);
        list.clear();
        for (GameObject* go : targets)
            list.emplace_back(go);
        break;
    }
    case FieldKind::TransformRefList: {
        auto& list = *static_cast<std::vector<Ref<Transform>>*>(m);
        list.clear();
        for (GameObject* go : targets)
            list.emplace_back(go ? &go->transform() : nullptr);
        break;
    }
    case FieldKind::ComponentRefList:
        // On a list, setRef adds one element per call, so the old ones must be cleared first.
        // Targets without the component still add a null and keep the later positions right.
        f.clearRefs(m);
        for (GameObject* go : targets)
            f.setRef(m, component(go));
        break;
    case FieldKind::Handler:
        static_cast<HandlerBinding*>(m)->target = Ref<GameObject>(first);
        break;
    default:
        if (problem) *problem = fmt::format("field {} holds no reference", f.name);
        return false;
    }
    return ok;
}

// The result has fields alone, without "type" or "enabled", and is an empty object for a component
// whose type is not registered.
Json TypeRegistry::writeFields(const Component& component) {
    Json out = Json::object();
    if (const TypeInfo* info = of(component))
        for (const FieldInfo& f : info->fields)
            out[f.name] = writeField(component, f);
    return out;
}

// A fresh copy still refers to what the original referred to. References to objects that were
// copied along are turned to their copies, and those to anything else stay: a part pointing at its
// own parent follows the copy, one pointing at a shared object does not.
void TypeRegistry::remapFields(Component& copy, const ReferenceMap& map) {
    const TypeInfo* info = of(copy);
    if (!info) return;
    // Null means "not part of this copy", for a null reference as well as for one outside, and
    // tells the caller to leave that reference alone.
    auto mapped = [&](Component* c) -> Component* {
        Object* o = c ? map.find(c) : nullptr;
        return o ? static_cast<Component*>(o) : nullptr;
    };
    for (const FieldInfo& f : info->fields) {
        void* m = f.address(copy);
        switch (f.kind) {
        case FieldKind::GameObjectRef:
            map.remap(*static_cast<Ref<GameObject>*>(m));
            break;
        case FieldKind::TransformRef:
            map.remap(*static_cast<Ref<Transform>*>(m));
            break;
        case FieldKind::GameObjectRefList:
            for (auto& r : *static_cast<std::vector<Ref<GameObject>>*>(m))
                map.remap(r);
            break;
        case FieldKind::TransformRefList:
            for (auto& r : *static_cast<std::vector<Ref<Transform>>*>(m))
                map.remap(r);
            break;
        case FieldKind::ComponentRef:
            if (Component* to = mapped(f.getRef(m, 0))) f.setRef(m, to);
            break;
        case FieldKind::ComponentRefList: {
            // Rebuilt only when some element points into the copy, so handles outside it stay as they are.
            size_t n = f.refCount(m);
            // The elements are gathered before clearRefs empties the list. With A and B copied and
            // X outside, [A, X, B] becomes [A', X, B'], in the same order.
            std::vector<Component*> elements(n);
            bool any = false;
            for (size_t i = 0; i < n; ++i) {
                elements[i] = f.getRef(m, i);
                if (Component* to = mapped(elements[i])) {
                    elements[i] = to;
                    any = true;
                }
            }
            if (!any) break;
            f.clearRefs(m);
            for (Component* e : elements)
                f.setRef(m, e);
            break;
        }
        case FieldKind::Handler:
            // Just the target object can point into the copy; the method is a name and the
            // argument a plain value, so both stay.
            map.remap(static_cast<HandlerBinding*>(m)->target);
            break;
        default:
            break;
        }
    }
}

} // namespace vh
