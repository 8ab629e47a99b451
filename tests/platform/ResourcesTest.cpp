/*
 * Runs the resource tables, object templates and data outline against files under the fixtures
 * directory. Each fixture test builds its own engine on the sound data, then asks through the
 * static Resources calls and compares with what engine.resources() recorded as problems.
 * TemplateLink is the component the template data fills with references, so that building and
 * copying can be checked by pointer. The broken-data test uses a second directory and expects an
 * exact set of messages, while the outline test needs no engine and holds data::outline against
 * SceneLoader::parseDataText on short texts.
 */
#include "platform/Resources.h"
#include "platform/AnimatorController.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/TypeRegistry.h"
#include "platform/internal/DataOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace vh;
namespace fs = std::filesystem;

namespace {
// Counts awake() calls over all TemplateLink objects; SetUp sets it back to zero, so a test reads
// only its own calls.
int g_linkAwakes = 0;

// Carries one field for each shape of reference that copying must handle: an object, a component
// of another type, one of its own type, lists of both, and a handler's target. hit() is empty
// because only its registered name is looked at.
class TemplateLink : public Behaviour {
    VH_COMPONENT(TemplateLink)
public:
    Ref<GameObject> child;
    Ref<Transform> tip;
    Ref<TemplateLink> peer;
    std::vector<Ref<GameObject>> all;
    std::vector<Ref<TemplateLink>> links;
    HandlerBinding onHit;
    Ref<GameObject> outside; // set in code, never from data
    void awake() override { ++g_linkAwakes; }
    void hit() {}
};

// Registers the fields by the names the template data uses. The static flag lets SetUp call this
// before each test while the type is added once per process. It must run before a template holding
// a TemplateLink is asked for.
void registerLink() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::add<TemplateLink>()
        .field("child", &TemplateLink::child)
        .field("tip", &TemplateLink::tip)
        .field("peer", &TemplateLink::peer)
        .field("all", &TemplateLink::all)
        .field("links", &TemplateLink::links)
        .field("onHit", &TemplateLink::onHit)
        .field("outside", &TemplateLink::outside);
    Handlers::method<TemplateLink>("TemplateLink.hit", &TemplateLink::hit);
}

// Found from this source file's own path, so the tests do not depend on the working directory, but
// the source tree must still be there when they run.
fs::path fixtures() {
    return fs::path(__FILE__).parent_path() / "fixtures";
}

EngineConfig configFor(const std::string& assets) {
    EngineConfig config;
    config.assetsDir = assets;
    return config;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one, since the comparison
// yields 0 or 1.
size_t countContaining(const std::vector<std::string>& lines, const std::string& fragment) {
    size_t n = 0;
    for (auto& l : lines)
        n += l.find(fragment) != std::string::npos;
    return n;
}

class ResourcesTest : public ::testing::Test {
protected:
    // The engine member already exists when this runs, so on the first test the type is registered
    // after the engine is constructed but before the test body loads anything.
    void SetUp() override {
        registerLink();
        g_linkAwakes = 0;
    }
    Engine engine{configFor(fixtures().string())};
};
} // namespace

TEST_F(ResourcesTest, ReadsTheResourceTableByPath) {
    const Sprite* avatar = Resources::loadSprite("sprite/wizard_avatar");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->path, "sprite/wizard_avatar");
    EXPECT_EQ(avatar->size, Vector2(96, 48));
    EXPECT_EQ(avatar->color, Color::blue());
    const Sprite* plain = Resources::loadSprite("sprite/Gui_parts/Mini_background");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->size, Vector2(64, 64));

    const Texture2D* stone = Resources::loadTexture("tex/stone");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->width, 128);
    EXPECT_EQ(stone->height, 32);
    EXPECT_EQ(stone->color, Color::grey());

    const Material* glow = Resources::loadMaterial("mat/glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, (Color{1, 0.5f, 0, 0.5f}));
    // Compares pointers: the material must refer to the very texture object that loadTexture gave
    // out, not to an equal copy. A slot the data does not fill, as _BumpMap below, gives null.
    EXPECT_EQ(glow->mainTexture(), stone);
    EXPECT_EQ(glow->getTexture("_BumpMap"), nullptr);

    const AudioClip* crush = Resources::loadAudioClip("Audio/dragon/Crush");
    ASSERT_NE(crush, nullptr);
    EXPECT_EQ(crush->length, 1.25f);
    EXPECT_NE(Resources::loadFont("fonts/main"), nullptr);

    // Cached: the same object every time.
    EXPECT_EQ(Resources::loadSprite("sprite/wizard_avatar"), avatar);
    EXPECT_EQ(engine.resources().problems(), std::vector<std::string>{});
}

