/*
 * Builds the effect objects of hits, spells and sword skills and leaves their later behaviour to
 * the components it attaches. Many spawners copy a cached template through spawn, which also
 * schedules the copy's end, then add a trigger box and a behaviour that is told its caster. The
 * sword skills instead copy one of the hero's active charges: firstActiveCharge finds it,
 * throwCharge makes the copy, and the original is switched off as spent until reactivateCharges
 * brings it back. The supply of charges is therefore held in the scene's active flags alone, and a
 * throw with no active charge left returns false and changes nothing.
 */
#include "effects/CommonParticleUtil.h"

#include "content/EnemyTextModuleCache.h"
#include "effects/Annihilation.h"
#include "effects/AudioUtil.h"
#include "effects/DragonBreath.h"
#include "effects/FlySword.h"
#include "effects/IceColdReduce.h"
#include "effects/IceExplosion.h"
#include "effects/IceTrick.h"
#include "effects/LatencyEmberTrick.h"
#include "effects/LatencyStunningTrick.h"
#include "effects/MagicSheildBall.h"
#include "effects/SectorSword.h"
#include "effects/StalkerSwordAssemble.h"
#include "effects/StalkerSwordDance.h"
#include "effects/Wyrmflame.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "state/AddPureAttack.h"

#include <string>
#include <string_view>

