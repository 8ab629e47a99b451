/*
 * Turns the text of the looks file into checked tables and answers lookups in them.
 * LookLibrary::load reads the file and hands its text to read, which passes every section through
 * each, and each calls one reader per entry. The small value readers fetch a key, check its form
 * and mostly fall back to a default when it is absent. A wrong value throws; each puts section and
 * key in front of the message, read turns the exception into the error text, and load adds the
 * path. Names that point from one section to another are checked once all sections are in.
 */
#include "LookLibrary.h"

#include "platform/FileSystem.h"
#include "platform/JsonUtility.h"

#include <stdexcept>

namespace vh::client {

namespace {

// Every reader throws with a message naming what is wrong; `read` adds the entry.
[[noreturn]] void bad(const std::string& what) {
    throw std::runtime_error(what);
}

// An absent key gives the fallback, but a key that is there with another type throws, null
// included, so a bad value never passes as the default.
float number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) bad(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

// All three numbers must be given. One number is not spread over the axes, so a size of 2 on every
// side is written [2, 2, 2].
Vector3 vec3(const Json& j, const char* key, Vector3 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 3) bad(std::string("\"") + key + "\" is not [x, y, z]");
    Vector3 v;
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) bad(std::string("\"") + key + "\" is not [x, y, z]");
        v[i] = (*it)[i].get<float>();
    }
    return v;
}

