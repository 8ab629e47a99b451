/*
 * Turns JSON documents into trees of game objects, either live scene objects or asset objects that
 * serve as templates. Static helpers read and parse the text; buildScene and buildTemplate then
 * walk the nodes through buildNode, which recurses into children and hands component lists to
 * addComponents. References met on the way are only collected in pending_, and resolveReferences
 * turns them into objects once the whole tree stands. Roots, problems and unknown type names
 * gather in members that no build resets, so each document needs a loader of its own.
 */
#include "platform/SceneLoader.h"

#include "platform/Engine.h"

#include <fmt/format.h>
#include <fstream>

namespace vh {

namespace fs = std::filesystem;

namespace {
// The keys a node may carry; buildNode reports a key outside this set and still builds the object.
// A new node key needs an entry here as well as code that reads it.
const std::set<std::string, std::less<>> kNodeKeys{"name",  "active",     "position", "rotation",
                                                   "scale", "components", "children", "prefab"};

// Throws on a wrong shape or on an element such as a string. buildNode catches this per key, so
// the transform keeps the value it had: a "position" of [1,2] is reported as "position: expected
// [x, y, z], got [1,2]", followed by the context and the object's name.
Vector3 readVector3(const Json& j) {
    if (!j.is_array() || j.size() != 3) throw std::invalid_argument("expected [x, y, z], got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}
} // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {}

// `out` is written only on success, so the caller's text survives a failure. The size is checked
// before the buffer is allocated, so an oversized file is refused without costing its memory
// first.
bool SceneLoader::readDataText(const fs::path& file, std::string& out, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return fail("no such file");
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return fail("cannot read: " + ec.message());
    if (size > kMaxFileBytes)
        return fail(fmt::format("file too large ({} bytes, at most {})", size, kMaxFileBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot read");
    // In one block, not through a stream buffer a character at a time (slow in the browser); what a
    // file gained since its size was taken is read too, within the same limit.
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that shrank in the meantime delivers fewer bytes than asked for; cutting to gcount
    // drops the zero bytes that would otherwise trail the text.
    text.resize(static_cast<size_t>(in.gcount()));
    // Still good only when the full block arrived. A short read has already met the end of the
    // file and leaves nothing more to fetch.
    if (in.good()) {
        char chunk[1 << 14];
        // The loop tests gcount and not the stream, because a short last chunk sets failbit
        // although its bytes count. 20000 extra bytes arrive as 16384, then 3616, and the next
        // read gives 0.
        while (in.read(chunk, sizeof chunk), in.gcount() > 0) {
            text.append(chunk, static_cast<size_t>(in.gcount()));
            if (text.size() > kMaxFileBytes)
                return fail(fmt::format("file too large (over {} bytes)", kMaxFileBytes));
        }
    }
    if (in.bad()) return fail("cannot read");
    out = std::move(text);
    return true;
}

bool SceneLoader::parseDataText(std::string_view text, Json& out, std::string* error,
                                const std::function<bool(const std::string&)>& onTopKey) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    // A container's start comes with the number of containers already open, so the outermost has
    // depth 0 and its keys depth 1. With a limit of 3, [[[]]] would pass with depths 0, 1 and 2,
    // and a fourth bracket would throw.
    Json::parser_callback_t callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= JsonUtility::kMaxDepth)
            throw std::length_error(fmt::format("nested deeper than {} levels", JsonUtility::kMaxDepth));
        // Returning false makes the parser drop the key together with its value. Keys of nested
        // objects have a greater depth and are kept without asking.
        if (event == Json::parse_event_t::key && depth == 1 && onTopKey)
            return onTopKey(parsed.get<std::string>());
        return true;
    };
    try {
        out = Json::parse(text.begin(), text.end(), callback);
        return true;
    } catch (const Json::parse_error& e) {
        return fail(std::string("malformed JSON: ") + e.what());
    } catch (const std::exception& e) {
        // The depth error thrown by the callback ends up here, as does a standard exception from
        // onTopKey; their text is passed on without the "malformed JSON" prefix.
        return fail(e.what());
    }
}

bool SceneLoader::readDataFile(const fs::path& file, Json& out, std::string* error,
                               const std::function<bool(const std::string&)>& onTopKey) {
    std::string text;
    return readDataText(file, text, error) && parseDataText(text, out, error, onTopKey);
}

// Once this returns true, buildScene relies on it to index "objects" and to read a present "name"
// as a string without further checks. The nodes themselves are not looked at here.
bool SceneLoader::isSceneDocument(const Json& document, std::string* error) {
    auto fail = [&](const char* message) {
        if (error) *error = message;
        return false;
    };
    if (!document.is_object()) return fail("a scene is an object with \"name\" and \"objects\"");
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) return fail("a scene needs a list of \"objects\"");
    if (auto name = document.find("name"); name != document.end() && !name->is_string())
        return fail("the scene's \"name\" is not a string");
    return true;
}

void SceneLoader::report(std::string message, const GameObject* object) {
    if (object)
        problems_.push_back(fmt::format("{} in {} (object {})", message, context_, object->name()));
    else
        problems_.push_back(fmt::format("{} in {}", message, context_));
}

// ----------------------------------------------------------------------------------------------------

void SceneLoader::buildScene(const Json& document, std::string_view sceneName) {
    context_ = fmt::format("scene {}", sceneName);
    std::string error;
    if (!isSceneDocument(document, &error)) {
        report(error, nullptr);
        return;
    }
    for (auto& [key, value] : document.items())
        if (key != "name" && key != "objects") report(fmt::format("unknown key \"{}\"", key), nullptr);
    // A differing name is only reported; the scene goes on under sceneName.
    if (auto name = document.find("name"); name != document.end() && name->get<std::string>() != sceneName)
        report(fmt::format("the file names itself \"{}\"", name->get<std::string>()), nullptr);
    const Json& objects = document["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        // A node is named by its place in the file because it may have no usable name. One that
        // cannot be built is reported by buildNode and left out of roots_, and the loop goes on
        // with the next.
        if (GameObject* go = buildNode(objects[i], nullptr, false, fmt::format("objects[{}]", i)))
            roots_.push_back(go);
    }
    // References come before activation: otherwise a component could start with a field still
    // waiting for its object.
    resolveReferences();
    engine_.activateLoaded(activeRoots_);
}

GameObject* SceneLoader::buildTemplate(const Json& node, std::string_view path,
                                       const std::function<void(GameObject*)>& onRoot) {
    context_ = fmt::format("template {}", path);
    onRoot_ = onRoot;
    GameObject* root = buildNode(node, nullptr, true, "the template");
    // buildNode drops the callback once it has called it, but may give up before that point.
    // Without this reset the callback would then fire for the next root built.
    onRoot_ = nullptr;
    if (!root) return nullptr;
    // Needed before resolving, since paths that begin with "/" are looked up in roots_.
    roots_.push_back(root);
    resolveReferences();
    return root;
}

// Creates one object and, by recursion, everything below it. `parent` is null for a root, `asset`
// is passed down unchanged and `where` serves messages only. Null is returned only before an
// object has been created; problems found later are reported and leave the object in place.
GameObject* SceneLoader::buildNode(const Json& node, Transform* parent, bool asset, std::string_view where) {
    // Until the node has an object of its own, its problems are pinned on the parent, or on no
    // object for a root.
    GameObject* owner = parent ? &parent->gameObject() : nullptr;
    if (!node.is_object()) {
        report(fmt::format("{} is not an object", where), owner);
        return nullptr;
    }
    std::string name = "GameObject";
    // Tells a given name from the default, so that a template copy is renamed only when the node
    // asks for it.
    bool named = false;
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
            named = true;
        } else {
            report(fmt::format("the name of {} is not a string", where), owner);
        }
    }

    GameObject* go = nullptr;
    bool active = true;
    if (auto it = node.find("prefab"); it != node.end()) {
        if (!it->is_string()) {
            report(fmt::format("\"prefab\" of {} is not a resource path", where), owner);
            return nullptr;
        }
        std::string path = it->get<std::string>();
        Resources& resources = engine_.resources();
        // Asked before prefab(): a template still being built has no finished tree to copy, so a
        // node inside it that names it is refused.
        if (resources.prefabInProgress(path)) {
            report(fmt::format("template {} contains itself", path), owner);
            return nullptr;
        }
        const GameObject* original = resources.prefab(path);
        if (!original) {
            report(fmt::format("unknown template {} for {}", path, named ? name : std::string(where)), owner);
            return nullptr;
        }
        // The node's own components and children are added to those of the copy, and its transform
        // keys replace the copied values. The flag is read from the original because the root of a
        // scene copy comes back switched off.
        go = copyTree(engine_, *original, parent, asset);
        active = original->activeSelf();
        if (named) go->setName(name);
    } else {
        go = engine_.createGameObject(name, asset);
        if (!asset) go->setActive(false);
        if (parent) go->transform().setParent(parent, false);
    }
    // Called before any field is read, so that the root is already known when the components of
    // its own tree are filled in.
    if (!parent && onRoot_) {
        onRoot_(go);
        onRoot_ = nullptr;
    }

    // The keys handled outside this loop (name, prefab, components, children) pass through the
    // chain without effect. The try sits inside the loop so that a bad value costs only its own
    // key.
    for (auto& [key, value] : node.items()) {
        if (!kNodeKeys.count(key)) {
            report(fmt::format("unknown key \"{}\"", key), go);
            continue;
        }
        try {
            if (key == "active") {
                if (!value.is_boolean())
                    throw std::invalid_argument("expected true or false, got " + value.dump());
                active = value.get<bool>();
            } else if (key == "position") {
                go->transform().setLocalPosition(readVector3(value));
            } else if (key == "rotation") {
                go->transform().setLocalEulerAngles(readVector3(value));
            } else if (key == "scale") {
                go->transform().setLocalScale(readVector3(value));
            }
        } catch (const std::exception& e) {
            report(fmt::format("{}: {}", key, e.what()), go);
        }
    }

    // Looked up by key instead of in the loop above, so that components are attached before
    // children are built, whatever order the keys come in.
    if (auto it = node.find("components"); it != node.end()) {
        if (it->is_array())
            addComponents(*go, *it);
        else
            report("\"components\" is not a list", go);
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (it->is_array()) {
            for (size_t i = 0; i < it->size(); ++i)
                buildNode((*it)[i], &go->transform(), asset, fmt::format("children[{}]", i));
        } else {
            report("\"children\" is not a list", go);
        }
    }

    // Scene roots stay inactive until the whole file is built and resolved; everything else below an
    // inactive root (or in a template) takes its own flag now, which runs nothing.
    if (parent || asset)
        go->setActive(active);
    else if (active)
        activeRoots_.push_back(go);
    return go;
}