namespace vh {

namespace {
// A copy of the template at `path` at `position`, named, under `parent` with its world pose kept and
// destroyed after `lifetime`; none when the template is missing.
GameObject* spawn(const char* path, Vector3 position, const Quaternion* rotation, std::string name,
                  Transform* parent, float lifetime) {
    // A missing template is an ordinary outcome here, so callers that go on to add components must
    // check the result first.
    const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath(path);
    if (!tmpl) return nullptr;
    GameObject* go = Object::instantiate(*tmpl);
    go->transform().setPosition(position);
    // Without a rotation the copy keeps the one its template has.
    if (rotation) go->transform().setRotation(*rotation);
    go->setName(std::move(name));
    go->transform().setParent(parent);
    // The end is already scheduled when the caller gets the pointer, so it must not be used beyond
    // the lifetime.
    Object::destroy(go, lifetime);
    return go;
}

// The battle scene's container of fighters and effects: what a caster hangs in.
Transform* parentOf(const Transform* caster) {
    return caster ? caster->parent() : nullptr;
}

// Size and center are in the object's own space, so a scale on the object enlarges the box too. As
// a trigger it reports overlaps and does not push anything away.
BoxCollider* addTriggerBox(GameObject& go, Vector3 size, Vector3 center) {
    auto* box = go.addComponent<BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = true;
    return box;
}

// The caster's facing as the flying spells are turned: (yaw, 0, yaw). The spell's behaviour flies it
// in the caster's frame, so this only orients the model.
Quaternion yawTilt(const Transform& caster) {
    float yaw = caster.eulerAngles().y;
    return Quat::euler(yaw, 0, yaw);
}

// Adds the angles axis by axis, which is not the same as applying one rotation after another. A
// caster at (0, 30, 0) with (90, 180, 180) added gives (90, 210, 180).
Quaternion eulerPlus(const Transform& caster, Vector3 added) {
    return Quat::euler(caster.eulerAngles() + added);
}

// Walks the whole subtree but never compares the node passed in. An inactive child is skipped
// together with all that hangs below it, and the search goes on below a node that was renamed.
void renameDescendants(Transform& node, std::string_view from, const std::string& to) {
    for (Transform* child : node.children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        if (child->gameObject().name() == from) child->gameObject().setName(to);
        renameDescendants(*child, from, to);
    }
}

// Sword charges are the stalker's swords waiting above her, below her "Sword" node.
bool isCharge(const GameObject& go) {
    return go.name().starts_with(StalkerSwordAssemble::kChargePrefix);
}

// Searches depth first and looks at a child before its descendants, so charges are spent in
// hierarchy order. A spent charge is inactive and is passed over, which is what makes the next
// call find the next one.
Transform* firstActiveCharge(Transform& node) {
    for (Transform* child : node.children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        if (isCharge(child->gameObject())) return child;
        if (Transform* found = firstActiveCharge(*child)) return found;
    }
    return nullptr;
}

// Unlike firstActiveCharge this also descends into inactive nodes, since the charges it looks for
// are switched off themselves. It tests the charge's own flag, so a charge under an inactive
// ancestor is switched on but shows only once that ancestor is active.
void reactivateCharges(Transform& node) {
    for (Transform* child : node.children()) {
        if (isCharge(child->gameObject()) && !child->gameObject().activeSelf())
            child->gameObject().setActive(true);
        reactivateCharges(*child);
    }
}

// The hero carrying the sword node.
Transform& heroOf(Transform& sword) {
    // A sword node without a parent stands in for the hero itself, so callers always get a valid
    // reference.
    return sword.parent() ? *sword.parent() : sword;
}

// A thrown copy of a charge: at the hero + offset, turned as given, twice the charge's size, named and
// hung into the hero's container for its lifetime.
GameObject* throwCharge(const Transform& charge, Transform& hero, Vector3 offset, Quaternion rotation,
                        std::string name, float lifetime) {
    // The copy takes over the active flag of the charge. Callers therefore either copy first and
    // switch the charge off afterwards, or activate the copies themselves.
    GameObject* go = Object::instantiate(charge.gameObject());
    go->transform().setPositionAndRotation(hero.position() + offset, rotation);
    go->transform().setLocalScale(go->transform().localScale() * 2.0f);
    // The new name drops the charge prefix by which isCharge recognises swords that can still be
    // thrown.
    go->setName(std::move(name));
    // Hung beside the hero and not below, so the thrown sword does not move along when the hero
    // walks or turns.
    go->transform().setParent(hero.parent());
    Object::destroy(go, lifetime);
    return go;
}

// The ember and thunder swords: a charge planted upside down where the hero stands.
GameObject* plantCharge(const Transform& charge, Transform& hero, float lifetime) {
    // The half turn about x points the sword downwards, and the hero's own facing plays no part in
    // it.
    return throwCharge(charge, hero, {0, 0.8f, 0}, Quat::euler(-180, 0, 0), "StalkerThunderSword_1",
                       lifetime);
}

// Shared body of the normal and the final ember sword, which differ in the damage factor and in
// the fuse. True means that a charge was spent; it is returned even when the flame template is
// missing and the sword stands there without a fuse.
bool emberSword(int32_t giftlv, Transform* swordTransform, float activeTime, float factorPerLevel,
                bool isFinal) {
    if (!swordTransform) return false;
    Transform* charge = firstActiveCharge(*swordTransform);
    if (!charge) return false;
    Transform& hero = heroOf(*swordTransform);
    GameObject* sword = plantCharge(*charge, hero, activeTime);
    if (const GameObject* tmpl =
            EnemyTextModuleCache::getCommonModuleByPath("Prefabs/FireBall/Magic fire pro red")) {
        GameObject* flame = Object::instantiate(*tmpl, sword->transform().position(), Quat::identity);
        flame->setName("Player_magic-35_0.1_1");
        // No end is scheduled for the flame itself: it hangs in the planted sword and goes with
        // it.
        flame->transform().setParent(&sword->transform());
        addTriggerBox(*flame, {2, 2, 2}, {0, 0, 0});
        auto* fuse = flame->addComponent<LatencyEmberTrick>();
        fuse->fromTr = &hero;
        // The factor grows linearly with the gift level: at level 3 the normal sword gets 0.35 * 3
        // = 1.05 and the final one 0.5 * 3 = 1.5.
        fuse->factor = factorPerLevel * static_cast<float>(giftlv);
        fuse->isFinal = isFinal;
        // Only the final sword overrides the delay; the normal one keeps the default of
        // LatencyEmberTrick.
        if (isFinal) fuse->latencyTime = 0.1f;
    }
    // Spending the charge comes last, because a copy made from an inactive charge would be
    // inactive as well.
    charge->gameObject().setActive(false);
    return true;
}
} // namespace

GameObject* CommonParticleUtil::produceHitBloodParticle(Transform* bloodTransform, int32_t enemyId) {
    if (!bloodTransform) return nullptr;
    // The target itself is the parent, so the effect follows it, unlike the projectiles that hang
    // in the caster's container.
    return spawn("Prefabs/Decal/BloodStreamEffect", bloodTransform->position() + Vector3{0, 0.5f, 0}, nullptr,
                 "Blood_Stream_" + std::to_string(enemyId), bloodTransform, 2.5f);
}

GameObject* CommonParticleUtil::produceCrushParticle(Transform* targetTransform, int32_t enemyId,
                                                     float activeTime) {
    if (!targetTransform) return nullptr;
    GameObject* go = spawn("Prefabs/Decal/PlasmaExplosionEffect", targetTransform->position(), nullptr,
                           "Crush_" + std::to_string(enemyId), targetTransform, activeTime);
    // The sound is attached to the effect and not to the fighter, so without a template there is
    // no sound either.
    if (go) AudioUtil::sprintAudio(&go->transform(), enemyId, activeTime);
    return go;
}

GameObject* CommonParticleUtil::produceBloodSwordParticle(Transform* swordTransform, int32_t enemyId,
                                                          float activeTime) {
    if (!swordTransform) return nullptr;
    // A fixed world rotation: the spray does not turn with the sword's direction at the moment of
    // spawning.
    Quaternion turned = Quat::euler(0, 90, 0);
    GameObject* go = spawn("Prefabs/Decal/BloodSprayEffect", swordTransform->position(), &turned,
                           "Blood_Sword_" + std::to_string(enemyId), swordTransform, activeTime);
    if (go) AudioUtil::bSwordAudio(&go->transform(), enemyId, activeTime);
    return go;
}

void CommonParticleUtil::produceMagicSheildParticle(int32_t giftlv, Transform* costTransform,
                                                    float activeTime) {
    if (!costTransform) return;
    struct Ball {
        const char* path;
        float dx;
        const char* name;
        int32_t clockwise;
    };
    // The two balls start 2 units to either side along the world's x axis, whatever way the caster
    // faces, and carry opposite signs for their sense of rotation.
    static constexpr Ball kBalls[] = {
        {"Prefabs/FireBall/Magic fire pro red", 2, "Player_magic-8_0.2_1", 1},
        {"Prefabs/FireBall/Magic fire pro blue", -2, "Player_magic-9_0.2_1", -1},
    };
    for (const Ball& b : kBalls) {
        GameObject* go = spawn(b.path, costTransform->position() + Vector3{b.dx, 2, 0}, nullptr, b.name,
                               costTransform, activeTime);
        // Each ball has its own template, so a missing one does not keep the other from appearing.
        if (!go) continue;
        auto* ball = go->addComponent<MagicSheildBall>();
        ball->fromTr = costTransform;
        ball->clockwise = b.clockwise;
        // Each ball has its own budget: at gift level 3 that is 780 per ball, 1560 for the pair.
        ball->totalDamageCount = 260 * giftlv;
    }
}

GameObject* CommonParticleUtil::produceRecoveryParticle(Transform* targetTransform, int32_t enemyId,
                                                        float activeTime) {
    if (!targetTransform) return nullptr;
    // Also a fixed world rotation, independent of the target's facing.
    Quaternion turned = Quat::euler(0, -90, 0);
    GameObject* go = spawn("Prefabs/Decal/Prefabs/Particle revolver 002 Eternal charge",
                           targetTransform->position() + Vector3{0, 2, 0}, &turned,
                           "Revcovery_" + std::to_string(enemyId), targetTransform, activeTime);
    if (go) AudioUtil::sprintAudio(&go->transform(), enemyId, activeTime);
    return go;
}

GameObject* CommonParticleUtil::produceFireShootParticle(Transform* costTransform, int32_t enemyId,
                                                         float activeTime) {
    // The empty name selects the enemy's variant: the turned-back pose and a name built from
    // enemyId.
    return produceFireShootParticle(costTransform, enemyId, activeTime, "");
}

GameObject* CommonParticleUtil::produceFireShootParticle(Transform* costTransform, int32_t enemyId,
                                                         float activeTime, const std::string& magicName) {
    if (!costTransform) return nullptr;
    // An enemy's jet is turned back a quarter round to leave the mouth it is cast from; the hero's leaves
    // his chest as he faces.
    bool fromHero = magicName.starts_with("Player_magic");
    Vector3 position = costTransform->position() + (fromHero ? Vector3{0, 2, 0} : Vec3::zero);
    // The angles are added to the caster's own: an enemy with a yaw of 90 and no tilt casts at
    // (-8, 0, -8).
    Quaternion rotation =
        fromHero ? eulerPlus(*costTransform, Vec3::zero) : eulerPlus(*costTransform, {-8, -90, -8});
    const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath("Prefabs/Decal/FlameThrowerEffect");
    if (!tmpl) return nullptr;
    GameObject* go = Object::instantiate(*tmpl, position, rotation);
    go->transform().setParent(costTransform);
    // The inner "FireEmbers" nodes get the name, while the root keeps its own; enemy 12 yields
    // "FireEmbers_12". The jet already hangs in the caster here, so under an inactive caster
    // nothing would be renamed.
    renameDescendants(go->transform(), "FireEmbers",
                      magicName.empty() ? "FireEmbers_" + std::to_string(enemyId) : magicName);
    Object::destroy(go, activeTime);
    return go;
}

GameObject* CommonParticleUtil::produceDragonBreath(Transform* costTransform, float damageFactor) {
    if (!costTransform) return nullptr;
    Quaternion rotation = yawTilt(*costTransform);
    GameObject* go =
        spawn("Prefabs/FireBallRotator/FlamesParticleEffect", costTransform->position() + Vector3{0, 2, 0},
              &rotation, "Knight_Dragon_Breath", parentOf(costTransform), 0.3f);
    if (!go) return nullptr;
    // The box added next is scaled along: 2 * 2.6 makes it 5.2 units wide in an unscaled
    // container.
    go->transform().setLocalScale(Vector3{2.6f, 2.6f, 2.6f});
    addTriggerBox(*go, {2, 2, 2}, {0, 0, 0});
    auto* breath = go->addComponent<DragonBreath>();
    breath->fromTr = costTransform;
    breath->damgeFactor = damageFactor;
    return go;
}

GameObject* CommonParticleUtil::produceWizardAttackParticle(Transform* costTransform, float activeTime) {
    if (!costTransform) return nullptr;
    Quaternion rotation = yawTilt(*costTransform);
    GameObject* go =
        spawn("Prefabs/FireBall/Magic fire pro yellow", costTransform->position() + Vector3{0, 1, 0},
              &rotation, "Fireball", parentOf(costTransform), activeTime);
    if (!go) return nullptr;
    // Taller than wide, so targets somewhat above or below the bolt's path are still touched.
    addTriggerBox(*go, {1, 5, 1}, {0, 0, 0});
    auto* bolt = go->addComponent<Annihilation>();
    bolt->fromTr = costTransform;
    bolt->isFinal = true;
    return go;
}

// Fires three flames that share one template and one damage factor. The path picks the template
// and also the behaviour: the blue model gets IceColdReduce and the name "Ice_Cold", any other
// path gets Wyrmflame.
void CommonParticleUtil::produceWyrmflameParticle(int32_t giftLv, float giftfactor, Transform* costTransform,
                                                  const std::string& path, float activeTime) {
    if (!costTransform) return;
    // The fan: straight ahead, then half a unit right and left for every unit forward.
    static constexpr float kTurn[] = {0, 45, -45};
    static constexpr float kSideways[] = {0, 0.5f, -0.5f};
    // Compared exactly and without the folder prefix, so a caller passing the full template path
    // would not get the frost variant.
    bool frost = path == "Magic fire pro blue";
    float damageFactor = static_cast<float>(giftLv) * giftfactor;
    std::string templatePath = "Prefabs/FireBall/" + path;
    for (int i = 0; i < 3; ++i) {
        // The turn orients the model only; the way it flies is given by the offset handed to the
        // behaviour below.
        Quaternion rotation = eulerPlus(*costTransform, {-90, kTurn[i], 0});
        GameObject* go = spawn(templatePath.c_str(), costTransform->position() + Vector3{0, 1, 0}, &rotation,
                               frost ? "Ice_Cold" : "Wyrm_Flame", parentOf(costTransform), activeTime);
        // All three flames come from the same template, so if it is missing for the first there is
        // no point in trying the others.
        if (!go) return;
        go->transform().setLocalScale(Vector3{5, 5, 1});
        // With the scale of (5, 5, 1) the box comes to 2.5 x 2.5 x 2 units.
        addTriggerBox(*go, {0.5f, 0.5f, 2}, {0, 0, 0});
        Vector3 offset{kSideways[i], 0, 1};
        // The two behaviours are separate types with the same fields, so a change to one branch
        // usually belongs in the other too.
        if (frost) {
            auto* flame = go->addComponent<IceColdReduce>();
            flame->fromTr = costTransform;
            flame->offset = offset;
            flame->damageFactor = damageFactor;
        } else {
            auto* flame = go->addComponent<Wyrmflame>();
            flame->fromTr = costTransform;
            flame->offset = offset;
            flame->damageFactor = damageFactor;
        }
    }
}

GameObject* CommonParticleUtil::produceIceTrickParticle(const std::string& name, Transform* costTransform,
                                                        const std::string& path, float activeTime) {
    if (!costTransform) return nullptr;
    std::string templatePath = "Prefabs/FireBall/" + path;
    GameObject* go = spawn(templatePath.c_str(), costTransform->position() + Vector3{0, 1, 0}, nullptr, name,
                           parentOf(costTransform), activeTime);
    if (!go) return nullptr;
    auto* trap = go->addComponent<IceTrick>();
    trap->fromTr = costTransform;
    // The behaviour gets the bare model name, without the folder prefix used to look up the
    // template.
    trap->path = path;
    return go;
}

GameObject* CommonParticleUtil::produceIceExplosion(float damageFactor, Transform* costTransform,
                                                    float activeTime) {
    if (!costTransform) return nullptr;
    // No template is involved: the object starts empty and IceExplosion does the rest, so with a
    // caster given this cannot come back null.
    GameObject* go = GameObject::create("Ice_board");
    go->transform().setPosition(costTransform->position());
    go->transform().setParent(parentOf(costTransform));
    auto* storm = go->addComponent<IceExplosion>();
    // The storm is its own origin, so it stays where it was cast even when the caster walks on.
    storm->fromTr = &go->transform();
    storm->damageFactor = damageFactor;
    Object::destroy(go, activeTime);
    return go;
}

GameObject* CommonParticleUtil::produceWizardMeleeAttackParticle(Transform* costTr, float activeTime) {
    if (!costTr) return nullptr;
    Quaternion rotation = eulerPlus(*costTr, {90, 180, 180});
    GameObject* go = spawn("Prefabs/PrefabArms/Prefabs/Longsword Ver2", costTr->position() + Vector3{1, 2, 0},
                           &rotation, "PlayerArrowCollider", parentOf(costTr), activeTime);
    if (!go) return nullptr;
    // The centre is shifted along the blade: with a height of 9 around 3.5 the box reaches from -1
    // to 8 in the sword's own y.
    addTriggerBox(*go, {1, 9, 3}, {0, 3.5f, 0});
    auto* sweep = go->addComponent<SectorSword>();
    sweep->fromTr = costTr;
    sweep->clockwise = 1;
    return go;
}

GameObject* CommonParticleUtil::produceMagicExplosionParticle(Transform* costTransform,
                                                              Transform* targetTransform, float activeTime) {
    // An explosion whose caster is gone would only be destroyed again at once.
    if (!costTransform || !targetTransform) return nullptr;
    return produceMagicExplosionParticle(costTransform, targetTransform->position(), activeTime);
}

GameObject* CommonParticleUtil::produceMagicExplosionParticle(Transform* costTransform,
                                                              Vector3 targetTransformPosition,
                                                              float activeTime) {
    // This overload does not need a caster: with null the explosion simply gets no parent.
    return spawn("Prefabs/FireBall/Explosion", targetTransformPosition, nullptr, "Player_magic-7_0_1",
                 parentOf(costTransform), activeTime);
}

bool CommonParticleUtil::produceStalkerAttackParticle(Transform* swordTransform, float activeTime,
                                                      bool isFireInHole) {
    if (!swordTransform) return false;
    Transform* charge = firstActiveCharge(*swordTransform);
    if (!charge) return false;
    Transform& hero = heroOf(*swordTransform);
    GameObject* go =
        throwCharge(*charge, hero, {0, 2, 0}, charge->rotation(),
                    isFireInHole ? "PlayerArrowCollider_FireInHole" : "PlayerArrowCollider", activeTime);
    addTriggerBox(*go, {2, 2, 1}, {0, 0, 0});
    auto* fly = go->addComponent<FlySword>();
    fly->fromTr = &hero;
    fly->isFinal = true;
    charge->gameObject().setActive(false);
    return true;
}

bool CommonParticleUtil::produceStalkerAttackParticle(Transform* swordTransform, float activeTime) {
    return produceStalkerAttackParticle(swordTransform, activeTime, false);
}

// Like the plain throw, but with a larger box, a green flame riding on the sword, and the gift
// level passed on to a FlySword that is not final.
bool CommonParticleUtil::produceStalkerWindSwordParticle(int32_t giftLv, Transform* swordTransform,
                                                         float activeTime) {
    if (!swordTransform) return false;
    Transform* charge = firstActiveCharge(*swordTransform);
    if (!charge) return false;
    Transform& hero = heroOf(*swordTransform);
    GameObject* go =
        throwCharge(*charge, hero, {0, 2, 0}, charge->rotation(), "PlayerArrowCollider", activeTime);
    addTriggerBox(*go, {5, 5, 5}, {0, 1, -1});
    // The flame is an extra: without its template the sword still flies and the charge is still
    // spent.
    if (const GameObject* tmpl =
            EnemyTextModuleCache::getCommonModuleByPath("Prefabs/FireBall/Magic fire pro green")) {
        GameObject* flame = Object::instantiate(*tmpl, go->transform().position(), Quat::identity);
        flame->setName("Player_magic-31_0.1_1");
        flame->transform().setParent(&go->transform());
    }
    auto* fly = go->addComponent<FlySword>();
    fly->fromTr = &hero;
    fly->isFinal = false;
    fly->gitfLv = giftLv;
    charge->gameObject().setActive(false);
    return true;
}

// Plants a charge as the ember sword does, then lays a mark at the hero's feet. The mark carries
// the box and the stunning fuse, so without its template the sword is only a visual, yet the
// charge is spent and true returned.
bool CommonParticleUtil::produceStalkerThunderSwordParticle(int32_t giftLv, Transform* swordTransform,
                                                            float activeTime) {
    if (!swordTransform) return false;
    Transform* charge = firstActiveCharge(*swordTransform);
    if (!charge) return false;
    Transform& hero = heroOf(*swordTransform);
    GameObject* sword = plantCharge(*charge, hero, activeTime);
    if (const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath("Prefabs/Decal/Bloom03")) {
        GameObject* mark = Object::instantiate(*tmpl);
        mark->setName("StalkerThunderSword_2");
        mark->transform().setParent(&sword->transform());
        // Scale and rotation are set after parenting because they are meant relative to the sword.
        // A charge of scale 1 makes a sword of scale 2 and so a mark of scale 5 in an unscaled
        // container.
        mark->transform().setLocalScale(Vector3{2.5f, 2.5f, 2.5f});
        mark->transform().setLocalEulerAngles({90, 0, 0});
        Vector3 feet = hero.position();
        // Set last and in world space, which undoes the shift from the raised, upside-down sword;
        // the height is always 1, whatever the hero's own height.
        mark->transform().setPosition({feet.x, 1, feet.z});
        addTriggerBox(*mark, {2, 2, 2}, {0, 0, 0});
        auto* fuse = mark->addComponent<LatencyStunningTrick>();
        fuse->fromTr = &hero;
        fuse->giftLv = giftLv;
    }
    charge->gameObject().setActive(false);
    return true;
}

bool CommonParticleUtil::produceStalkerEmberSwordParticle(int32_t giftlv, Transform* swordTransform,
                                                          float activeTime) {
    return emberSword(giftlv, swordTransform, activeTime, 0.35f, false);
}

bool CommonParticleUtil::produceStalkerFinalEmberSwordParticle(int32_t giftlv, Transform* swordTransform,
                                                               float activeTime) {
    return emberSword(giftlv, swordTransform, activeTime, 0.5f, true);
}

void CommonParticleUtil::produceStalkerRefreshSwordParticle(int32_t giftLv, Transform* swordTransform) {
    if (!swordTransform) return;
    reactivateCharges(*swordTransform);
    auto* pure = heroOf(*swordTransform).gameObject().addComponent<AddPureAttack>();
    // Half a second per gift level, so level 3 gives 1.5.
    pure->sustainability_time = 0.5f * static_cast<float>(giftLv);
    pure->active_rate = 1;
}

// Spends a charge without throwing anything: the cost pays for the StalkerSwordDance component on
// the player.
bool CommonParticleUtil::produceSwordDanceBuff(int32_t giftLv, Transform* playerTransform,
                                               Transform* swordTransform) {
    if (!playerTransform || !swordTransform) return false;
    Transform* charge = firstActiveCharge(*swordTransform);
    if (!charge) return false;
    charge->gameObject().setActive(false);
    // At gift level 5 the time is 1 + 0.4 * 5 = 3.
    playerTransform->gameObject().addComponent<StalkerSwordDance>()->active_time =
        1 + 0.4f * static_cast<float>(giftLv);
    return true;
}

bool CommonParticleUtil::produceSwordDanceParticle(Transform* swordTransform, float activeTime) {
    if (!swordTransform) return false;
    Transform* charge = firstActiveCharge(*swordTransform);
    if (!charge) return false;
    // One charge makes the whole fan: it is put away first, so the copies are switched on by hand.
    charge->gameObject().setActive(false);
    Transform& hero = heroOf(*swordTransform);
    static constexpr float kTurn[] = {0, 22.5f, -22.5f};
    static constexpr float kSideways[] = {0, 0.25f, -0.25f};
    for (int i = 0; i < 3; ++i) {
        // The yaw is added to the charge's own angles, and each turn is paired by index with the
        // sideways offset below.
        GameObject* go = throwCharge(*charge, hero, {0, 2, 0},
                                     Quat::euler(charge->eulerAngles() + Vector3{0, kTurn[i], 0}),
                                     "PlayerArrowCollider", activeTime);
        go->setActive(true);
        addTriggerBox(*go, {5, 5, 5}, {0, 1, -1});
        auto* fly = go->addComponent<FlySword>();
        fly->fromTr = &hero;
        fly->isFinal = true;
        fly->offset = {kSideways[i], 0, 1};
        // Set for the fan only; the other sword throws leave this flag at its default.
        fly->isTouchDestory = false;
    }
    return true;
}

GameObject* CommonParticleUtil::produceGuradAttackParticle(Transform* costTr, int32_t costerId,
                                                           float activeTime) {
    if (!costTr) return nullptr;
    Quaternion rotation = eulerPlus(*costTr, {90, 180, 180});
    // Same model, turn and box as the wizard's melee sword, but it starts straight above the
    // guard, flies instead of sweeping, and carries the guard's id in its name.
    GameObject* go =
        spawn("Prefabs/PrefabArms/Prefabs/Longsword Ver2", costTr->position() + Vector3{0, 2, 0}, &rotation,
              "BodyCollider_" + std::to_string(costerId), parentOf(costTr), activeTime);
    if (!go) return nullptr;
    addTriggerBox(*go, {1, 9, 3}, {0, 3.5f, 0});
    auto* fly = go->addComponent<FlySword>();
    fly->fromTr = costTr;
    fly->isFinal = true;
    return go;
}

GameObject* CommonParticleUtil::produceDragonKnightAttackParticle(Transform* costTransform,
                                                                  float activeTime) {
    if (!costTransform) return nullptr;
    Quaternion rotation = yawTilt(*costTransform);
    // Shares model, height and box with the wizard's bolt; the name and the FlySword behaviour are
    // what set it apart.
    GameObject* go =
        spawn("Prefabs/FireBall/Magic fire pro yellow", costTransform->position() + Vector3{0, 1, 0},
              &rotation, "PlayerArrowCollider", parentOf(costTransform), activeTime);
    if (!go) return nullptr;
    addTriggerBox(*go, {1, 5, 1}, {0, 0, 0});
    auto* fly = go->addComponent<FlySword>();
    fly->fromTr = costTransform;
    fly->isFinal = true;
    return go;
}

} // namespace vh
