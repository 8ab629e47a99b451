#pragma once
// Resources by path: model templates (prefabs), sprites, textures, materials, sound clips, fonts and
// animator controllers, read from the data under the assets folder (formats in assets/README.md). Each
// kind is read at its first use and cached for the engine's life. A path that names nothing gives
// none, never a crash; data errors are logged and kept in problems().
#include "platform/Math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class Engine;
class GameObject;
struct AnimatorController;

struct Sprite {
    std::string path;
    Vector2 size{64, 64};         // pixels
    Color color = Color::white(); // flat look for the desktop client
};

struct Texture2D {
    std::string path;
    int width = 64, height = 64;
    Color color = Color::white();
};

// A material. Renderers hold their own copy, so changing one object's material changes only it.
struct Material {
    std::string path;
    Color color = Color::white();
    std::map<std::string, const Texture2D*> textures; // by property name, e.g. "_MainTex"
    const Texture2D* getTexture(const std::string& property) const;
    void setTexture(const std::string& property, const Texture2D* texture) { textures[property] = texture; }
    const Texture2D* mainTexture() const { return getTexture("_MainTex"); }
};

struct AudioClip {
    std::string path;
    float length = 1;
};

struct Font {
    std::string path;
};

class Resources {
public:
    Resources(Engine& engine, std::filesystem::path assetsDir);
    ~Resources();

    const std::filesystem::path& assetsDir() const { return assetsDir_; }

    // The model template at `path`, or none. Templates are asset objects: never updated, never in
    // physics; instantiate copies them into the scene.
    static const GameObject* loadPrefab(std::string_view path);
    static const Sprite* loadSprite(std::string_view path);
    static const Texture2D* loadTexture(std::string_view path);
    static const Material* loadMaterial(std::string_view path);
    static const AudioClip* loadAudioClip(std::string_view path);
    static const Font* loadFont(std::string_view path);
    static std::shared_ptr<const AnimatorController> loadAnimatorController(std::string_view path);

    // Registers a template built in code under a path (tests, generated content).
    void addPrefab(std::string path, GameObject* assetRoot);

    // Instance versions of the static loaders.
    const GameObject* prefab(std::string_view path);
    const Sprite* sprite(std::string_view path);
    const Texture2D* texture(std::string_view path);
    const Material* material(std::string_view path);
    const AudioClip* audioClip(std::string_view path);
    const Font* font(std::string_view path);
    std::shared_ptr<const AnimatorController> animatorController(std::string_view path);

    // Every prefab path the data defines, and those added in code, sorted (for checks that walk them).
    std::vector<std::string> prefabPaths();
    // The path a template root was loaded or added under; empty for anything else.
    std::string prefabPath(const GameObject* root) const;
    // True while the template at `path` is being built (a template cannot contain itself).
    bool prefabInProgress(std::string_view path) const;

    // Data errors found so far (malformed files, paths defined twice, bad values), in the order found.
    const std::vector<std::string>& problems() const;

private:
    void loadResourceTable();
    void indexPrefabs();
    void indexAnimators();
    void problem(std::string message);
    void missing(const char* kind, std::string_view path);

    struct Impl;
    Engine& engine_;
    std::filesystem::path assetsDir_;
    std::unique_ptr<Impl> impl_;
};

} // namespace vh