// An entry without a usable type is skipped whole. Once the component is attached it stays, and a
// bad "enabled" or field is only reported.
void SceneLoader::addComponents(GameObject& go, const Json& list) {
    for (const Json& entry : list) {
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            report(fmt::format("a component without a type name: {}", entry.dump()), &go);
            continue;
        }
        std::string typeName = type->get<std::string>();
        if (typeName == "Transform") {
            report("the transform is given by position, rotation and scale, not as a component", &go);
            continue;
        }
        const TypeInfo* info = TypeRegistry::find(typeName);
        if (!info) {
            // insert().second is true for the first sighting only: ten objects with the same
            // unknown type give one message, which names the first of them.
            if (unknownTypes_.insert(typeName).second)
                report(fmt::format("unknown component type {}", typeName), &go);
            continue;
        }
        if (!info->create) {
            report(fmt::format("component type {} is abstract", typeName), &go);
            continue;
        }
        Component* c = go.attach(info->create());
        if (auto e = entry.find("enabled"); e != entry.end()) {
            auto* behaviour = dynamic_cast<Behaviour*>(c);
            if (!e->is_boolean())
                report(fmt::format("enabled of {} is not true or false", typeName), &go);
            else if (!behaviour)
                report(fmt::format("{} has no enabled switch", typeName), &go);
            else
                behaviour->setEnabled(e->get<bool>());
        }
        FieldReadResult result;
        TypeRegistry::readFields(*c, entry, result);
        for (std::string& p : result.problems)
            report(std::move(p), &go);
        // The objects these paths lead to may not exist yet, so the references wait for
        // resolveReferences.
        for (PendingReference& r : result.references)
            pending_.push_back(std::move(r));
    }
}