TEST_F(ResourcesTest, MissingPathsGiveNone) {
    struct Case {
        const char* kind;
        bool (*found)(const std::string&);
    };
    // Lambdas without captures convert to plain function pointers, so loaders with different
    // return types fit one table. A new kind of resource needs a row here to be covered.
    const Case cases[] = {
        {"sprite", [](const std::string& p) { return Resources::loadSprite(p) != nullptr; }},
        {"texture", [](const std::string& p) { return Resources::loadTexture(p) != nullptr; }},
        {"material", [](const std::string& p) { return Resources::loadMaterial(p) != nullptr; }},
        {"clip", [](const std::string& p) { return Resources::loadAudioClip(p) != nullptr; }},
        {"font", [](const std::string& p) { return Resources::loadFont(p) != nullptr; }},
        {"template", [](const std::string& p) { return Resources::loadPrefab(p) != nullptr; }},
        {"controller", [](const std::string& p) { return Resources::loadAnimatorController(p) != nullptr; }},
    };
    // Seven kinds times four paths. Besides the empty and the unknown path there is a near miss,
    // "Magic fire pro", which is only the beginning of an existing template's path, and one that
    // tries to step out of the directory.
    for (const Case& c : cases)
        for (const std::string path :
             {"", "sprite/nope", "Prefabs/FireBall/Magic fire pro", "../resources.json"})
            EXPECT_FALSE(c.found(path)) << c.kind << " \"" << path << "\"";
    // Kinds do not mix: a sprite path is no texture, a texture path no sprite.
    EXPECT_EQ(Resources::loadTexture("sprite/wizard_avatar"), nullptr);
    EXPECT_EQ(Resources::loadSprite("tex/stone"), nullptr);
    // A miss is logged once, not counted as a data error.
    Resources::loadSprite("sprite/nope");
    // The loop has already asked for this sprite once, so the call above is the second miss and
    // the count must still be 1.
    EXPECT_EQ(engine.log().count("no sprite at resource path \"sprite/nope\""), 1u);
    EXPECT_EQ(engine.resources().problems(), std::vector<std::string>{});
}

TEST_F(ResourcesTest, TemplatesAreBuiltOnceAsAssetsAndListed) {
    const GameObject* linked = Resources::loadPrefab("Prefabs/Test/Linked");
    ASSERT_NE(linked, nullptr);
    EXPECT_TRUE(linked->isAsset());
    EXPECT_EQ(linked->name(), "Linked");
    EXPECT_EQ(Resources::loadPrefab("Prefabs/Test/Linked"), linked);
    // Building a template must not bring it to life: no awake, no place among the scene roots, and
    // no hit when searching by name.
    EXPECT_EQ(g_linkAwakes, 0);
    EXPECT_TRUE(engine.sceneRoots().empty());
    EXPECT_EQ(GameObject::find("Linked"), nullptr);
    EXPECT_EQ(engine.resources().prefabPath(linked), "Prefabs/Test/Linked");

    // Odd paths need no odd file names; a template root may be inactive.
    const GameObject* odd = Resources::loadPrefab("Prefabs/Odd  Two  Spaces");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->name(), "Two  Spaces");
    EXPECT_FALSE(odd->activeSelf());

    // Compares the whole list in ascending order, so adding, renaming or removing a template in
    // the fixtures means changing this list too.
    EXPECT_EQ(engine.resources().prefabPaths(),
              (std::vector<std::string>{"Prefabs/Decal/Bloom01",
                                        "Prefabs/Decal/Prefabs/Particle revolver 002 Eternal charge",
                                        "Prefabs/FireBall/Magic fire pro red", "Prefabs/Odd  Two  Spaces",
                                        "Prefabs/PrefabArms/Prefabs/Longsword Ver2", "Prefabs/Test/Holder",
                                        "Prefabs/Test/Linked"}));
    EXPECT_EQ(engine.resources().problems(), std::vector<std::string>{});
}

