#pragma once
// Builds object trees from JSON: the objects of a scene, and model templates as asset objects.
//
// Every object of a file is created first, inactive, with its components and their values; then the
// references, written as paths inside the same file, are resolved; last the objects come to life in
// hierarchy order, so `awake` and `onEnable` see the whole file in place. What cannot be built (an
// unknown component type, a bad value, a path that leads nowhere) is reported and skipped; the rest is
// built. The node format is described in assets/README.md.
#include "platform/JsonUtility.h"
#include "platform/TypeRegistry.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vh {

class Engine;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);

    // Largest data file read (scenes, templates, controllers, the resource table).
    static constexpr std::uintmax_t kMaxFileBytes = 32u * 1024 * 1024;

    // Reads and parses one data file. `onTopKey` sees each key of the top-level object as it is read
    // and returns false to drop that entry (used to refuse a path defined twice in one file). False,
    // with a message, when the file is missing, too large, nested too deeply or malformed.
    static bool readDataFile(const std::filesystem::path& file, Json& out, std::string* error,
                             const std::function<bool(const std::string& key)>& onTopKey = {});
    // The two halves of readDataFile: the file's bytes (missing, too large), then the parse.
    static bool readDataText(const std::filesystem::path& file, std::string& out, std::string* error);
    static bool parseDataText(std::string_view text, Json& out, std::string* error,
                              const std::function<bool(const std::string& key)>& onTopKey = {});
    // The shape of a scene document: an object with an "objects" list (and an optional "name").
    static bool isSceneDocument(const Json& document, std::string* error);

    // Builds a scene document into the live scene and brings it to life.
    void buildScene(const Json& document, std::string_view sceneName);
    // Builds a template as asset objects and returns its root; none when the node is not an object or
    // names an unknown template. `onRoot` sees the root as soon as it exists, so that a field of the
    // template may name the template itself.
    GameObject* buildTemplate(const Json& node, std::string_view path,
                              const std::function<void(GameObject*)>& onRoot = {});

    // What could not be built or resolved, in the order found.
    const std::vector<std::string>& problems() const { return problems_; }

    // Copies a template hierarchy with its components, every reference into the template remapped to
    // the copy. A scene copy is left inactive (its root is deactivated before anything is attached),
    // an asset copy stays an asset. The copy keeps the template's names.
    static GameObject* copyTree(Engine& engine, const GameObject& original, Transform* parent, bool asset);

    // The object a reference path leads to from `from`: "/Root/Child" from `roots`, "." the object
    // itself, "./Child" and "../Sibling" relative to it. None, with the reason, when it leads nowhere.
    static GameObject* resolvePath(std::string_view path, GameObject& from,
                                   const std::vector<GameObject*>& roots, std::string* why);
    // The absolute path of an object in its hierarchy: "/Root/Child".
    static std::string pathOf(const GameObject& object);

private:
    GameObject* buildNode(const Json& node, Transform* parent, bool asset, std::string_view where);
    void addComponents(GameObject& go, const Json& list);
    void resolveReferences();
    void report(std::string message, const GameObject* object);

    Engine& engine_;
    std::string context_; // "scene Welcome" or "template Prefabs/..."
    std::vector<std::string> problems_;
    std::set<std::string, std::less<>> unknownTypes_;
    std::vector<GameObject*> roots_;       // the file's roots, in order
    std::vector<GameObject*> activeRoots_; // scene roots to bring to life
    std::vector<PendingReference> pending_;
    std::function<void(GameObject*)> onRoot_;
};

} // namespace vh