// Keeps one target per path, in the same order, with null for an empty or unresolved path. With a
// root A and no root Gone, the paths "/A", "" and "/Gone" give A, null, null, and only the last is
// reported as unresolved.
void SceneLoader::resolveReferences() {
    for (const PendingReference& p : pending_) {
        GameObject& from = p.component->gameObject();
        std::vector<GameObject*> targets;
        targets.reserve(p.paths.size());
        for (const std::string& path : p.paths) {
            if (path.empty()) {
                targets.push_back(nullptr);
                continue;
            }
            std::string why;
            GameObject* target = resolvePath(path, from, roots_, &why);
            if (!target)
                report(fmt::format("unresolved reference {} in field {} of {} ({})", path, p.field->name,
                                   p.component->typeName(), why),
                       &from);
            targets.push_back(target);
        }
        std::string problem;
        if (!TypeRegistry::assignReferences(p, targets, &problem))
            report(fmt::format("field {} of {}: {}", p.field->name, p.component->typeName(), problem), &from);
    }
    pending_.clear();
}

// ----------------------------------------------------------------------------------------------------

GameObject* SceneLoader::resolvePath(std::string_view path, GameObject& from,
                                     const std::vector<GameObject*>& roots, std::string* why) {
    auto fail = [&](std::string message) -> GameObject* {
        if (why) *why = std::move(message);
        return nullptr;
    };
    // Cuts the first name off `rest`: "A/B" yields "A" and leaves "B". Without a slash the whole
    // of `rest` is the segment and nothing is left, which ends the loop below.
    auto nextSegment = [](std::string_view& rest) {
        size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        return segment;
    };
    // nextSegment would leave nothing after "A/" and so accept it as "A". A lone "/" passes this
    // test and goes on to look for a root with an empty name.
    if (path.size() > 1 && path.ends_with('/')) return fail("a path does not end with \"/\"");
    std::string_view rest = path;
    GameObject* current = nullptr;
    if (path.starts_with('/')) {
        rest.remove_prefix(1);
        std::string_view rootName = nextSegment(rest);
        // Names need not be unique; the first match wins, here and among children below.
        for (GameObject* root : roots)
            if (root->name() == rootName) {
                current = root;
                break;
            }
        if (!current) return fail(fmt::format("no root object {}", rootName));
    } else if (path.starts_with('.')) {
        // `rest` still holds the whole path, so the leading "." or ".." is handled as an ordinary
        // segment. From /Root/A, "../B" climbs to Root and then finds its child B.
        current = &from;
    } else {
        return fail("a path starts with \"/\" or \".\"");
    }
    while (!rest.empty()) {
        std::string_view segment = nextSegment(rest);
        if (segment == ".") continue;
        if (segment == "..") {
            // Climbing past a root fails, so another root can be reached only by a path that
            // starts with "/".
            Transform* parent = current->transform().parent();
            if (!parent) return fail(fmt::format("{} has no parent", current->name()));
            current = &parent->gameObject();
            continue;
        }
        if (segment.empty()) return fail("an empty name in the path");
        GameObject* next = nullptr;
        for (Transform* child : current->transform().children())
            if (child->gameObject().name() == segment) {
                next = &child->gameObject();
                break;
            }
        if (!next) return fail(fmt::format("{} has no child {}", current->name(), segment));
        current = next;
    }
    return current;
}