TEST_F(ResourcesTest, InstantiateRemapsReferencesIntoTheCopy) {
    const GameObject* holder = Resources::loadPrefab("Prefabs/Test/Holder");
    ASSERT_NE(holder, nullptr);
    // Stands for an object outside the template. It is held by a Ref, as the field it is assigned
    // to below is.
    Ref<GameObject> scene(GameObject::create("Scene"));
    // A reference out of the template stays as it is.
    auto* tplLink = holder->transform().find("Inner")->gameObject().getComponent<TemplateLink>();
    ASSERT_NE(tplLink, nullptr);
    // This writes into the cached template itself, not into a copy, so both clones made below
    // start out with the reference.
    tplLink->outside = scene;

    // Two rounds, because a first copy that changed the template's own references would show up as
    // wrong pointers in the second.
    for (int copy = 0; copy < 2; ++copy) {
        GameObject* clone = Object::instantiate(*holder);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->name(), "Holder(Clone)");
        GameObject& inner = clone->transform().find("Inner")->gameObject();
        GameObject& arm = clone->transform().find("Inner/Arm")->gameObject();
        GameObject& tip = clone->transform().find("Inner/Arm/Tip")->gameObject();
        auto* link = inner.getComponent<TemplateLink>();
        auto* armLink = arm.getComponent<TemplateLink>();
        ASSERT_NE(link, nullptr);
        ASSERT_NE(armLink, nullptr);
        // From here each reference must lead to the clone's own object at the same place in the
        // tree. Inner and Arm point at each other, so the remapping has to cope with cycles and
        // with targets that come later in the tree.
        EXPECT_EQ(link->child.get(), &arm);
        EXPECT_EQ(link->tip.get(), &tip.transform());
        EXPECT_EQ(link->peer.get(), armLink);
        EXPECT_EQ(armLink->peer.get(), link);
        ASSERT_EQ(link->all.size(), 3u);
        EXPECT_EQ(link->all[0].get(), &inner);
        EXPECT_EQ(link->all[2].get(), &tip);
        ASSERT_EQ(link->links.size(), 2u);
        EXPECT_EQ(link->links[0].get(), armLink);
        // The component lists itself, so a reference back to the object being copied must be
        // remapped as well.
        EXPECT_EQ(link->links[1].get(), link);
        EXPECT_EQ(link->onHit.method, "TemplateLink.hit");
        // The handler's name and its argument are plain values and come over unchanged; only its
        // target is remapped.
        EXPECT_EQ(Handlers::argAs<int>(link->onHit.arg), 3);
        EXPECT_EQ(link->onHit.target.get(), &tip);
        EXPECT_EQ(link->outside.get(), scene.get());
    }
    // The template still points at its own objects.
    EXPECT_EQ(tplLink->child.get(), &holder->transform().find("Inner/Arm")->gameObject());
    // Two clones with two links each, on Inner and on Arm, make 4; a template that woke its own
    // components would push the count higher.
    EXPECT_EQ(g_linkAwakes, 4);
}