// Low comes back in x and high in y.
Vector2 pair(const Json& j, const char* key, Vector2 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        bad(std::string("\"") + key + "\" is not [low, high]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Takes the value itself; key only names it in the messages. The length is checked first because
// the loop writes one slot of c per element and c has four. Three channels leave alpha at 1, so
// [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
Color colour(const Json& v, const char* key) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) bad(std::string("\"") + key + "\" is not a colour");
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) bad(std::string("\"") + key + "\" is not a colour");
        c[i] = v[i].get<float>();
        if (c[i] < 0 || c[i] > 1) bad(std::string("\"") + key + "\" has a channel outside 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

// For an optional member of j. Elements of a list, such as the two effect colours, have no key of
// their own and go straight to the overload above.
Color colour(const Json& j, const char* key, Color fallback) {
    auto it = j.find(key);
    return it == j.end() ? fallback : colour(*it, key);
}

std::string text(const Json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) bad(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// Matches the exact lower-case word. Nothing is returned after the loop because bad never comes
// back.
FigurePart::Shape shapeNamed(const std::string& s) {
    static const std::pair<const char*, FigurePart::Shape> kShapes[] = {
        {"box", FigurePart::Shape::Box},           {"sphere", FigurePart::Shape::Sphere},
        {"cylinder", FigurePart::Shape::Cylinder}, {"cone", FigurePart::Shape::Cone},
        {"wedge", FigurePart::Shape::Wedge},
    };
    for (auto& [name, shape] : kShapes)
        if (s == name) return shape;
    bad("unknown shape \"" + s + "\"");
}

// Where boneNamed answers nullopt, this throws, so that a figure with a misspelt bone is refused
// instead of hanging a part from the wrong one.
Bone bone(const std::string& s) {
    if (auto b = boneNamed(s)) return *b;
    bad("unknown bone \"" + s + "\"");
}

FigureDef readFigure(const Json& j) {
    if (!j.is_object()) bad("not an object");
    FigureDef f;
    f.origin = vec3(j, "origin", f.origin);
    f.turn = vec3(j, "turn", f.turn);
    f.shadow = number(j, "shadow", 0);
    f.flies = j.value("flies", false);
    if (auto it = j.find("parts"); it != j.end()) {
        if (!it->is_array()) bad("\"parts\" is not a list");
        for (const Json& p : *it) {
            FigurePart part;
            part.shape = shapeNamed(text(p, "shape", "box"));
            part.bone = bone(text(p, "bone", "body"));
            // Every part needs a colour, as at throws when the key is missing. An object such as
            // {"body": 0.8} asks for the model's own colour times 0.8, kept as {0.8, 0.8, 0.8}
            // with bodyColour set; a list is a fixed colour.
            const Json& c = p.at("colour");
            if (c.is_object()) {
                part.bodyColour = true;
                float k = number(c, "body", 1);
                part.colour = {k, k, k};
            } else {
                Color fixed = colour(c, "colour");
                // FigurePart has three channels, so an alpha in the file is range-checked and then
                // dropped.
                part.colour = {fixed.r, fixed.g, fixed.b};
            }
            part.at = vec3(p, "at", part.at);
            part.size = vec3(p, "size", part.size);
            part.turn = vec3(p, "turn", part.turn);
            f.parts.push_back(part);
        }
    }
    // A value under a bone name has no key for vec3 to look up, so it is wrapped in an object with
    // the single member "pivot". Bones left out keep a zero pivot. The enum value is the array
    // index, so kBoneCount must grow with Bone.
    if (auto it = j.find("pivots"); it != j.end())
        for (auto& [name, at] : it->items())
            f.pivots[static_cast<size_t>(bone(name))] = vec3(Json{{"pivot", at}}, "pivot", {});
    // The keys are holder object names and are taken as they come; only the bone each one maps to
    // is checked.
    if (auto it = j.find("holds"); it != j.end())
        for (auto& [holder, b] : it->items()) {
            if (!b.is_string()) bad("\"holds\" names no bone");
            f.holds[holder] = bone(b.get<std::string>());
        }
    return f;
}

EffectDef readEffect(const Json& j) {
    if (!j.is_object()) bad("not an object");
    static const std::pair<const char*, EffectDef::Kind> kKinds[] = {
        {"glow", EffectDef::Kind::Glow}, {"jet", EffectDef::Kind::Jet},     {"burst", EffectDef::Kind::Burst},
        {"ring", EffectDef::Kind::Ring}, {"rise", EffectDef::Kind::Rise},   {"cloud", EffectDef::Kind::Cloud},
        {"flame", EffectDef::Kind::Flame},
    };
    EffectDef e;
    // An absent kind means glow, but an unknown word throws further down and does not fall back to
    // it.
    std::string kind = text(j, "kind", "glow");
    bool known = false;
    for (auto& [name, k] : kKinds)
        if (kind == name) e.kind = k, known = true;
    if (!known) bad("unknown effect kind \"" + kind + "\"");
    // Both colours are required. Particles blend from the first to the second over their life, so
    // a second colour of [1, 0.5, 0, 0] fades out, while one with three channels ends opaque.
    const Json& colours = j.at("colours");
    if (!colours.is_array() || colours.size() != 2) bad("\"colours\" is not [from, to]");
    e.from = colour(colours[0], "colours");
    e.to = colour(colours[1], "colours");
    if (auto it = j.find("core"); it != j.end()) e.core = colour(*it, "core");
    e.rate = number(j, "rate", e.rate);
    e.life = number(j, "life", e.life);
    e.size = number(j, "size", e.size);
    e.speed = number(j, "speed", e.speed);
    // Defaults are tested along with given values. ParticleField::build divides by a particle's
    // life, which is a multiple of this one, so it must be above 0. A rate of 0 passes and spawns
    // no particles.
    if (e.rate < 0 || e.life <= 0 || e.size <= 0) bad("rate, life and size must be positive");
    e.additive = text(j, "blend", "add") != "alpha";
    e.tinted = j.value("tinted", false);
    return e;
}

PlaceDef readPlace(const Json& j) {
    if (!j.is_object()) bad("not an object");
    PlaceDef p;
    p.title = text(j, "title");
    p.sky = colour(j, "sky", p.sky);
    p.fog = colour(j, "fog", p.fog);
    p.light = colour(j, "light", p.light);
    p.fogStart = number(j, "fogStart", p.fogStart);
    p.fogEnd = number(j, "fogEnd", p.fogEnd);
    // Compares the final values, defaults included: a place that gives only a fogStart of 150 is
    // refused, because fogEnd is still 120.
    if (p.fogEnd <= p.fogStart) bad("\"fogEnd\" must lie beyond \"fogStart\"");
    p.ambient = number(j, "ambient", p.ambient);
    // Without a ground entry the defaults stay. With one, both colours are required, while pattern
    // and tile may be left out.
    if (auto it = j.find("ground"); it != j.end()) {
        p.pattern = text(*it, "pattern", p.pattern);
        const Json& c = it->at("colours");
        if (!c.is_array() || c.size() != 2) bad("ground \"colours\" is not [a, b]");
        p.ground0 = colour(c[0], "colours");
        p.ground1 = colour(c[1], "colours");
        p.tile = number(*it, "tile", p.tile);
        if (p.tile <= 0) bad("ground \"tile\" must be positive");
    }
    if (auto it = j.find("props"); it != j.end())
        for (const Json& r : *it) {
            PropRule rule;
            rule.figure = text(r, "figure");
            // Cut to a whole number before the range check, so 12.7 counts as 12.
            rule.count = static_cast<int>(number(r, "count", 0));
            if (rule.count < 0 || rule.count > 2000) bad("prop \"count\" must be 0..2000");
            Vector2 scale = pair(r, "scale", {1, 1});
            rule.minScale = scale.x, rule.maxScale = scale.y;
            rule.edge = number(r, "edge", 0);
            Vector2 lift = pair(r, "float", {0, 0});
            rule.floatMin = lift.x, rule.floatMax = lift.y;
            // Low may equal high for one fixed size: [1.5, 1.5] passes, [1.2, 0.8] and [0, 1] do
            // not.
            if (rule.minScale <= 0 || rule.maxScale < rule.minScale) bad("prop \"scale\" is not [low, high]");
            p.props.push_back(rule);
        }
    if (auto it = j.find("motes"); it != j.end()) {
        p.motes = colour(*it, "colour", p.motes);
        p.moteCount = static_cast<int>(number(*it, "count", 0));
    }
    return p;
}

// Runs f on each member of a section; an absent section is simply empty. What f throws, the JSON
// library's own exceptions included, is thrown again with its place in front, for example: figures
// "wolf": "at" is not [x, y, z]. The first bad entry therefore ends the whole read.
template <class F> void each(const Json& j, const char* section, F&& f) {
    auto it = j.find(section);
    if (it == j.end()) return;
    if (!it->is_object()) bad(std::string("\"") + section + "\" is not an object");
    for (auto& [key, value] : it->items()) {
        try {
            f(key, value);
        } catch (const std::exception& e) {
            bad(std::string(section) + " \"" + key + "\": " + e.what());
        }
    }
}

} // namespace

// The match is exact and case-sensitive: "armL" is known, "arml" is not. A new Bone needs a row
// here, or no file can name it.
std::optional<Bone> boneNamed(std::string_view name) {
    static const std::pair<const char*, Bone> kBones[] = {
        {"body", Bone::Body}, {"head", Bone::Head},   {"armL", Bone::ArmL},   {"armR", Bone::ArmR},
        {"legL", Bone::LegL}, {"legR", Bone::LegR},   {"wingL", Bone::WingL}, {"wingR", Bone::WingR},
        {"tail", Bone::Tail},
    };
    for (auto& [n, b] : kBones)
        if (name == n) return b;
    return std::nullopt;
}

std::optional<LookLibrary> LookLibrary::load(const std::filesystem::path& file, std::string& error) {
    std::string why;
    std::optional<std::string> content = FileSystem::readFile(file, &why);
    if (!content) {
        error = file.string() + ": " + why;
        return std::nullopt;
    }
    LookLibrary library;
    if (!library.read(*content, error)) {
        // error already holds the reason from read and is extended in place.
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    return library;
}

bool LookLibrary::read(std::string_view content, std::string& error) {
    Json j;
    if (!JsonUtility::parse(content, j, &error)) return false;
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Everything is built in next and moved into this library only after the last check, so a
    // failed read leaves the old content as it was.
    LookLibrary next;
    try {
        each(j, "figures", [&](const std::string& k, const Json& v) { next.figures_[k] = readFigure(v); });
        each(j, "effects", [&](const std::string& k, const Json& v) { next.effects_[k] = readEffect(v); });
        each(j, "places", [&](const std::string& k, const Json& v) { next.places_[k] = readPlace(v); });
        // Kept as a list, not a map, because scenery() has to try the keys one by one to match
        // prefixes.
        each(j, "scenery", [&](const std::string& k, const Json& v) {
            next.scenery_.push_back({k, {text(v, "figure"), text(v, "effect")}});
        });
        each(j, "effectMaterials", [&](const std::string& k, const Json& v) {
            if (!v.is_string()) bad("names no effect");
            next.effectMaterials_[k] = v.get<std::string>();
        });
        each(j, "effectNames", [&](const std::string& k, const Json& v) {
            if (!v.is_string()) bad("names no effect");
            next.effectNames_[k] = v.get<std::string>();
        });
        // What the sections name must be there.
        for (auto& [k, place] : next.places_)
            for (const PropRule& rule : place.props)
                if (!next.figures_.count(rule.figure)) bad("place \"" + k + "\" names no figure \"" + rule.figure + "\"");
        // An empty name means none and is skipped; a name that is given must exist.
        for (auto& [k, s] : next.scenery_) {
            if (!s.figure.empty() && !next.figures_.count(s.figure)) bad("scenery \"" + k + "\" names no figure");
            if (!s.effect.empty() && !next.effects_.count(s.effect)) bad("scenery \"" + k + "\" names no effect");
        }
        // Both tables map to effect keys, so one loop checks them, and whatever effectOfMaterial
        // or effectOfName returns can be found by effect().
        for (auto* table : {&next.effectMaterials_, &next.effectNames_})
            for (auto& [k, e] : *table)
                if (!next.effects_.count(e)) bad("\"" + k + "\" names no effect \"" + e + "\"");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    *this = std::move(next);
    return true;
}

// Null for an unknown key. The pointer leads into this library's own map, so do not keep it past a
// later successful read or the library's end; the other lookups work the same way.
const FigureDef* LookLibrary::figure(std::string_view key) const {
    auto it = figures_.find(key);
    return it == figures_.end() ? nullptr : &it->second;
}

const EffectDef* LookLibrary::effect(std::string_view key) const {
    auto it = effects_.find(key);
    return it == effects_.end() ? nullptr : &it->second;
}

const PlaceDef* LookLibrary::place(std::string_view scene) const {
    auto it = places_.find(scene);
    return it == places_.end() ? nullptr : &it->second;
}

// The first match in list order wins, so an exact key does not beat a prefix that stands before
// it.
const SceneryDef* LookLibrary::scenery(std::string_view name) const {
    for (auto& [key, s] : scenery_) {
        bool prefix = !key.empty() && key.back() == '*';
        // "Tree*" is cut to "Tree" and matches "Tree" and "Tree12"; a lone "*" is cut to nothing
        // and matches every name.
        std::string_view k(key.data(), key.size() - (prefix ? 1 : 0));
        if (prefix ? name.substr(0, k.size()) == k : name == k) return &s;
    }
    return nullptr;
}

const std::string* LookLibrary::effectOfMaterial(std::string_view material) const {
    auto it = effectMaterials_.find(material);
    return it == effectMaterials_.end() ? nullptr : &it->second;
}

const std::string* LookLibrary::effectOfName(std::string_view name) const {
    auto it = effectNames_.find(name);
    return it == effectNames_.end() ? nullptr : &it->second;
}

} // namespace vh::client
