/*
 * Looks up game assets by path, reading their JSON at first use and keeping the results. Sprites,
 * textures, materials, clips and fonts come from a single table, resources.json, read whole at the
 * first lookup among them. Templates and animator controllers take two steps instead: their folder
 * is indexed by path once, then a definition is parsed and built when it is asked for, and leaves
 * the index once built. Failures are remembered, so a broken definition is not tried again. Data
 * errors go through problem(), which keeps them, and unknown paths through missing(), which only
 * logs.
 */
#include "platform/Resources.h"

#include "platform/AnimatorController.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/internal/DataOutline.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace vh {

namespace fs = std::filesystem;

namespace {

// std::less<> lets a string_view be looked up without building a string. The unique_ptr keeps each
// item at a fixed address, which matters because lookups hand out raw pointers.
template <class T> using ByPath = std::map<std::string, std::unique_ptr<T>, std::less<>>;

// One definition of a template or controller: the file it came from and its JSON, kept until built.
// A definition found by the outline holds only where its text lies; it is parsed when first asked for.
struct Definition {
    std::string file;
    Json json;
    // Definitions from the same file share this string, so it is freed when the last of them has
    // been parsed or dropped.
    std::shared_ptr<const std::string> text; // the whole file, while a definition in it is unparsed
    size_t offset = 0, length = 0;

    // The definition's JSON, parsed now if it was not; false, with the parser's message, when its
    // text does not parse.
    bool parse(std::string* error) {
        // No text means the JSON is already in place, either from an earlier call or because the
        // file was parsed whole.
        if (!text) return true;
        // Moving the text out gives up this definition's share of the file even when parsing
        // fails. A second call would then return true, so callers must remember a failure
        // themselves, as prefab and animatorController do.
        std::shared_ptr<const std::string> whole = std::move(text);
        try {
            // The slice is the definition's value alone: with offset 10 and length 5, characters
            // 10 to 14 are parsed.
            json = Json::parse(whole->begin() + static_cast<std::ptrdiff_t>(offset),
                               whole->begin() + static_cast<std::ptrdiff_t>(offset + length));
            return true;
        } catch (const std::exception& e) {
            if (error) *error = std::string("malformed JSON: ") + e.what();
            return false;
        }
    }
};

// Data files under a folder of the assets, sorted so that "defined twice" always keeps the same one.
std::vector<fs::path> dataFiles(const fs::path& folder, std::string& error) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A folder that does not exist gives an empty list and no error, so assets may leave it out.
    if (!fs::is_directory(folder, ec)) return out;
    // The error_code overloads report through ec instead of throwing. An error ends the walk, and
    // the files found up to then are still returned beside the message.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
    }
    if (ec) error = fmt::format("cannot list {}: {}", folder.string(), ec.message());
    std::sort(out.begin(), out.end());
    return out;
}

std::string relativeName(const fs::path& file, const fs::path& base) {
    std::error_code ec;
    fs::path rel = fs::relative(file, base, ec);
    // Forward slashes on each platform keep the names in messages uniform; when no relative path
    // can be formed the full one is used.
    return (ec || rel.empty() ? file : rel).generic_string();
}

