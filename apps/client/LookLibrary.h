#pragma once
// The client's own drawing data, read from assets/client/looks.json (written by
// tools/generate_assets.py): the low-poly figures that stand in for the game's plain looks, the
// particle effects of the effect objects, and the place of each chapter scene (sky, fog, ground and
// props). The game never reads it, so nothing here changes how the game plays.
#include "platform/Math.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh::client {

// The bones a figure's parts hang from. Every bone but the body turns about its pivot after the
// body has moved.
enum class Bone { Body, Head, ArmL, ArmR, LegL, LegR, WingL, WingR, Tail };
constexpr size_t kBoneCount = 9;
std::optional<Bone> boneNamed(std::string_view name);

struct FigurePart {
    enum class Shape { Box, Sphere, Cylinder, Cone, Wedge };
    Shape shape = Shape::Box;
    Bone bone = Bone::Body;
    // Fixed colour, or (with `bodyColour`) a multiple of the model's own colour.
    Vector3 colour{1, 1, 1};
    bool bodyColour = false;
    Vector3 at{0, 0, 0}, size{1, 1, 1}, turn{0, 0, 0};
};

struct FigureDef {
    // From the figure's own units (feet at 0) to the look's object.
    Vector3 origin{0, 0, 0};
    Vector3 turn{0, 0, 0};
    float shadow = 0; // radius of the blob shadow; 0 for none
    bool flies = false;
    std::vector<FigurePart> parts;
    std::array<Vector3, kBoneCount> pivots{};
    // Holder object name ("Sword", "Sheild") -> the bone whose swing the holder follows.
    std::map<std::string, Bone, std::less<>> holds;
};

struct EffectDef {
    enum class Kind { Glow, Jet, Burst, Ring, Rise, Cloud, Flame };
    Kind kind = Kind::Glow;
    Color from = Color::white(), to = {1, 1, 1, 0};
    std::optional<Color> core;
    float rate = 10, life = 1, size = 0.5f, speed = 1;
    bool additive = true;
    bool tinted = false; // colours multiplied by the look's own colour
};

struct PropRule {
    std::string figure;
    int count = 0;
    float minScale = 1, maxScale = 1;
    float edge = 0;              // share placed in the band along the place's border
    float floatMin = 0, floatMax = 0; // height above the ground (floating stones)
};

struct PlaceDef {
    std::string title;
    Color sky{0.4f, 0.5f, 0.6f, 1}, fog{0.5f, 0.6f, 0.7f, 1}, light = Color::white();
    float fogStart = 40, fogEnd = 120, ambient = 0.5f;
    std::string pattern = "grass";
    Color ground0{0.3f, 0.4f, 0.3f, 1}, ground1{0.2f, 0.3f, 0.2f, 1};
    float tile = 6;
    std::vector<PropRule> props;
    Color motes{1, 1, 1, 1};
    int moteCount = 0;
};

struct SceneryDef {
    std::string figure, effect;
};

class LookLibrary {
public:
    // Reads the file; an unreadable or malformed file gives none, with the reason.
    static std::optional<LookLibrary> load(const std::filesystem::path& file, std::string& error);
    // From the file's text; false with the reason (naming the entry) on the first bad entry.
    bool read(std::string_view text, std::string& error);

    const FigureDef* figure(std::string_view key) const;
    const EffectDef* effect(std::string_view key) const;
    const PlaceDef* place(std::string_view scene) const;
    // Scenery by object name: an exact name, or a prefix written with a trailing "*".
    const SceneryDef* scenery(std::string_view objectName) const;
    // Effect keys of plain shapes by their material path, and of objects by their name.
    const std::string* effectOfMaterial(std::string_view material) const;
    const std::string* effectOfName(std::string_view name) const;

    const std::map<std::string, FigureDef, std::less<>>& figures() const { return figures_; }
    const std::map<std::string, EffectDef, std::less<>>& effects() const { return effects_; }
    const std::map<std::string, PlaceDef, std::less<>>& places() const { return places_; }

private:
    std::map<std::string, FigureDef, std::less<>> figures_;
    std::map<std::string, EffectDef, std::less<>> effects_;
    std::map<std::string, PlaceDef, std::less<>> places_;
    std::vector<std::pair<std::string, SceneryDef>> scenery_;
    std::map<std::string, std::string, std::less<>> effectMaterials_, effectNames_;
};

} // namespace vh::client
