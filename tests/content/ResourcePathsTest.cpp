// The shipped data: every resource path the game names resolves to its kind, and the models carry
// the objects, colliders and animation states the game looks up in them.
#include "support/FreshGame.h"

#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/BoxCollider.h"
#include "platform/Halo.h"
#include "platform/Light.h"
#include "platform/Look.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/WeaponTrail.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace vh;
using vh::test::FreshGame;

namespace {

// Ids 2 to 44, 43 in all; there is no enemy 1. The guard is not in this list, so tests that want
// it add 100000 themselves.
const std::vector<int32_t> kEnemyIds = [] {
    std::vector<int32_t> ids;
    for (int32_t id = 2; id <= 44; ++id)
        ids.push_back(id);
    return ids;
}();
// The ids have gaps, for instance at 4, 5 and 5016 to 5019, so the list is written out. Its 48
// entries agree with the size that LoadFileUtilTest expects of the item table.
const std::vector<int32_t> kItemIds = {
    1,    2,    3,    6,    7,    8,    9,    5000, 5001, 5002, 5003,  5004,  5005,  5006,  5007,  5008,
    5009, 5010, 5011, 5012, 5013, 5014, 5015, 5020, 5021, 5022, 5023,  5024,  5025,  5026,  5027,  5028,
    5029, 5030, 5031, 5032, 5033, 5034, 5035, 5036, 5037, 5038, 10001, 10005, 10006, 10007, 20000, 20001};
// Tests pick heroes by index, so the order matters: the first is expected to show its shield mesh,
// and the third to carry three active sword charges.
const char* const kHeroes[] = {"Prefabs/PrefabPlayer/prefaps/arthur_01",
                               "Prefabs/Mryotaisu/Prefabs/Muryotaisu",
                               "Prefabs/PrefabPlayer03/Demon/HuaYao/HuaYao_02"};

bool startsWith(const std::string& s, std::string_view prefix) {
    // Searching backwards from position 0 can only match at the very start, so the rest of the
    // string is not scanned.
    return s.rfind(prefix, 0) == 0;
}

// Every object of the hierarchy, inactive ones included, in hierarchy order.
std::vector<const GameObject*> hierarchy(const GameObject& root) {
    // The root goes in first, followed by the whole subtree of each child in turn. The result is
    // therefore not empty, and a search by name can also hit the model's own root.
    std::vector<const GameObject*> out{&root};
    for (Transform* child : root.transform().children()) {
        std::vector<const GameObject*> below = hierarchy(child->gameObject());
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// Matches the full name and returns all hits rather than the first, so that a test can insist on
// exactly one.
std::vector<const GameObject*> named(const GameObject& root, std::string_view name) {
    std::vector<const GameObject*> out;
    for (const GameObject* go : hierarchy(root))
        if (go->name() == name) out.push_back(go);
    return out;
}

std::shared_ptr<const AnimatorController> controllerOf(const GameObject& model) {
    const Animator* animator = model.getComponent<Animator>();
    // Null stands for two cases alike, a model without an Animator and a controller that does not
    // load, so callers assert the result before they use it.
    return animator ? Resources::loadAnimatorController(animator->controllerPath) : nullptr;
}

// The states and bools a controller lacks, by name.
std::vector<std::string> missingVocabulary(const AnimatorController& c,
                                           const std::vector<std::string>& states,
                                           const std::vector<std::string>& bools) {
    std::vector<std::string> missing;
    for (const std::string& s : states)
        if (!c.state(s)) missing.push_back("state " + s);
    for (const std::string& b : bools) {
        const AnimatorParameter* p = c.parameter(b);
        // A parameter of the right name but another kind is as good as missing, since the game
        // sets these as bools. A "Walk" that is not a bool is reported as "bool Walk".
        if (!p || p->kind != ParameterKind::Bool) missing.push_back("bool " + b);
    }
    return missing;
}

const Material* firstSkinnedMaterial(const GameObject& model) {
    const auto* skin = model.getComponentInChildren<SkinnedMeshRenderer>(true);
    // Points into the model, so it is valid only as long as the model is.
    return skin ? &skin->material : nullptr;
}

// Remembers who touched its object.
class ContactProbe : public Behaviour {
    VH_COMPONENT(ContactProbe)
public:
    // Names are copied on contact, in order of arrival, so the list stays usable after the other
    // object is gone. The same name can appear more than once.
    std::vector<std::string> others;
    void onTriggerEnter(Collider& other) override { others.push_back(other.gameObject().name()); }
    bool touchedBy(std::string_view prefix) const {
        return std::any_of(others.begin(), others.end(),
                           [&](const std::string& n) { return startsWith(n, prefix); });
    }
};

class ResourcePathsTest : public FreshGame {
protected:
    // GoogleTest calls this once, before it builds the first fixture of the suite, so the
    // registration is done by the time any test here loads a model.
    static void SetUpTestSuite() { registerGame(); }

    // Reports what the resource loader has collected so far, so a test calls it last, after
    // everything it wants checked has been loaded.
    void expectNoDataProblems() {
        const std::vector<std::string>& problems = engine->resources().problems();
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    HeroBaseVO enemyRecord(int32_t id) {
        // Ids from 100000 on belong to guards and have their own lookup. A missing record is
        // reported with its id, and the test then goes on with an empty record instead of reading
        // an empty optional.
        std::optional<HeroBaseVO> record = id >= 100000 ? EnemyTextModuleCache::getGuardTextById(id)
                                                        : EnemyTextModuleCache::getEnemyTextById(id);
        EXPECT_TRUE(record) << id;
        return record.value_or(HeroBaseVO{});
    }
    const GameObject* fighterModel(int32_t id) {
        HeroBaseVO record = enemyRecord(id);
        // The model is found by the animator field of the record and not by the id, so a wrong
        // field shows up here as a null model. Callers check for null.
        return id >= 100000 ? EnemyTextModuleCache::getGuardModuleById(record.animator)
                            : EnemyTextModuleCache::getEnemyModuleById(record.animator);
    }

    // The squared reach a fighter attacks from: fixed by the game for dragons (their record), Ezamo (30)
    // and the guard (its record); otherwise 3 x the ground diagonal of its hit box nearest the target,
    // taken here as the farthest-reaching box so that the target is met from any side.
    static float squaredReach(const GameObject& fighter, const HeroBaseVO& record) {
        // The range in a record is already squared, like every value returned here, so callers
        // take the square root to get a distance.
        if ((record.id >= 2 && record.id <= 5) || record.id >= 100000) return record.range;
        if (record.id == 43) return 30;
        float best = 0;
        for (const GameObject* go : hierarchy(fighter)) {
            // Matching by prefix accepts whatever follows the name, such as the underscore in
            // "HeadCollider_".
            if (!startsWith(go->name(), "HeadCollider") && !startsWith(go->name(), "BodyCollider")) continue;
            if (const auto* hit = go->getComponent<BoxCollider>()) {
                // The world scale includes the scale of the root, so the fighter must have its
                // final size before it is measured.
                Vector3 s = go->transform().lossyScale();
                // A box of 1 by 1 at scale 1 has a diagonal of 1.414, so the squared reach is 4.24
                // and the distance 2.06. At scale 1.5 the squared reach is 6.36 and the distance
                // 2.52: the box grows by half but the reach only by about 22 percent, which is why
                // the melee test tries both sizes. The height of the box plays no part.
                best = std::max(best, 3 * std::hypot(hit->size.x * s.x, hit->size.z * s.z));
            }
        }
        // Stays 0 for a fighter without such a box.
        return best;
    }
};

// The kind selects the loader that has to find the path. One path can be listed under two kinds,
// as "sprite/Gui_parts/Hp_line" is as a sprite and as a texture.
struct Resolve {
    enum Kind { Template, Sprite, Texture, Material, Clip } kind;
    std::string path;
};

TEST_F(ResourcePathsTest, EveryQuotedPathResolvesAsItsKind) {
    // The spelling is part of each entry: "sprite/Cristalred" and "Sprite/Cristalred" must both be
    // found, and "UI board Small  parchment" has two blanks in its name. Tidying either would test
    // a different path.
    std::vector<Resolve> paths = {
        {Resolve::Template, "Prefabs/PrefabPlayer/prefaps/arthur_01"},
        {Resolve::Template, "Prefabs/Mryotaisu/Prefabs/Muryotaisu"},
        {Resolve::Template, "Prefabs/PrefabPlayer03/Demon/HuaYao/HuaYao_02"},
        {Resolve::Template, "Prefabs/PrefabPlayer/prefaps/arya_01"},
        {Resolve::Template, "Prefabs/Decal/Bloom01"},
        {Resolve::Template, "Prefabs/Decal/Bloom03"},
        {Resolve::Template, "Prefabs/Decal/BloodStreamEffect"},
        {Resolve::Template, "Prefabs/Decal/BloodSprayEffect"},
        {Resolve::Template, "Prefabs/Decal/PlasmaExplosionEffect"},
        {Resolve::Template, "Prefabs/Decal/FlameThrowerEffect"},
        {Resolve::Template, "Prefabs/Decal/SmallExplosionEffect"},
        {Resolve::Template, "Prefabs/Decal/Prefabs/Particle revolver 001 Megido"},
        {Resolve::Template, "Prefabs/Decal/Prefabs/Particle revolver 002 Eternal charge"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire pro red"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire pro blue"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire pro yellow"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire pro green"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire 0"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire 1"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire 2"},
        {Resolve::Template, "Prefabs/FireBall/Magic fire 3"},
        {Resolve::Template, "Prefabs/FireBall/Explosion"},
        {Resolve::Template, "Prefabs/FireBallRotator/FlamesParticleEffect"},
        {Resolve::Template, "Prefabs/PrefabArms/Prefabs/Longsword Ver2"},
        {Resolve::Sprite, "sprite/wizard_avatar"},
        {Resolve::Sprite, "sprite/stalker_avatar"},
        {Resolve::Sprite, "Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur"},
        {Resolve::Sprite, "sprite/Gui_parts/Mini_background"},
        {Resolve::Sprite, "sprite/Gui_parts/Mini_frame1"},
        {Resolve::Sprite, "sprite/Gui_parts/Hp_line"},
        {Resolve::Sprite, "sprite/Gui_parts/Hp_frame"},
        {Resolve::Sprite, "sprite/Cristalred"},
        {Resolve::Sprite, "Sprite/Cristalred"},
        {Resolve::Sprite, "sprite/FantasyWooden/normal_ui_set A/TextBTN_Medium"},
        {Resolve::Sprite, "sprite/FantasyWooden/normal_ui_set A/TextBTN_Medium_Pressed"},
        {Resolve::Sprite, "sprite/FantasyWooden/normal_ui_set A/UI board Small  parchment"},
        {Resolve::Texture, "sprite/FantasyWooden/normal_ui_set A/UI board Small  parchment"},
        {Resolve::Texture, "sprite/Gui_parts/Hp_line"},
        {Resolve::Texture, "sprite/Gui_parts/Hp_frame"},
        {Resolve::Material, "Prefabs/Decal/Materials/glow_dot_add"},
        {Resolve::Material, "Prefabs/PrefabPlayer/FX/material/fx_g_aura_16"},
        {Resolve::Material, "Prefabs/PrefabWoods01/Environment/EffectMat/Particle_glow_Add"},
        {Resolve::Material, "Prefabs/PrefabArms/Materials/LionCenter"},
        {Resolve::Clip, "Audio/dragon/Dragon be hitted"},
        {Resolve::Clip, "Audio/dragon/Crush"},
        {Resolve::Clip, "Audio/dragon/Blood Sword"},
        {Resolve::Clip, "Audio/dragon/Level up"},
        {Resolve::Clip, "Audio/dragon/Claw Attack"},
    };
    for (int32_t id : kItemIds)
        paths.push_back({Resolve::Sprite, "sprite/item/item_" + std::to_string(id)});
    for (int page = 1; page <= 12; ++page)
        paths.push_back({Resolve::Sprite, "sprite/end_pic/" + std::to_string(page)});
    // Three folders with four skills of three gifts each make 36 sprites, for example
    // "sprite/skill/wizard/skill_2_3". The first prefix has no hero folder.
    for (const char* prefix :
         {"sprite/skill/skill", "sprite/skill/wizard/skill", "sprite/skill/stalker/skill"})
        for (int skill = 1; skill <= 4; ++skill)
            for (int gift = 1; gift <= 3; ++gift)
                paths.push_back({Resolve::Sprite, std::string(prefix) + "_" + std::to_string(skill) + "_" +
                                                      std::to_string(gift)});
    for (int n = 1; n <= 3; ++n) {
        // The zero is part of the text and not padding, so this pattern holds for single digits
        // only. Each number needs a second sprite with the "_nobg" ending.
        std::string icon = "sprite/item/Icons/wizard_icon_0" + std::to_string(n);
        paths.push_back({Resolve::Sprite, icon});
        paths.push_back({Resolve::Sprite, icon + "_nobg"});
    }

    // Misses are collected and checked once at the end, so that one run names all of them.
    std::vector<std::string> missing;
    for (const Resolve& r : paths) {
        bool found = false;
        switch (r.kind) {
        case Resolve::Template:
            found = Resources::loadPrefab(r.path);
            break;
        case Resolve::Sprite:
            found = Resources::loadSprite(r.path);
            break;
        case Resolve::Texture:
            found = Resources::loadTexture(r.path);
            break;
        case Resolve::Material:
            found = Resources::loadMaterial(r.path);
            break;
        case Resolve::Clip:
            found = Resources::loadAudioClip(r.path);
            break;
        }
        if (!found) missing.push_back(r.path);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

    // The commander takes this material's main texture.
    const vh::Material* lion = Resources::loadMaterial("Prefabs/PrefabArms/Materials/LionCenter");
    ASSERT_TRUE(lion);
    EXPECT_TRUE(lion->mainTexture());
    expectNoDataProblems();
}

TEST_F(ResourcePathsTest, EveryRecordNamesAModelAndEveryTemplateLoadsCleanly) {
    std::vector<std::string> missing;
    for (int32_t id : kEnemyIds)
        if (!fighterModel(id)) missing.push_back("enemy " + std::to_string(id));
    if (!fighterModel(100000)) missing.push_back("guard 100000");
    for (int32_t id : kItemIds) {
        // An item is checked in three steps: it needs a record, the model named by its animator
        // field must load if that field is not empty, and the drop found by its id must have a
        // body. The last step runs even without a record, so one item can add two entries.
        std::optional<ItemVO> item = EnemyTextModuleCache::getCommonTextById(id);
        if (!item)
            missing.push_back("item record " + std::to_string(id));
        else if (!item->animator.empty() && !EnemyTextModuleCache::getCommonModuleByPath(item->animator))
            missing.push_back("item " + std::to_string(id) + " " + item->animator);
        // The drop lying on the ground: its gravity is switched off, so it needs a body.
        const GameObject* drop = EnemyTextModuleCache::getCommonModuleById(id);
        if (!drop || !drop->getComponent<Rigidbody>())
            missing.push_back("drop body of item " + std::to_string(id));
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

    std::vector<std::string> broken;
    // Goes through the loader's own list of prefabs rather than the paths quoted in the other
    // tests, so a template that no record names is checked too.
    for (const std::string& path : engine->resources().prefabPaths()) {
        const GameObject* root = Resources::loadPrefab(path);
        if (!root) {
            broken.push_back(path);
            // Without a root there is no hierarchy to walk, so only the path is noted and the loop
            // moves on.
            continue;
        }
        for (const GameObject* go : hierarchy(*root)) {
            // Animators and renderers are looked for on each object of the template, inactive ones
            // included, since a broken reference deep in a model would otherwise go unnoticed
            // until that part is shown.
            for (const Animator* a : go->getComponents<Animator>())
                if (!Resources::loadAnimatorController(a->controllerPath))
                    broken.push_back(path + ": controller");
            for (const Renderer* renderer : go->getComponents<Renderer>())
                if (renderer->material.path.empty()) broken.push_back(path + ": material of " + go->name());
        }
    }
    EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
    expectNoDataProblems();
}

TEST_F(ResourcePathsTest, HeroModelsCarryWhatTheBattleScreenLooksFor) {
    struct Hero {
        const char* path;
        // The number of active "Stalker_Sword_" objects directly below the sword.
        size_t charges;
        // Whether the shield's mesh is drawn; the shield object and its collider are required in
        // either case.
        bool shieldShown;
    };
    for (const Hero& hero :
         {Hero{kHeroes[0], 0, true}, Hero{kHeroes[1], 0, false}, Hero{kHeroes[2], 3, false}}) {
        SCOPED_TRACE(hero.path);
        const GameObject* model = Resources::loadPrefab(hero.path);
        ASSERT_TRUE(model);
        std::shared_ptr<const AnimatorController> controller = controllerOf(*model);
        ASSERT_TRUE(controller);
        // The three heroes share one set of state names, so the same "arthur_" names have to exist
        // in the controllers of the other two. Comparing with an empty list makes a failure print
        // the names that are absent.
        EXPECT_EQ(missingVocabulary(*controller,
                                    {"arthur_idle_01", "arthur_attack_01", "arthur_active_01",
                                     "arthur_passive_01", "arthur_roll_01", "arthur_dead_01"},
                                    {"Walk", "Dead"}),
                  std::vector<std::string>{});

        const auto* rb = model->getComponent<Rigidbody>();
        ASSERT_TRUE(rb);
        EXPECT_FALSE(rb->useGravity);
        // Asks only that the rotation bits are all set; further constraints on the body would pass
        // as well.
        EXPECT_TRUE(hasAll(rb->constraints, RigidbodyConstraints::FreezeRotation));
        const auto* bodyBox = model->getComponent<BoxCollider>();
        ASSERT_TRUE(bodyBox);
        // The body box is solid, whereas the sword and shield boxes further down must be triggers.
        // Swapping the two would change which contacts are reported as hits.
        EXPECT_FALSE(bodyBox->isTrigger);
        const auto* light = model->getComponentInChildren<Light>(true);
        ASSERT_TRUE(light);
        // The light has to be there but switched off in the template.
        EXPECT_FALSE(light->enabled());
        const vh::Material* skin = firstSkinnedMaterial(*model);
        ASSERT_TRUE(skin);
        EXPECT_TRUE(skin->mainTexture());
        EXPECT_TRUE(model->getComponentInChildren<Look>(true));

        std::vector<const GameObject*> sword = named(*model, "Sword"), sheild = named(*model, "Sheild"),
                                       bubble = named(*model, "ProtectSheild");
        // The counts are asserted first because the code below takes element 0 of each list. The
        // spelling "Sheild" is the name used in the models, and correcting it here would find
        // nothing.
        ASSERT_EQ(sword.size(), 1u);
        ASSERT_EQ(sheild.size(), 1u);
        ASSERT_EQ(bubble.size(), 1u);
        EXPECT_FALSE(bubble[0]->activeSelf());
        EXPECT_TRUE(sword[0]->getComponent<WeaponTrail>());

        for (auto [holder, collider] :
             {std::pair{sword[0], "PlayerSwordCollider"}, {sheild[0], "PlayerSheildCollider"}}) {
            // The search starts at the holder, so a collider of the right name elsewhere in the
            // model does not count.
            std::vector<const GameObject*> hit = named(*holder, collider);
            ASSERT_EQ(hit.size(), 1u) << collider;
            const auto* box = hit[0]->getComponent<BoxCollider>();
            ASSERT_TRUE(box) << collider;
            EXPECT_TRUE(box->isTrigger) << collider;
        }
        const auto* shieldMesh = sheild[0]->getComponentInChildren<MeshRenderer>(true);
        ASSERT_TRUE(shieldMesh);
        EXPECT_EQ(shieldMesh->enabled(), hero.shieldShown);

        std::vector<std::string> charges;
        // Looks at direct children only, and skips inactive ones: a charge nested deeper or
        // switched off is not counted.
        for (Transform* child : sword[0]->transform().children())
            if (startsWith(child->gameObject().name(), "Stalker_Sword_") && child->gameObject().activeSelf())
                charges.push_back(child->gameObject().name());
        EXPECT_EQ(charges.size(), hero.charges);
    }
    const GameObject* arya = Resources::loadPrefab("Prefabs/PrefabPlayer/prefaps/arya_01");
    ASSERT_TRUE(arya);
    ASSERT_TRUE(controllerOf(*arya));
    // No particular state is required of her, only the "Walk" flag, which the hero selection
    // showcase reads.
    EXPECT_EQ(missingVocabulary(*controllerOf(*arya), {}, {"Walk"}), std::vector<std::string>{});
    EXPECT_TRUE(arya->getComponent<Rigidbody>());
}

TEST_F(ResourcePathsTest, FighterModelsCarryTheirHitBoxesStatesAndLook) {
    std::vector<int32_t> ids = kEnemyIds;
    ids.push_back(100000);
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        const GameObject* model = fighterModel(id);
        ASSERT_TRUE(model);
        // Ids 2 to 5 are the dragons. They need two more states and three more flags, and they
        // differ from the others in their body and their mouth object as well.
        bool dragon = id >= 2 && id <= 5;
        std::shared_ptr<const AnimatorController> controller = controllerOf(*model);
        ASSERT_TRUE(controller);
        std::vector<std::string> states = {"Basic Attack", "Claw Attack", "Flame Attack", "Defend", "Die"};
        std::vector<std::string> flags = {"Walk", "Die"};
        if (dragon) {
            states.insert(states.end(), {"Land", "Fly Flame Attack"});
            flags.insert(flags.end(), {"Dragon Fly", "Fly", "Land"});
        }
        EXPECT_EQ(missingVocabulary(*controller, states, flags), std::vector<std::string>{});

        for (const char* name : {"HeadCollider_", "BodyCollider_"}) {
            std::vector<const GameObject*> hit = named(*model, name);
            ASSERT_EQ(hit.size(), 1u) << name;
            // The search includes the root, so this makes sure that the hit box is an object of
            // its own below the model. The root's own collider is the solid one checked further
            // down.
            EXPECT_NE(hit[0], model) << name;
            const auto* box = hit[0]->getComponent<BoxCollider>();
            ASSERT_TRUE(box) << name;
            EXPECT_TRUE(box->isTrigger) << name;
        }
        const auto* own = model->getComponent<BoxCollider>();
        ASSERT_TRUE(own);
        EXPECT_FALSE(own->isTrigger);
        const auto* rb = model->getComponent<Rigidbody>();
        ASSERT_TRUE(rb);
        EXPECT_FALSE(rb->useGravity);
        // Dragons are the only fighters here with a body that is not kinematic; the guard follows
        // the same rule as the other enemies.
        EXPECT_EQ(rb->isKinematic, !dragon);
        const vh::Material* skin = firstSkinnedMaterial(*model);
        ASSERT_TRUE(skin);
        EXPECT_TRUE(skin->mainTexture());
        EXPECT_TRUE(model->getComponentInChildren<Look>(true));
        // Exactly one in a dragon, and none in any other fighter.
        EXPECT_EQ(named(*model, "UpperMouth01").size(), dragon ? 1u : 0u);
        const auto* halo = model->getComponent<Halo>();
        // Only enemy 44 may have a halo, and it must start switched off.
        EXPECT_EQ(halo != nullptr, id == 44);
        if (halo) {
            EXPECT_FALSE(halo->enabled());
        }
    }
}

TEST_F(ResourcePathsTest, MeleeFightersReachTheirTargetFromTheirOwnReach) {
    const GameObject* heroModel = Resources::loadPrefab(kHeroes[0]);
    ASSERT_TRUE(heroModel);
    const HeroBaseVO guardRecord = enemyRecord(100000);
    const GameObject* guardModel = fighterModel(100000);
    ASSERT_TRUE(guardModel);

    // An attacker at the origin facing +z, its target just inside its reach, turned by `targetYaw`.
    auto meet = [&](const GameObject& attackerModel, float scale, float reach, const GameObject& targetModel,
                    float targetYaw) {
        // Builds one encounter from fresh copies and returns two lists of names: first what the
        // attacker touched, then what the target touched. Only the attacker is scaled, and only
        // the target is turned.
        GameObject* attacker = Object::instantiate(attackerModel);
        attacker->transform().setPosition({0, 0.2f, 0});
        attacker->transform().setLocalScale({scale, scale, scale});
        GameObject* target = Object::instantiate(targetModel);
        // One hundredth inside the reach, so that the pair is tested at practically the greatest
        // distance from which an attack can start.
        target->transform().setPosition({0, 0.2f, reach - 0.01f});
        target->transform().setRotation(Quat::euler(0, targetYaw, 0));
        // Both probes are attached before the only tick, since they record the moment of entering
        // and would have nothing to report if added later.
        auto* attackerProbe = attacker->addComponent<ContactProbe>();
        auto* targetProbe = target->addComponent<ContactProbe>();
        engine->tick(0.05f);
        // The names are copied out here because destroying the objects takes the probes with them.
        std::pair<std::vector<std::string>, std::vector<std::string>> seen{attackerProbe->others,
                                                                           targetProbe->others};
        // Removed at once, so the next encounter, set up at the same spot, cannot touch leftovers
        // of this one.
        Object::destroyImmediate(attacker);
        Object::destroyImmediate(target);
        return seen;
    };
    auto hitBy = [](const std::vector<std::string>& others, std::string_view name) {
        return std::any_of(others.begin(), others.end(),
                           [&](const std::string& n) { return startsWith(n, name); });
    };

    for (int32_t id : kEnemyIds) {
        HeroBaseVO record = enemyRecord(id);
        const GameObject* model = fighterModel(id);
        ASSERT_TRUE(model) << id;
        // Only enemies with remoteType 0 are measured against the hero. The guard's encounter
        // further down covers every id.
        if (record.remoteType == 0) {
            // At the size it is spawned with, and as an elite.
            for (float scale : {1.0f, 1.5f}) {
                SCOPED_TRACE(testing::Message() << "enemy " << id << " at scale " << scale);
                // A throwaway copy, used just for measuring: the scale has to be applied before
                // squaredReach looks at the boxes, and the shared template must keep its own size.
                GameObject* sized = Object::instantiate(*model);
                sized->transform().setLocalScale({scale, scale, scale});
                float reach = std::sqrt(squaredReach(*sized, record));
                // Gone before meet places its own pair, or it would stand in the way and add
                // contacts.
                Object::destroyImmediate(sized);
                // The hero turned away, so that only its body can meet the enemy's hit boxes.
                std::vector<std::string> onHero = meet(*model, scale, reach, *heroModel, 0).second;
                EXPECT_TRUE(hitBy(onHero, "HeadCollider_") || hitBy(onHero, "BodyCollider_"))
                    << ::testing::PrintToString(onHero);
                // The hero facing the enemy strikes it.
                std::vector<std::string> onEnemy = meet(*model, scale, reach, *heroModel, 180).first;
                EXPECT_TRUE(hitBy(onEnemy, "PlayerSwordCollider")) << ::testing::PrintToString(onEnemy);
            }
        }
        SCOPED_TRACE(testing::Message() << "guard against enemy " << id);
        std::vector<std::string> onEnemy =
            meet(*guardModel, 1, std::sqrt(guardRecord.range), *model, 0).second;
        EXPECT_TRUE(hitBy(onEnemy, "HeadCollider_") || hitBy(onEnemy, "BodyCollider_"))
            << ::testing::PrintToString(onEnemy);
    }
}

struct Playthrough {
    const char* model;
    const char* start;    // a state to play, or a bool (prefixed "bool:") to set as the game does
    float seconds;        // how long to let it run
    const char* expected; // the current state afterwards
    bool pastItsEnd;      // whether the expected state must have played through (normalised time > 1)
};

TEST_F(ResourcePathsTest, AnimationStatesEndWhereTheGameWaitsForThem) {
    // The durations belong to the clips: most attacks must have returned to idle when the time is
    // up, while the dead states must still be current and past their end. The last row is the
    // opposite case, a state that must still be running after 0.4 seconds.
    const Playthrough cases[] = {
        {kHeroes[0], "arthur_attack_01", 1.2f, "arthur_idle_01", false},
        {kHeroes[1], "arthur_active_01", 1.2f, "arthur_idle_01", false},
        {kHeroes[2], "arthur_passive_01", 1.5f, "arthur_idle_01", false},
        {kHeroes[1], "arthur_roll_01", 1.2f, "arthur_idle_01", false},
        {kHeroes[0], "bool:Dead", 3.0f, "arthur_dead_01", true},
        {kHeroes[0], "bool:Walk", 0.5f, "arthur_walk_01", false},
        {"Prefabs/Enemies/Ghoul", "Basic Attack", 1.5f, "Idle", false},
        {"Prefabs/Enemies/Ghoul", "Defend", 0.6f, "Idle", false},
        {"Prefabs/Enemies/Ghoul", "bool:Die", 3.0f, "Die", true},
        {"Prefabs/Enemies/Aquarius", "Flame Attack", 2.0f, "Idle", false},
        {"Prefabs/Enemies/Aquarius", "bool:Die", 3.0f, "Die", true},
        {"Prefabs/Guards/GuardianKnight", "bool:Die", 3.0f, "Die", true},
        {"Prefabs/Enemies/RedDragon", "bool:Die", 3.0f, "Die", true},
        {"Prefabs/Enemies/RedDragon", "bool:Dragon Fly", 1.0f, "Hover", false},
        {"Prefabs/Enemies/RedDragon", "arthur_attack_01", 0.4f, "arthur_attack_01", false},
    };
    for (const Playthrough& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.start);
        const GameObject* model = Resources::loadPrefab(c.model);
        ASSERT_TRUE(model);
        GameObject* go = Object::instantiate(*model);
        // One short tick comes before the animator is used, so that the copy has had a frame to
        // start up.
        engine->tick(0.02f);
        auto* animator = go->getComponent<Animator>();
        ASSERT_TRUE(animator && animator->controller());
        std::string start = c.start;
        // The prefix is five characters long, so "bool:Dead" sets the flag "Dead". Setting a flag
        // tests the transition into the state, whereas play jumps straight to it.
        if (startsWith(start, "bool:"))
            animator->setBool(start.substr(5), true);
        else {
            ASSERT_TRUE(animator->hasState(start));
            animator->play(start, 0, 0);
        }
        for (float t = 0; t < c.seconds; t += 0.05f)
            engine->tick(0.05f);
        AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo();
        EXPECT_EQ(info.name, c.expected);
        if (c.pastItsEnd) {
            // A normalised time of 1 is the end of the clip, so anything above it means the state
            // has played through once and is still current.
            EXPECT_GT(info.normalizedTime, 1.0f);
        }
        // Each case leaves an empty scene for the next one.
        Object::destroyImmediate(go);
    }
}

TEST_F(ResourcePathsTest, FlyingDragonsBreatheFireOnTheirOwnAndLandWhenTheyStopFlying) {
    const GameObject* model = Resources::loadPrefab("Prefabs/Enemies/RedDragon");
    ASSERT_TRUE(model);
    GameObject* dragon = Object::instantiate(*model);
    engine->tick(0.02f);
    auto* animator = dragon->getComponent<Animator>();
    ASSERT_TRUE(animator);
    animator->setBool("Fly", true);
    // Holds the sequence of states without repeats: a state that lasts many frames is entered
    // once, so ten frames of "Flying" followed by five of "Fly Flame Attack" give two entries.
    std::vector<std::string> seen;
    // Two hundred ticks of 0.1 seconds make 20 seconds of flight with "Fly" left on, and nothing
    // else is set to start the attack.
    for (int frame = 0; frame < 20 * 10; ++frame) {
        engine->tick(0.1f);
        std::string now = animator->getCurrentAnimatorStateInfo().name;
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    // Flight alternates with the flying fire attack, and only those two.
    ASSERT_GE(seen.size(), 4u) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen[0], "Flying");
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i % 2 ? "Fly Flame Attack" : "Flying");

    // On the ground "Fly" ends each frame false, also in the middle of the flying attack.
    animator->play("Fly Flame Attack", 0, 0);
    animator->setBool("Fly", false);
    // A single short tick: landing has to cut into the attack at once rather than wait for the
    // clip to end.
    engine->tick(0.05f);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo().name, "Land");
    // Two more seconds let the landing play out and fall back to "Idle".
    for (int frame = 0; frame < 20; ++frame)
        engine->tick(0.1f);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(ResourcePathsTest, EffectsHurtThroughTheObjectsTheSpawnersName) {
    // The spawners give these roots the names that hurt; the particles must touch what they meet.
    const char* const rootSpells[] = {
        "Prefabs/FireBall/Magic fire pro red",
        "Prefabs/FireBall/Magic fire pro blue",
        "Prefabs/FireBall/Magic fire pro yellow",
        "Prefabs/FireBall/Magic fire pro green",
        "Prefabs/FireBall/Magic fire 0",
        "Prefabs/FireBall/Magic fire 1",
        "Prefabs/FireBall/Magic fire 2",
        "Prefabs/FireBall/Magic fire 3",
        "Prefabs/FireBall/Explosion",
        "Prefabs/FireBallRotator/FlamesParticleEffect",
    };
    for (const char* path : rootSpells) {
        SCOPED_TRACE(path);
        const GameObject* root = Resources::loadPrefab(path);
        ASSERT_TRUE(root);
        // Looked up on the root itself and not among its children, because it is the root that
        // gets the harmful name.
        const auto* particles = root->getComponent<ParticleSystem>();
        ASSERT_TRUE(particles);
        EXPECT_TRUE(particles->collision);
        // Balls are moved through their bodies; the flame ring gets its body from its spawner.
        const auto* rb = root->getComponent<Rigidbody>();
        // The prefix covers the eight "Magic fire" paths. "Explosion" and the flame effect take
        // the other branch, where a body in the template would already be an error.
        if (startsWith(path, "Prefabs/FireBall/Magic")) {
            ASSERT_TRUE(rb);
            EXPECT_FALSE(rb->useGravity);
        } else {
            EXPECT_FALSE(rb);
        }
    }
    // These hurt through descendants the spawner renames; the channel finds the thrower by its clone name.
    struct Renamed {
        const char* path;
        const char* root;
        const char* part;
    };
    for (const Renamed& r : {Renamed{"Prefabs/Decal/FlameThrowerEffect", "FlameThrowerEffect", "FireEmbers"},
                             Renamed{"Prefabs/Decal/SmallExplosionEffect", "SmallExplosionEffect", "Fire"}}) {
        SCOPED_TRACE(r.path);
        const GameObject* root = Resources::loadPrefab(r.path);
        ASSERT_TRUE(root);
        // A clone's name is built from the root's name, so renaming the root in the template would
        // break that search.
        EXPECT_EQ(root->name(), r.root);
        std::vector<const GameObject*> parts = named(*root, r.part);
        // Without this, an effect with no such part would pass, as the loop below would have
        // nothing to check.
        ASSERT_FALSE(parts.empty());
        // There may be several parts of the same name. Each of them must be active and collide,
        // since one that does not would be seen but do no harm.
        for (const GameObject* part : parts) {
            EXPECT_TRUE(part->activeSelf());
            const auto* particles = part->getComponent<ParticleSystem>();
            ASSERT_TRUE(particles);
            EXPECT_TRUE(particles->collision);
        }
    }
}

} // namespace