// Reads every file of a folder that maps resource paths to definitions. A path defined twice is
// reported and the first definition (in file order, then in-file order) kept. A sound file is only
// outlined (its keys and where each definition lies); one that is not is parsed whole, as before, for
// the parser's own account of what is wrong.
void indexDefinitions(const fs::path& assets, const char* folder, const char* what,
                      std::map<std::string, Definition, std::less<>>& index,
                      const std::function<void(std::string)>& problem) {
    std::string listError;
    std::vector<fs::path> files = dataFiles(assets / folder, listError);
    if (!listError.empty()) problem(listError);
    for (const fs::path& file : files) {
        std::string name = relativeName(file, assets);
        Json doc;
        std::string error;
        // Holds the keys of this file alone. Clashes with earlier files are found in the index
        // instead, where the message can name both files.
        std::set<std::string> seen;
        // Shared by both ways of reading: the outline loop calls it directly and skips the entry
        // on false, while the full parse receives it as a callback.
        auto onKey = [&](const std::string& key) {
            if (!seen.insert(key).second) {
                problem(
                    fmt::format("{} path \"{}\" is defined twice in {}; the first is kept", what, key, name));
                return false;
            }
            return true;
        };
        auto text = std::make_shared<std::string>();
        if (!SceneLoader::readDataText(file, *text, &error)) {
            problem(fmt::format("{}: {}", name, error));
            continue;
        }
        data::Outline outline;
        // Both conditions are needed: text that cannot be outlined, or whose top level is not an
        // object, goes on to the full parse below, which words the error.
        if (data::outline(*text, outline) && outline.topIsObject) {
            for (data::OutlineEntry& e : outline.entries) {
                if (!onKey(e.key)) continue;
                // Files come in sorted order, so if a.json and b.json both define one path, the
                // entry from a.json is already here and the one from b.json is reported and
                // skipped.
                if (auto it = index.find(e.key); it != index.end()) {
                    problem(fmt::format("{} path \"{}\" is defined twice, in {} and in {}; the first is kept",
                                        what, e.key, it->second.file, name));
                    continue;
                }
                // Checked here because the value is not parsed yet; builders later rely on a
                // definition being an object.
                if (!e.isObject) {
                    problem(fmt::format("{}: {} \"{}\" is not an object", name, what, e.key));
                    continue;
                }
                Definition def;
                def.file = name;
                // Copies the pointer, not the file's contents.
                def.text = text;
                def.offset = e.offset;
                def.length = e.length;
                index.emplace(std::move(e.key), std::move(def));
            }
            continue;
        }
        // Works on the text already read, so the file is not opened a second time.
        if (!SceneLoader::parseDataText(*text, doc, &error, onKey)) {
            problem(fmt::format("{}: {}", name, error));
            continue;
        }
        if (!doc.is_object()) {
            problem(fmt::format("{}: expected an object mapping {} paths to definitions", name, what));
            continue;
        }
        for (auto& [path, def] : doc.items()) {
            if (auto it = index.find(path); it != index.end()) {
                problem(fmt::format("{} path \"{}\" is defined twice, in {} and in {}; the first is kept",
                                    what, path, it->second.file, name));
                continue;
            }
            if (!def.is_object()) {
                problem(fmt::format("{}: {} \"{}\" is not an object", name, what, path));
                continue;
            }
            Definition parsed;
            parsed.file = name;
            // With text left null, parse() returns true at once and uses this JSON.
            parsed.json = std::move(def);
            index.emplace(path, std::move(parsed));
        }
    }
}

// Readers for the values of the resource table; each throws with a message naming what is wrong.
float number(const Json& j) {
    if (!j.is_number()) throw std::invalid_argument("expected a number, got " + std::string(j.type_name()));
    double d = j.get<double>();
    // The limit is tested on the double, before narrowing. 1e30 is well below the largest float,
    // about 3.4e38, so the cast cannot overflow to infinity.
    if (!std::isfinite(d) || std::fabs(d) > 1e30) throw std::out_of_range("number out of range");
    return static_cast<float>(d);
}

