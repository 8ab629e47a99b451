// The spawners of the enemies' projectiles and hazards.
#include "effects/CommonParticleUtil.h"

#include "content/EnemyTextModuleCache.h"
#include "effects/FallingBallExplosion.h"
#include "effects/FireBallRotator.h"
#include "effects/FireBallScript.h"
#include "effects/HealthSpereRecovery.h"
#include "effects/PosionDiffusion.h"
#include "effects/Wyrmflame.h"
#include "effects/PosionPoolTouch.h"
#include "effects/RemoteEnemyFireBall.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleSystem.h"
#include "platform/Look.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "state/CollisionLayers.h"

#include <string>

namespace vh {

namespace {

// Where a spawned effect is placed. Unless it rides on the caster, it hangs in the caster's container,
// so that it does not move with the caster.
struct Placement {
    Vector3 position;
    // Borrowed pointers, read only while spawnHazard runs, so callers may pass the address of a
    // local or a static. Null leaves the rotation or scale the copy got from its template.
    const Quaternion* rotation = nullptr;
    const Vector3* scale = nullptr;
    Transform* parent = nullptr;
};

// A copy of the template at `path`, placed, named (an empty name keeps the copy's own) and ended after
// `lifetime`; none when the template is missing.
GameObject* spawnHazard(const std::string& path, const Placement& at, std::string name, float lifetime) {
    const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath(path);
    if (!tmpl) return nullptr;
    GameObject* go = Object::instantiate(*tmpl);
    // The pose and scale are set before the copy is hung under its parent, so they are not given
    // as offsets from that parent.
    go->transform().setPosition(at.position);
    if (at.rotation) go->transform().setRotation(*at.rotation);
    if (at.scale) go->transform().setLocalScale(*at.scale);
    if (!name.empty()) go->setName(std::move(name));
    go->transform().setParent(at.parent);
    // The end is scheduled at the moment of spawning, so the producers below need no cleanup of
    // their own; they only add behaviours to the copy they get back.
    Object::destroy(go, lifetime);
    return go;
}

// Euler angles (yaw, 0, yaw) from the caster's yaw: they only turn the model; the behaviour flies the
// effect in the caster's facing.
Quaternion yawYaw(const Transform& caster) {
    // A caster with a yaw of 90 gives the angles (90, 0, 90); its pitch and roll are ignored.
    float yaw = caster.eulerAngles().y;
    return Quat::euler(yaw, 0, yaw);
}

// Walks the tree from the root down and renames every match, not just the first, and goes on below
// a renamed object. An inactive object ends its branch: neither it nor its descendants are
// renamed.
void renameActiveDescendants(GameObject& root, const std::string& from, const std::string& to) {
    if (!root.activeInHierarchy()) return;
    if (root.name() == from) root.setName(to);
    for (Transform* child : root.transform().children())
        renameActiveDescendants(child->gameObject(), from, to);
}

// The given name goes to the active objects called "Fire" inside the copy, not to its root: the
// empty name passed to spawnHazard leaves the root's own. A missing caster or template gives null.
GameObject* explosionAt(const std::string& name, Transform* costTransform, Vector3 at, float activeTime) {
    if (!costTransform) return nullptr;
    static const Vector3 kScale{2, 2, 2};
    GameObject* go = spawnHazard("Prefabs/Decal/SmallExplosionEffect",
                                 {at, &Quat::identity, &kScale, costTransform->parent()}, "", activeTime);
    if (go) renameActiveDescendants(*go, "Fire", name);
    return go;
}

// Unlike explosionAt, it puts the name on the root of the copy. The scale is a parameter, so its
// address stays valid for the whole of the spawnHazard call.
GameObject* flameAt(const std::string& name, Transform* costTransform, Vector3 at, Vector3 scale,
                    float activeTime) {
    if (!costTransform) return nullptr;
    return spawnHazard("Prefabs/FireBallRotator/FlamesParticleEffect",
                       {at, &Quat::identity, &scale, costTransform->parent()}, name, activeTime);
}

enum class PrimitiveShape { Sphere, Cube };

// A plain sphere or cube with the engine's default collider (a sphere of radius 0.5, a unit box), drawn
// with the material at `materialPath`.
GameObject* primitive(PrimitiveShape shape, const std::string& materialPath) {
    bool sphere = shape == PrimitiveShape::Sphere;
    GameObject* go = GameObject::create(sphere ? "Sphere" : "Cube");
    const Material* material = EnemyTextModuleCache::getCommonMaterialByPath(materialPath);
    go->addComponent<MeshRenderer>()->setMaterial(material);
    auto* look = go->addComponent<Look>();
    look->shape = sphere ? Look::Shape::Sphere : Look::Shape::Box;
    // Without a material the look keeps its default colour; the object is still built and
    // returned.
    if (material) look->color = material->color;
    if (sphere)
        go->addComponent<SphereCollider>();
    else
        go->addComponent<BoxCollider>();
    return go;
}

// Builds its object instead of copying a template, so the callers use the result without a null
// check. It takes the container by reference, which is why they must first make sure that the
// caster has a parent. The shape also decides which collider they can fetch afterwards:
// SphereCollider for a sphere, BoxCollider for a cube.
GameObject* groundHazard(PrimitiveShape shape, const std::string& materialPath, Transform& container,
                         Vector3 at, Vector3 scale, std::string name, float lifetime) {
    GameObject* go = primitive(shape, materialPath);
    go->transform().setPosition(at);
    go->transform().setLocalScale(scale);
    go->setName(std::move(name));
    go->transform().setParent(&container);
    Object::destroy(go, lifetime);
    return go;
}

} // namespace

// The short form leaves a fire wall: it forwards with withFireWall set to true.
GameObject* CommonParticleUtil::produceFireBallParticle(Transform* costTransform, Transform* targetTransform,
                                                        int32_t enemyId, const std::string& path,
                                                        float activeTime) {
    return produceFireBallParticle(costTransform, targetTransform, enemyId, path, activeTime, true);
}

// The ball starts six units above the caster and, unlike the other effects here, is a child of the
// caster itself. For enemy 7 it is named "redFireBall_7".
GameObject* CommonParticleUtil::produceFireBallParticle(Transform* costTransform, Transform* targetTransform,
                                                        int32_t enemyId, const std::string& path,
                                                        float activeTime, bool withFireWall) {
    if (!costTransform) return nullptr;
    GameObject* go =
        spawnHazard("Prefabs/FireBall/" + path,
                    {costTransform->position() + Vector3{0, 6, 0}, nullptr, nullptr, costTransform},
                    "redFireBall_" + std::to_string(enemyId), activeTime);
    if (!go) return nullptr;
    auto* ball = go->addComponent<FireBallScript>();
    // A missing target does not stop the launch; the ball's target reference just stays empty.
    if (targetTransform) ball->target = &targetTransform->gameObject();
    ball->redDragon = costTransform;
    ball->enemyId = enemyId;
    ball->withFireWall = withFireWall;
    return go;
}

GameObject* CommonParticleUtil::produceRemoteEnemyAttackParticle(Transform* costTransform, int32_t enemyId,
                                                                 float activeTime) {
    if (!costTransform) return nullptr;
    // Kept in a local because Placement holds only a pointer to it, which must stay valid until
    // spawnHazard returns.
    Quaternion facing = yawYaw(*costTransform);
    GameObject* go =
        spawnHazard("Prefabs/FireBall/Magic fire pro red",
                    {costTransform->position() + Vector3{0, 1, 0}, &facing, nullptr, costTransform->parent()},
                    "redFireBall_" + std::to_string(enemyId), activeTime);
    if (!go) return nullptr;
    auto* bolt = go->addComponent<RemoteEnemyFireBall>();
    bolt->fromTr = costTransform;
    bolt->enemyId = enemyId;
    // The bolt reacts only to the player's side, and an enemy's own handlers only to the player's
    // weapons and spells: its contacts with enemies would be tested and delivered for nothing.
    for (ParticleSystem* particles : go->getComponents<ParticleSystem>())
        particles->collidesWithLayers &= ~(1u << layers::kEnemy);
    return go;
}

// For enemy 7 the name becomes "redFireBallExplosion_7". FallingBallExplosion calls this form with
// its own parent as the caster and itself as the target, so that explosion hangs one level above
// the ball's container, and a ball without a parent gets none.
GameObject* CommonParticleUtil::produceBigExplosionParticle(Transform* costTransform,
                                                            Transform* targetTransform, int32_t enemyId,
                                                            float activeTime) {
    return produceBigExplosionParticle("redFireBallExplosion_" + std::to_string(enemyId), costTransform,
                                       targetTransform, activeTime);
}

GameObject* CommonParticleUtil::produceBigExplosionParticle(const std::string& name, Transform* costTransform,
                                                            Transform* targetTransform, float activeTime) {
    if (!targetTransform) return nullptr;
    // The target's position is read once, here. The target may move or be destroyed right
    // afterwards, as the falling ball is, and the explosion stays where it was put.
    return explosionAt(name, costTransform, targetTransform->position(), activeTime);
}

// For callers that have a point instead of a target; the caster is still needed, since its parent
// becomes the container.
GameObject* CommonParticleUtil::produceBigExplosionParticle(const std::string& name, Transform* costTransform,
                                                            Vector3 targetTranformPositon, float activeTime) {
    return explosionAt(name, costTransform, targetTranformPositon, activeTime);
}

// A flame at the target's current position, scaled evenly by 3; it does not follow the target.
GameObject* CommonParticleUtil::produceFlameParticle(Transform* costTransform, Transform* targetTransform,
                                                     int32_t enemyId, float activeTime) {
    if (!targetTransform) return nullptr;
    return flameAt("redFireBallFlame_" + std::to_string(enemyId), costTransform, targetTransform->position(),
                   {3, 3, 3}, activeTime);
}

// The same flame template at a given point, but wide and low: 5 by 5 across and 1 high.
GameObject* CommonParticleUtil::produceFlameParticle(const std::string& name, Transform* costTransform,
                                                     Vector3 targetTranformPositon, float activeTime) {
    return flameAt(name, costTransform, targetTranformPositon, {5, 1, 5}, activeTime);
}

void CommonParticleUtil::produceFireBallRotatorParticle(Transform* costTransform, Transform* targetTransform,
                                                        int32_t enemyId) {
    if (!costTransform) return;
    // Offsets in x and z along the world axes, not turned with the caster. They form a square: the
    // four on the axes are 10 units away, the four corners about 14.1.
    static constexpr float kRing[8][2] = {{10, 0},  {10, 10},   {0, 10},  {-10, 10},
                                          {-10, 0}, {-10, -10}, {0, -10}, {10, -10}};
    static const Vector3 kScale{0.8f, 0.8f, 0.8f};
    for (const auto& [dx, dz] : kRing) {
        GameObject* go = spawnHazard(
            "Prefabs/FireBallRotator/FlamesParticleEffect",
            {costTransform->position() + Vector3{dx, 0, dz}, nullptr, &kScale, costTransform->parent()},
            "redFireBall_" + std::to_string(enemyId), 8);
        // All eight flames use one template, so if it is missing for the first it is missing for
        // the rest.
        if (!go) return;
        // A trigger reports contacts without pushing what it touches.
        go->addComponent<BoxCollider>()->isTrigger = true;
        go->addComponent<FireBallRotator>()->targetTransform = targetTransform;
        // The template may already carry a body, which is then reused instead of adding a second
        // one.
        auto* body = go->getComponent<Rigidbody>();
        if (!body) body = go->addComponent<Rigidbody>();
        // The flame is moved by FireBallRotator; gravity would pull it down on the way.
        body->useGravity = false;
    }
}

void CommonParticleUtil::produceDiffusionFireParticle(Transform* costTransform, const std::string& path,
                                                      int32_t enemyId, float activeTime) {
    if (!costTransform) return;
    struct Direction {
        // The direction handed to the wave's behaviour, while turn, in degrees, only sets the
        // rotation of the copy.
        Vector3 offset;
        Vector3 turn;
    };
    static constexpr Direction kDirections[] = {
        {{0, 0, 1}, {-90, 0, 0}},
        {{1, 0, 0}, {-90, 90, 0}},
        {{-1, 0, 0}, {-90, -90, 0}},
        {{0, 0, -1}, {90, 0, 0}},
    };
    static const Vector3 kFireScale{20, 15, 15};
    static const Vector3 kPoisonScale{20, 20, 20};
    // The path picks both the scale and the behaviour. With any other path the four copies still
    // appear, at the template's scale and with no behaviour added here.
    bool fire = path == "Magic fire 3";
    bool poison = path == "Magic fire 2";
    const Vector3* scale = fire ? &kFireScale : poison ? &kPoisonScale : nullptr;
    for (const Direction& d : kDirections) {
        // The angles are added axis by axis: for a caster at (0, 90, 0), the second entry gives
        // (-90, 180, 0).
        Quaternion rotation = Quat::euler(costTransform->eulerAngles() + d.turn);
        GameObject* go = spawnHazard(
            "Prefabs/FireBall/" + path,
            {costTransform->position() + Vector3{0, 1, 0}, &rotation, scale, costTransform->parent()},
            "redFireBall_" + std::to_string(enemyId), activeTime);
        if (!go) return;
        if (poison) {
            auto* wave = go->addComponent<PosionDiffusion>();
            wave->fromTr = costTransform;
            wave->offset = d.offset;
        } else if (fire) {
            // The boss's fire spread has no box of its own: it hurts the hero by its name.
            auto* flame = go->addComponent<Wyrmflame>();
            flame->fromTr = costTransform;
            flame->offset = d.offset;
        }
    }
}

GameObject* CommonParticleUtil::produceFallingTarget(Transform* costTransform, Vector3 targetPo,
                                                     float activeTime) {
    // The parent is required, not optional, because groundHazard takes the container by reference.
    if (!costTransform || !costTransform->parent()) return nullptr;
    GameObject* go =
        groundHazard(PrimitiveShape::Sphere, "Prefabs/PrefabWoods01/Environment/EffectMat/Particle_glow_Add",
                     *costTransform->parent(), targetPo, {6, 0.01f, 6}, "Falling_Ball_Circle", activeTime);
    // A sphere's collider takes the largest axis of its scale: solid, this flat circle would be a ball
    // of radius 3 around the marked hero, lifting the hero out of the fall.
    go->getComponent<SphereCollider>()->setEnabled(false);
    return go;
}

// Only x and z of the target point are used; the ball starts at a height of 10. Falling at 15
// units per second, it takes about 0.67 s to reach height 0, so a shorter activeTime would end it
// in the air.
GameObject* CommonParticleUtil::produceFallingBall(Transform* costTransform, Vector3 targetPo,
                                                   int32_t enemyId, float activeTime) {
    if (!costTransform) return nullptr;
    Quaternion facing = yawYaw(*costTransform);
    static const Vector3 kScale{8, 1, 8};
    GameObject* go = spawnHazard("Prefabs/FireBall/Magic fire pro blue",
                                 {{targetPo.x, 10, targetPo.z}, &facing, &kScale, costTransform->parent()},
                                 "Falling_Ball", activeTime);
    if (!go) return nullptr;
    // The trigger feeds onTriggerEnter, which stuns and hurts the hero or the guard; contacts of
    // the particles arrive separately in onParticleCollision.
    go->addComponent<BoxCollider>()->isTrigger = true;
    auto* ball = go->addComponent<FallingBallExplosion>();
    ball->enemyId = enemyId;
    // Lets the ball ignore particle contacts with its carrier and the carrier's children, which
    // would otherwise set it off.
    ball->fromTr = costTransform;
    return go;
}

GameObject* CommonParticleUtil::produceHealthSphere(Transform* costTransform, float activeTime) {
    if (!costTransform || !costTransform->parent()) return nullptr;
    GameObject* go =
        groundHazard(PrimitiveShape::Sphere, "Prefabs/Decal/Materials/glow_dot_add", *costTransform->parent(),
                     costTransform->position(), {10, 10, 10}, "Health_Sphere", activeTime);
    auto* reach = go->getComponent<SphereCollider>();
    // As a trigger the sphere lets fighters walk in, and its enter and stay contacts are what
    // HealthSpereRecovery heals by.
    reach->isTrigger = true;
    // Measured before scaling: with the scale of 10 the sphere reaches 5 units from its centre.
    reach->radius = 0.5f;
    reach->center = {0, 0, 0};
    // The first round of healing is open from creation. With a lifetime of 8 s, rounds open at
    // about 0, 1.5, 3, 4.5, 6 and 7.5 s, six in all.
    go->addComponent<HealthSpereRecovery>();
    return go;
}

GameObject* CommonParticleUtil::producePosionPool(Transform* lizardTransform, float activeTime) {
    if (!lizardTransform || !lizardTransform->parent()) return nullptr;
    GameObject* go = groundHazard(PrimitiveShape::Cube, "Prefabs/PrefabPlayer/FX/material/fx_g_aura_16",
                                  *lizardTransform->parent(), lizardTransform->position(), {20, 0.01f, 20},
                                  "Posion_Pool", activeTime);
    auto* reach = go->getComponent<BoxCollider>();
    reach->isTrigger = true;
    // Also before scaling: with the scale (20, 0.01, 20) the box covers 8 by 10 by 10 units. The
    // large height makes up for the flat scale, so the pool reaches 5 units above and below its
    // centre, while its touch area is smaller than the 20 by 20 square drawn.
    reach->size = {0.4f, 1000, 0.5f};
    go->addComponent<PosionPoolTouch>();
    return go;
}

} // namespace vh