// Collects the names from the object up to its root and joins them in reverse, in the form
// resolvePath reads from "/".
std::string SceneLoader::pathOf(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        names.push_back(&t->gameObject().name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        out += "/" + **it;
    return out;
}

// Works in three passes: objects with their transforms, then clones of the components, then
// references. Remapping has to come last, since a component may refer to one on an object that is
// copied after its own.
GameObject* SceneLoader::copyTree(Engine& engine, const GameObject& original, Transform* parent, bool asset) {
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    // The lambda receives itself as `self` in order to recurse. A parent enters `pairs` before its
    // children are visited, so `pairs` is empty for the root alone.
    auto copyNode = [&](auto& self, const GameObject& src, Transform* under) -> GameObject* {
        GameObject* go = engine.createGameObject(src.name(), asset);
        // Nothing of a scene copy may run before it is complete: its root stays inactive for the caller
        // to switch on.
        bool root = pairs.empty();
        go->setActive(root && !asset ? false : src.activeSelf());
        if (under) go->transform().setParent(under, false);
        go->transform().setLocalPosition(src.transform().localPosition());
        go->transform().setLocalRotation(src.transform().localRotation());
        go->transform().setLocalScale(src.transform().localScale());
        map[&src] = go;
        // The new object brings its own transform, so the clone pass skips transforms; they are
        // mapped here because components may refer to them.
        map[&src.transform()] = &go->transform();
        pairs.emplace_back(&src, go);
        for (Transform* child : src.transform().children())
            self(self, child->gameObject(), &go->transform());
        return go;
    };
    GameObject* root = copyNode(copyNode, original, parent);
    for (auto& [src, dst] : pairs)
        for (Component* c : src->getComponents<Component>()) {
            if (dynamic_cast<Transform*>(c)) continue;
            map[c] = dst->attach(c->clone());
        }
    ReferenceMap refs(map);
    for (auto& [src, dst] : pairs)
        for (Component* c : dst->getComponents<Component>())
            if (!dynamic_cast<Transform*>(c)) c->remapReferences(refs);
    return root;
}

} // namespace vh