Color colour(const Json& j) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw std::invalid_argument("expected a colour [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so [1, 0.5, 0] gives an opaque (1, 0.5, 0, 1).
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        c[i] = number(j[i]);
        if (c[i] < 0 || c[i] > 1) throw std::out_of_range("colour channels lie in 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

float positive(const Json& j) {
    float v = number(j);
    // Tested after narrowing to float, so a tiny value such as 1e-60, which becomes 0, is refused
    // as well.
    if (v <= 0) throw std::out_of_range("expected a positive number");
    return v;
}

int positiveInt(const Json& j) {
    int32_t v = j.get<int32_t>();
    if (v <= 0) throw std::out_of_range("expected a positive integer");
    return v;
}

} // namespace

// The caches and the bookkeeping behind them. A template's path starts in prefabDefs, is in
// building during its build, and ends in prefabs or failedPrefabs. Controllers go from
// animatorDefs to animators whether or not they could be read.
struct Resources::Impl {
    bool tableLoaded = false;
    ByPath<Sprite> sprites;
    ByPath<Texture2D> textures;
    ByPath<Material> materials;
    ByPath<AudioClip> clips;
    ByPath<Font> fonts;

    bool prefabsIndexed = false;
    std::map<std::string, Definition, std::less<>> prefabDefs;
    // A null value is possible through addPrefab and makes prefab() answer none for that path
    // without consulting the data.
    std::map<std::string, GameObject*, std::less<>> prefabs; // built or added
    // The reverse of prefabs, for prefabPath; the two must be updated together.
    std::map<const GameObject*, std::string> prefabNames;
    std::set<std::string, std::less<>> building;
    // Paths whose definition did not parse or build; prefab() answers none for them without
    // another attempt or report.
    std::set<std::string, std::less<>> failedPrefabs;

    bool animatorsIndexed = false;
    std::map<std::string, Definition, std::less<>> animatorDefs;
    // Holds a null pointer for a controller that failed to load, which doubles as the record of
    // the failure.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> animators;

    std::set<std::string, std::less<>> reportedMissing;
    std::vector<std::string> problems;
};

const Texture2D* Material::getTexture(const std::string& property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

Resources::Resources(Engine& engine, std::filesystem::path assetsDir)
    : engine_(engine), assetsDir_(std::move(assetsDir)), impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr member needs the full type to
// delete it.
Resources::~Resources() = default;

const std::vector<std::string>& Resources::problems() const {
    return impl_->problems;
}

void Resources::problem(std::string message) {
    // Logged before the message is moved into the list, since the move leaves it unspecified.
    engine_.log().write(LogLevel::Error, message);
    impl_->problems.push_back(std::move(message));
}

// A missing path is normal for lookups that fall back, so it is logged once, not counted as a problem.
void Resources::missing(const char* kind, std::string_view path) {
    // The kind is part of the key, so a sprite and a texture missing at the same path are each
    // logged once.
    std::string key = fmt::format("{}:{}", kind, path);
    if (!impl_->reportedMissing.insert(key).second) return;
    engine_.log().write(LogLevel::Warning, fmt::format("no {} at resource path \"{}\"", kind, path));
}

// ----------------------------------------------------------------------------------------------------
// The resource table

void Resources::loadResourceTable() {
    Impl& m = *impl_;
    if (m.tableLoaded) return;
    // Set before reading, so a missing or malformed table is reported once and not reread at each
    // lookup.
    m.tableLoaded = true;
    fs::path file = assetsDir_ / "resources.json";
    std::error_code ec;
    // Having no table is allowed: it earns a warning in the log but does not count among the
    // problems.
    if (!fs::exists(file, ec)) {
        engine_.log().write(LogLevel::Warning, fmt::format("no resource table at {}", file.string()));
        return;
    }
    Json doc;
    std::string error;
    if (!SceneLoader::readDataFile(file, doc, &error)) {
        problem("resources.json: " + error);
        return;
    }
    if (!doc.is_object()) {
        problem(
            "resources.json: expected an object with sections sprites, textures, materials, clips, fonts");
        return;
    }
    static const std::set<std::string> kSections{"sprites", "textures", "materials", "clips", "fonts"};
    // Unknown or misshapen sections are only reported; the sound ones are still read below.
    for (auto& [key, value] : doc.items()) {
        if (!kSections.count(key))
            problem(fmt::format("resources.json: unknown section \"{}\"", key));
        else if (!value.is_object())
            problem(fmt::format("resources.json: section \"{}\" is not an object", key));
    }
    // Each entry keeps its defaults for a value that is wrong; the value is reported. Textures come
    // first because materials name them.
    auto section = [&](const char* name, const std::set<std::string>& keys, auto& map, auto&& read) {
        // Fills one map from one section. `keys` lists the accepted names and `read` applies a
        // single value, throwing when it is wrong. A section that is absent or not an object
        // leaves the map empty.
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_object()) return;
        for (auto& [path, entry] : it->items()) {
            if (!entry.is_object()) {
                problem(fmt::format("resources.json: {} \"{}\" is not an object", name, path));
                continue;
            }
            using T = typename std::decay_t<decltype(map)>::mapped_type::element_type;
            // The item type is deduced from the map's pointer type, so one lambda serves the five
            // kinds.
            auto item = std::make_unique<T>();
            item->path = path;
            for (auto& [key, value] : entry.items()) {
                // Filtering here means the readers see accepted names only, so their last branch
                // needs no check of its own.
                if (!keys.count(key)) {
                    problem(fmt::format("resources.json: {} \"{}\": unknown key \"{}\"", name, path, key));
                    continue;
                }
                // The try surrounds one value, so a bad width, say, still lets the same texture's
                // height and colour be read.
                try {
                    read(*item, key, value);
                } catch (const std::exception& e) {
                    problem(fmt::format("resources.json: {} \"{}\": {}: {}", name, path, key, e.what()));
                }
            }
            // Stored even if some values were refused, so a lookup finds the item with defaults in
            // their place.
            map[path] = std::move(item);
        }
    };
    section("textures", {"width", "height", "color"}, m.textures,
            [](Texture2D& t, const std::string& key, const Json& v) {
                if (key == "width")
                    t.width = positiveInt(v);
                else if (key == "height")
                    t.height = positiveInt(v);
                else
                    t.color = colour(v);
            });
    section("sprites", {"size", "color"}, m.sprites, [](Sprite& s, const std::string& key, const Json& v) {
        if (key == "color") {
            s.color = colour(v);
            return;
        }
        if (!v.is_array() || v.size() != 2) throw std::invalid_argument("expected [width, height]");
        // Both numbers are checked before the assignment, so [32, 0] throws and leaves the whole
        // default size of 64 by 64, not a mix.
        s.size = {positive(v[0]), positive(v[1])};
    });
    section("materials", {"color", "textures"}, m.materials,
            [&](Material& mat, const std::string& key, const Json& v) {
                if (key == "color") {
                    mat.color = colour(v);
                    return;
                }
                if (!v.is_object())
                    throw std::invalid_argument("expected an object of texture paths by property name");
                for (auto& [property, texturePath] : v.items()) {
                    // An explicit null is accepted as "no texture": getTexture returns none for
                    // it, just as for an absent property, and nothing is reported.
                    if (texturePath.is_null()) {
                        mat.textures[property] = nullptr;
                        continue;
                    }
                    // A value that is not a string takes the same route as an unknown path and is
                    // reported with its JSON text.
                    auto t = texturePath.is_string() ? m.textures.find(texturePath.get<std::string>())
                                                     : m.textures.end();
                    if (t == m.textures.end()) {
                        problem(fmt::format(
                            "resources.json: materials \"{}\": textures: {} names no texture ({})", mat.path,
                            property, texturePath.dump()));
                        // Reported here instead of thrown, because a throw would abandon the
                        // material's remaining texture properties.
                        continue;
                    }
                    // Points into the texture map, which owns the texture. The table is read once,
                    // so the target stays in place as long as this material does.
                    mat.textures[property] = t->second.get();
                }
            });
    section("clips", {"length"}, m.clips, [](AudioClip& c, const std::string&, const Json& v) {
        float length = number(v);
        if (length < 0) throw std::out_of_range("a clip cannot be shorter than 0 seconds");
        c.length = length;
    });
    // Fonts carry nothing but their path. The empty key set makes each key an unknown one, so the
    // reader is not called.
    section("fonts", {}, m.fonts, [](Font&, const std::string&, const Json&) {});
}

namespace {
template <class T> const T* lookup(const ByPath<T>& map, std::string_view path) {
    auto it = map.find(path);
    return it == map.end() ? nullptr : it->second.get();
}
} // namespace

// The five table lookups share these steps: an empty path means "none wanted" and is not reported,
// the table is loaded if it was not yet, and an unknown path is logged through missing(). The
// pointer stays owned by the table.
const Sprite* Resources::sprite(std::string_view path) {
    if (path.empty()) return nullptr;
    loadResourceTable();
    const Sprite* r = lookup(impl_->sprites, path);
    if (!r) missing("sprite", path);
    return r;
}
const Texture2D* Resources::texture(std::string_view path) {
    if (path.empty()) return nullptr;
    loadResourceTable();
    const Texture2D* r = lookup(impl_->textures, path);
    if (!r) missing("texture", path);
    return r;
}
const Material* Resources::material(std::string_view path) {
    if (path.empty()) return nullptr;
    loadResourceTable();
    const Material* r = lookup(impl_->materials, path);
    if (!r) missing("material", path);
    return r;
}
const AudioClip* Resources::audioClip(std::string_view path) {
    if (path.empty()) return nullptr;
    loadResourceTable();
    const AudioClip* r = lookup(impl_->clips, path);
    if (!r) missing("sound clip", path);
    return r;
}
const Font* Resources::font(std::string_view path) {
    if (path.empty()) return nullptr;
    loadResourceTable();
    const Font* r = lookup(impl_->fonts, path);
    if (!r) missing("font", path);
    return r;
}

// ----------------------------------------------------------------------------------------------------
// Templates

void Resources::indexPrefabs() {
    if (impl_->prefabsIndexed) return;
    // Set before indexing, so a bad folder or file is reported once, however many lookups follow.
    impl_->prefabsIndexed = true;
    indexDefinitions(assetsDir_, "prefabs", "template", impl_->prefabDefs,
                     [this](std::string p) { problem(std::move(p)); });
}

void Resources::addPrefab(std::string path, GameObject* root) {
    // When a path is taken over, the old root loses its name, so prefabPath returns an empty
    // string for it.
    if (auto it = impl_->prefabs.find(path); it != impl_->prefabs.end()) impl_->prefabNames.erase(it->second);
    // Must come before the next line, which moves the path away.
    if (root) impl_->prefabNames[root] = path;
    impl_->prefabs[std::move(path)] = root;
}

// Serves a built or added template, or builds one from its definition on first request. Looking in
// prefabs first means a template added in code wins over a definition of the same path in the
// data.
const GameObject* Resources::prefab(std::string_view path) {
    Impl& m = *impl_;
    if (path.empty()) return nullptr;
    if (auto it = m.prefabs.find(path); it != m.prefabs.end()) return it->second;
    if (m.failedPrefabs.count(path)) return nullptr;
    indexPrefabs();
    // This iterator is used again after the build. A std::map keeps it valid while other entries
    // are erased, as happens if building this template leads to building another.
    auto def = m.prefabDefs.find(path);
    if (def == m.prefabDefs.end()) {
        missing("template", path);
        return nullptr;
    }
    std::string key(path);
    if (std::string error; !def->second.parse(&error)) {
        problem(fmt::format("{}: template \"{}\": {}", def->second.file, key, error));
        m.failedPrefabs.insert(key);
        return nullptr;
    }
    // Marked for the length of the build, so that prefabInProgress can tell an unfinished template
    // from a finished one.
    m.building.insert(key);
    SceneLoader loader(engine_);
    // The callback records the root as soon as the loader hands it over, so from then on prefab()
    // and prefabPath() know it, even before buildTemplate returns.
    GameObject* root = loader.buildTemplate(def->second.json, key, [&](GameObject* r) {
        m.prefabs[key] = r;
        m.prefabNames[r] = key;
    });
    m.building.erase(key);
    // Copied whether or not a root came back, since a template may be built despite errors in
    // parts of it.
    for (const std::string& p : loader.problems())
        problem(p);
    if (!root) {
        // The callback may already have stored a root under this key; left there, it would be
        // returned by the next lookup.
        m.prefabs.erase(key);
        m.failedPrefabs.insert(key);
        return nullptr;
    }
    // Built once; the definition is no longer needed.
    m.prefabDefs.erase(def);
    return root;
}

bool Resources::prefabInProgress(std::string_view path) const {
    return impl_->building.count(path) > 0;
}

std::string Resources::prefabPath(const GameObject* root) const {
    // Matches root objects by address; a child of a template, or an instance made from one, gives
    // an empty string.
    auto it = impl_->prefabNames.find(root);
    return it == impl_->prefabNames.end() ? std::string() : it->second;
}

std::vector<std::string> Resources::prefabPaths() {
    indexPrefabs();
    // Both maps are needed because a built template has left prefabDefs. The set sorts the paths
    // and merges one that is in both, and a definition that failed to build is still listed.
    std::set<std::string> all;
    for (auto& [k, v] : impl_->prefabDefs)
        all.insert(k);
    for (auto& [k, v] : impl_->prefabs)
        if (v) all.insert(k);
    return {all.begin(), all.end()};
}

// ----------------------------------------------------------------------------------------------------
// Animator controllers

void Resources::indexAnimators() {
    if (impl_->animatorsIndexed) return;
    impl_->animatorsIndexed = true;
    indexDefinitions(assetsDir_, "animators", "animator controller", impl_->animatorDefs,
                     [this](std::string p) { problem(std::move(p)); });
}

// Like prefab, but with no separate list of failures: the result, null included, goes into the
// cache, so a broken controller is reported on its first request only.
std::shared_ptr<const AnimatorController> Resources::animatorController(std::string_view path) {
    Impl& m = *impl_;
    if (path.empty()) return nullptr;
    if (auto it = m.animators.find(path); it != m.animators.end()) return it->second;
    indexAnimators();
    auto def = m.animatorDefs.find(path);
    if (def == m.animatorDefs.end()) {
        missing("animator controller", path);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const AnimatorController> controller;
    if (def->second.parse(&error)) controller = AnimatorController::fromJson(def->second.json, std::string(path), &error);
    // Covers text that does not parse and JSON that fromJson rejects. The general wording is used
    // when no reason was given.
    if (!controller)
        problem(fmt::format("{}: animator controller \"{}\": {}", def->second.file, path,
                            error.empty() ? "cannot be read" : error));
    m.animators.emplace(std::string(path), controller);
    // Comes last because the report above still reads the file name from this entry.
    m.animatorDefs.erase(def);
    return controller;
}

// ----------------------------------------------------------------------------------------------------

const GameObject* Resources::loadPrefab(std::string_view p) {
    // The static loaders forward to the current engine's Resources, so caches and problems belong
    // to that instance and are not shared globally.
    return Engine::current().resources().prefab(p);
}
const Sprite* Resources::loadSprite(std::string_view p) {
    return Engine::current().resources().sprite(p);
}
const Texture2D* Resources::loadTexture(std::string_view p) {
    return Engine::current().resources().texture(p);
}
const Material* Resources::loadMaterial(std::string_view p) {
    return Engine::current().resources().material(p);
}
const AudioClip* Resources::loadAudioClip(std::string_view p) {
    return Engine::current().resources().audioClip(p);
}
const Font* Resources::loadFont(std::string_view p) {
    return Engine::current().resources().font(p);
}
std::shared_ptr<const AnimatorController> Resources::loadAnimatorController(std::string_view p) {
    return Engine::current().resources().animatorController(p);
}

} // namespace vh