// Works on its own engine instead of the fixture's, because every path here must resolve in the
// broken directory.
TEST(ResourcesData, ReportsBadDataClearlyAndKeepsWhatIsSound) {
    Engine engine{configFor((fixtures() / "broken").string())};
    Resources& res = engine.resources();
    // A path defined twice keeps its first definition, across files and inside one.
    EXPECT_EQ(res.prefabPaths(),
              (std::vector<std::string>{"Prefabs/A", "Prefabs/B", "Prefabs/Loop", "Prefabs/Same"}));
    ASSERT_NE(res.prefab("Prefabs/Same"), nullptr);
    EXPECT_EQ(res.prefab("Prefabs/Same")->name(), "first Same");
    EXPECT_EQ(res.prefab("Prefabs/B")->name(), "first B");
    // This path gives nothing and is absent from the list above, whereas a template with one bad
    // component, as Prefabs/A, is still built without it.
    EXPECT_EQ(res.prefab("Prefabs/C"), nullptr);
    ASSERT_NE(res.prefab("Prefabs/A"), nullptr);
    const GameObject* loop = res.prefab("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    // The template names itself as content. The build has to end with a single child instead of
    // nesting without limit.
    EXPECT_EQ(loop->transform().childCount(), 1);

    const Sprite* bad = res.sprite("sprite/bad");
    ASSERT_NE(bad, nullptr);
    // One bad value costs only itself: the size falls back to 64 by 64 while the colour from the
    // same record is kept.
    EXPECT_EQ(bad->size, Vector2(64, 64));
    EXPECT_EQ(bad->color, Color::green());
    EXPECT_EQ(res.sprite("sprite/redder")->color, Color::white());
    ASSERT_NE(res.material("mat/lost"), nullptr);
    EXPECT_EQ(res.material("mat/lost")->mainTexture(), nullptr);
    // The negative length is reported and replaced by 1 second, so the clip can still be found.
    EXPECT_EQ(res.audioClip("Audio/short")->length, 1.0f);
    EXPECT_EQ(res.animatorController("Anim/Hero"), nullptr);

    // Fragments of the expected messages, each naming the file or template and the entry at fault.
    // The lookups above come first, so whatever they report is counted too.
    const std::string cases[] = {
        "template path \"Prefabs/Same\" is defined twice, in prefabs/a.json and in prefabs/b.json; the first "
        "is kept",
        "template path \"Prefabs/B\" is defined twice in prefabs/b.json; the first is kept",
        "prefabs/b.json: template \"Prefabs/NotANode\" is not an object",
        "prefabs/c.json: malformed JSON",
        "animators/bad.json: malformed JSON",
        "unknown component type Ghost in template Prefabs/A (object A)",
        "template Prefabs/Loop contains itself in template Prefabs/Loop (object Loop)",
        "resources.json: unknown section \"sounds\"",
        "resources.json: sprites \"sprite/bad\": size: expected a positive number",
        "resources.json: sprites \"sprite/bad\": unknown key \"shape\"",
        "resources.json: sprites \"sprite/redder\": color: colour channels lie in 0..1",
        "resources.json: materials \"mat/lost\": textures: _MainTex names no texture (\"tex/none\")",
        "resources.json: clips \"Audio/short\": length: a clip cannot be shorter than 0 seconds",
    };
    for (const std::string& c : cases) {
        EXPECT_EQ(countContaining(res.problems(), c), 1u) << c;
        EXPECT_TRUE(engine.log().contains(c)) << c;
    }
    // With each fragment found in exactly one line, equal totals mean that no further problem was
    // reported. A new fault in the broken fixtures therefore needs its message added above.
    EXPECT_EQ(res.problems().size(), std::size(cases));
}

TEST(DataOutline, AgreesWithTheParserOnWhatIsSound) {
    // The outline says whether a text is sound and where each top-level value lies. Whenever it says
    // sound the parser must agree and each value's text must parse to what the parser read; what it
    // refuses, the caller parses whole for the parser's own message.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    // The sound cases include escapes, raw UTF-8, a surrogate pair, a repeated key and a top level
    // that is an array. The others each break one rule, such as a leading zero, a raw tab inside a
    // string, an overlong UTF-8 sequence, a lone low surrogate or a trailing comma. The 70 nested
    // brackets are well formed and refused for their depth alone.
    const struct Case {
        std::string text;
        bool sound;
    } cases[] = {
        {R"({"a": {"name": "A", "n": [1, -2.5e3, 0, true, false, null]}, "b\u00e9": {"x": "\"q\" \\ \/"}})", true},
        {"{\"k\": {\"s\": \"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x89\"}}", true},
        {R"({"pair": "\ud83d\udc09", "empty": {}})", true},
        {R"({"a": {}, "a": {"dup": 1}})", true},
        {R"({"a": 5, "b": [1, {"c": {}}]})", true},
        {R"([1, 2])", true},
        {"{\"deep\": " + deep + "}", false},
        {R"({"a": {} } trailing)", false},
        {R"({"a": 01})", false},
        {R"({"a": 1.})", false},
        {R"({"a": "\x"})", false},
        {"{\"a\": \"tab\there\"}", false},
        {"{\"a\": \"\xc0\xaf\"}", false},
        {R"({"a": "\udc09"})", false},
        {R"({"a": tru})", false},
        {R"({"a" 1})", false},
        {R"({"a": [1,]})", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        data::Outline outline;
        const bool sound = data::outline(c.text, outline);
        EXPECT_EQ(sound, c.sound);
        Json whole;
        const bool parsed = SceneLoader::parseDataText(c.text, whole, nullptr);
        // For refused text only the refusal is compared; its entries are not looked at.
        if (!c.sound) {
            EXPECT_FALSE(parsed) << "each unsound case is one the parser refuses too";
            continue;
        }
        ASSERT_TRUE(parsed);
        ASSERT_EQ(outline.topIsObject, whole.is_object());
        for (const data::OutlineEntry& e : outline.entries) {
            // Parsing the slice by itself proves that offset and length enclose exactly one value:
            // a slice cut short or running into the next key would not parse.
            Json value = Json::parse(c.text.substr(e.offset, e.length));
            EXPECT_EQ(e.isObject, value.is_object()) << e.key;
            const auto sameKey = [&](const data::OutlineEntry& o) { return o.key == e.key; };
            if (std::count_if(outline.entries.begin(), outline.entries.end(), sameKey) == 1) {
                EXPECT_EQ(value, whole[e.key]) << e.key;
            }
        }
    }
}
