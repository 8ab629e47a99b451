#include "world/ProduceEnemiesUitl.h"

#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/AssaultAttack.h"
#include "effects/FallingMagicBall.h"
#include "effects/HealthSphere.h"
#include "effects/PosionPoolAfterDestory.h"
#include "effects/StepBack.h"
#include "enemies/CommanderAI.h"
#include "enemies/EnemyKnightAI.h"
#include "enemies/EnemyRemoteAI.h"
#include "enemies/PlayerGuradAI.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshCollider.h"
#include "platform/PhysicsWorld.h"
#include "platform/SkinnedMeshRenderer.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/CollisionLayers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace vh {

namespace {

constexpr std::string_view kHead = "HeadCollider_";
constexpr std::string_view kBody = "BodyCollider_";
constexpr const char* kCommanderMaterial = "Prefabs/PrefabArms/Materials/LionCenter";
constexpr int32_t kCommanderRecord = 22;

bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool isHitColliderName(const std::string& n) { return startsWith(n, kHead) || startsWith(n, kBody); }

bool hasHitColliders(const GameObject& model) {
    for (BoxCollider* c : model.getComponentsInChildren<BoxCollider>(true))
        if (isHitColliderName(c->gameObject().name())) return true;
    for (MeshCollider* c : model.getComponentsInChildren<MeshCollider>(true))
        if (isHitColliderName(c->gameObject().name())) return true;
    return false;
}

// Every other part of the game tells whose head or body was hit by these names.
void renameHitColliders(GameObject& instance, int32_t id) {
    auto rename = [id](GameObject& go) {
        if (startsWith(go.name(), kHead)) go.setName(std::string(kHead) + std::to_string(id));
        else if (startsWith(go.name(), kBody)) go.setName(std::string(kBody) + std::to_string(id));
    };
    for (BoxCollider* c : instance.getComponentsInChildren<BoxCollider>(true)) rename(c->gameObject());
    for (MeshCollider* c : instance.getComponentsInChildren<MeshCollider>(true)) rename(c->gameObject());
}

// Enemies' own colliders (the body box on the model's root and the hit colliders under it) sit on
// this layer, which never meets itself. That drops every contact between two enemies' models, and it
// is only safe because no behaviour acts on one:
//  - The receivers of such a contact are the enemies' collider objects and their bodies' objects, the
//    model roots. The hit-collider children carry nothing but their collider. The roots carry the
//    enemy, boss and dragon behaviours (EnemyKnightAI, EnemyRemoteAI, CommanderAI, AquariusAI,
//    BlackWitcherAI, EzamoAI, QueenAI, RedDragonAI) and components that handle no contact
//    (StepBack, AssaultAttack, HealthSphere, FallingMagicBall, PosionPoolAfterDestory, the boss
//    attack components, and the buffs and debuffs effects add: Stuning, ReduceSpeed, Poison, ...).
//  - Every one of those behaviours hands a contact to EnemyCommon::takeContactHit, which only reads
//    until it knows what hit it: a root collider ("Enemy_<area>_<id>") is no sword, shield or arrow,
//    and a hit collider ("HeadCollider_<id>", "BodyCollider_<id>") only counts when <id> is a record
//    of BattleCache::guardDic, which holds the guard's id alone. So an enemy whose id equals the
//    guard's keeps the default layer (none does today: production ids stay far below it).
//  - The guard is produced by the guard variant and keeps the default layer, as do the hero, his
//    dragon form and the illusions StepBack makes (copies of the bare template), every projectile,
//    hazard and effect (their own objects, made after production, even when parented to an enemy),
//    and every scene trigger. Particle systems meet every layer but for the ranged enemies' bolt,
//    which leaves this one out (see CommonParticleUtil::produceRemoteEnemyAttackParticle).
constexpr int32_t kEnemyLayer = layers::kEnemy;

void putOnEnemyLayer(GameObject& instance, int32_t id) {
    if (id == ProduceEnemiesUitl::kGuardId) return;
    instance.engine().physics().ignoreLayerCollision(kEnemyLayer, kEnemyLayer);
    for (Collider* c : instance.getComponentsInChildren<Collider>(true))
        c->layer = kEnemyLayer;
}

struct Offset {
    float dx = 0, dz = 0;
};

// What the five callers of the one production procedure differ in.
struct Variant {
    std::string home;           // the name the instance and pivot are named after
    std::string who;            // the object named in log lines
    Transform* pivotParent = nullptr;
    Vector3 origin{0, 0, 0};
    bool guard = false;
    float scale = 1;
    std::function<int32_t(int32_t)> firstCandidate;
    std::function<Offset(int32_t)> offset;
    std::function<void(HeroBaseVO&)> recordChanges;
    std::function<void(GameObject&, const HeroBaseVO&)> attach;
};

std::optional<ProduceEnemiesUitl::Produced> produceOne(const Variant& v, int32_t heroId, int32_t i) {
    std::optional<HeroBaseVO> found =
        v.guard ? EnemyTextModuleCache::getGuardTextById(heroId) : EnemyTextModuleCache::getEnemyTextById(heroId);
    if (!found) {
        Debug::logWarning((v.guard ? "no guard record " : "no enemy record ") + std::to_string(heroId) + " for " +
                          v.who + ": nothing spawned for it");
        return std::nullopt;
    }
    HeroBaseVO record = *found;
    const GameObject* model = v.guard ? EnemyTextModuleCache::getGuardModuleById(record.animator)
                                      : EnemyTextModuleCache::getEnemyModuleById(record.animator);
    if (!model) {
        Debug::logWarning("no model \"" + record.animator + "\" for record " + std::to_string(heroId) + " of " +
                          v.who + ": nothing spawned for it");
        return std::nullopt;
    }
    if (!hasHitColliders(*model) || !model->getComponentInChildren<Animator>(true)) {
        Debug::logWarning("model \"" + record.animator + "\" of record " + std::to_string(heroId) + " for " + v.who +
                          " lacks its hit colliders or animator: nothing spawned for it");
        return std::nullopt;
    }

    int32_t id = v.firstCandidate(i);
    if (!v.guard)
        while (BattleCache::existEnemies(id)) ++id;
    record.id = id;
    if (v.recordChanges) v.recordChanges(record);
    record.valueHP = record.limitHP;
    record.valueMP = 0;
    record.limitMP = 100;
    if (v.guard) BattleCache::guardDic.set(id, record);
    else BattleCache::setEnemies(record);

    GameObject* pivot = GameObject::create("Case4rotation_" + v.home + "_" + std::to_string(id));
    pivot->transform().setParent(v.pivotParent, true);
    pivot->transform().setPosition(v.origin);

    GameObject* instance = Object::instantiate(*model, &pivot->transform());
    instance->setName((v.guard ? "PlayerGuard_" : "Enemy_") + v.home + "_" + std::to_string(id));
    Offset off = v.offset(i);
    Vector3 p = pivot->transform().position();
    instance->transform().setPosition({p.x + off.dx, 0.2f, p.z + off.dz});
    if (v.scale != 1) instance->transform().setLocalScale({v.scale, v.scale, v.scale});

    if (v.attach) v.attach(*instance, record);
    renameHitColliders(*instance, id);
    if (!v.guard) putOnEnemyLayer(*instance, id);

    if (!v.guard) BattleCache::setAnimatorList(id, instance->getComponentInChildren<Animator>(true));
    return ProduceEnemiesUitl::Produced{id, heroId, pivot, instance};
}

std::vector<ProduceEnemiesUitl::Produced> produceAll(const Variant& v, const std::vector<int32_t>& ids) {
    std::vector<ProduceEnemiesUitl::Produced> out;
    for (size_t i = 0; i < ids.size(); ++i)
        if (auto made = produceOne(v, ids[i], static_cast<int32_t>(i))) out.push_back(*made);
    return out;
}

Offset ring(int32_t i) {
    Offset o;
    ProduceEnemiesUitl::ringOffset(i, o.dx, o.dz);
    return o;
}

Offset cross(int32_t i, float d) {
    switch (i % 4) {
    case 0: return {d, 0};
    case 1: return {-d, 0};
    case 2: return {0, d};
    default: return {0, -d};
    }
}

void attachOrdinary(GameObject& instance, const HeroBaseVO& record) {
    if (record.remoteType == 1) instance.addComponent<EnemyRemoteAI>()->enemyId = record.id;
    else instance.addComponent<EnemyKnightAI>()->enemyId = record.id;
}

const Transform* heroTransform() { return PlayerSelectController::player.get(); }

} // namespace

void ProduceEnemiesUitl::ringOffset(int32_t i, float& dx, float& dz) {
    dx = dz = 0;
    if (i <= 0) return;
    float d = 2.0f * static_cast<float>(i / 4 + 1);
    Offset o = cross(i, d);
    dx = o.dx;
    dz = o.dz;
}

std::vector<ProduceEnemiesUitl::Produced> ProduceEnemiesUitl::produceArea(const std::vector<int32_t>& produceHeroIdList,
                                                                          GameObject& area, int32_t areaId,
                                                                          ProduceList& produceList) {
    // The ids are the area number with the position (from 10) written after it: area 3 -> 310, 311 ...
    auto candidate = [areaId](int32_t i) -> int64_t {
        return std::stoll(std::to_string(areaId) + std::to_string(i + 10));
    };
    if (produceHeroIdList.empty()) return {};
    int32_t last = static_cast<int32_t>(produceHeroIdList.size()) - 1;
    if (areaId < 1 || candidate(last) >= kBossFirstId) {
        Debug::logWarning("area number " + std::to_string(areaId) + " of " + area.name() +
                          " is outside the ordinary enemy ids: nothing spawned");
        return {};
    }
    Variant v;
    v.home = area.name();
    v.who = area.name();
    v.pivotParent = &area.transform();
    v.origin = area.transform().position();
    v.firstCandidate = [candidate](int32_t i) { return static_cast<int32_t>(candidate(i)); };
    v.offset = ring;
    v.attach = attachOrdinary;
    std::vector<Produced> made = produceAll(v, produceHeroIdList);
    for (const Produced& p : made) produceList.set(p.id, Ref<GameObject>(p.pivot));
    return made;
}

std::vector<ProduceEnemiesUitl::Produced> ProduceEnemiesUitl::produceBoss(const std::vector<int32_t>& produceHeroIdList,
                                                                          GameObject& area, ProduceList& produceList) {
    Variant v;
    v.home = area.name();
    v.who = area.name();
    v.pivotParent = &area.transform();
    v.origin = area.transform().position();
    v.firstCandidate = [](int32_t i) { return kBossFirstId + i; };
    v.offset = ring;
    v.recordChanges = [](HeroBaseVO& r) {
        // Bosses keep up with a strong hero.
        if (BattleCache::level > 10) r.limitHP += (BattleCache::level / 5) * 50000;
    };
    std::vector<Produced> made = produceAll(v, produceHeroIdList);
    for (const Produced& p : made) produceList.set(p.id, Ref<GameObject>(p.pivot));
    return made;
}

void ProduceEnemiesUitl::produce(const std::vector<int32_t>& produceHeroIdList, Transform* parentTr, bool isRemote) {
    const Transform* hero = heroTransform();
    Transform* parent = parentTr ? parentTr->parent() : nullptr;
    if (!hero || !parent) {
        Debug::logWarning(std::string("summons of ") + (parentTr ? parentTr->gameObject().name() : "nothing") +
                          " need the hero and a parent: nothing spawned");
        return;
    }
    Variant v;
    v.home = parent->gameObject().name();
    v.who = parentTr->gameObject().name();
    v.pivotParent = parent;
    v.origin = hero->position();
    v.firstCandidate = [](int32_t i) { return kSummonFirstId + i; };
    v.offset = [](int32_t i) { return cross(i, 15); };
    // Summons give no experience, drops or book entries.
    v.attach = [isRemote](GameObject& instance, const HeroBaseVO& record) {
        if (isRemote) {
            auto* ai = instance.addComponent<EnemyRemoteAI>();
            ai->range = 120;
            ai->isExped = true;
            ai->enemyId = record.id;
        } else {
            instance.addComponent<PosionPoolAfterDestory>()->posion_active_time = 20;
            auto* ai = instance.addComponent<EnemyKnightAI>();
            ai->isExped = true;
            ai->enemyId = record.id;
        }
    };
    produceAll(v, produceHeroIdList);
}

std::vector<int32_t> ProduceEnemiesUitl::produceElite(const std::vector<int32_t>& produceHeroIdList,
                                                      Transform* parentTr) {
    const Transform* hero = heroTransform();
    if (!hero || !parentTr) {
        Debug::logWarning("elites need the hero and a parent: nothing spawned");
        return {};
    }
    Variant v;
    v.home = parentTr->gameObject().name();
    v.who = v.home;
    v.pivotParent = parentTr;
    v.origin = hero->position();
    v.scale = 1.5f;
    v.firstCandidate = [](int32_t i) { return kEliteFirstId + i; };
    v.offset = [](int32_t i) { return cross(i, 5); };
    v.recordChanges = [](HeroBaseVO& r) {
        const HeroBaseVO c = r;
        const float L = static_cast<float>(BattleCache::level);
        const float hpFactor = std::max(L / 1.5f, 1.0f);
        const float offenseFactor = std::max(L / 5.0f, 1.0f);
        HeroBaseVO e;
        e.id = c.id;
        e.limitHP = e.valueHP = static_cast<int32_t>(hpFactor * static_cast<float>(c.limitHP));
        e.phsicalOffense = static_cast<int32_t>(offenseFactor * static_cast<float>(c.phsicalOffense));
        e.magicalOffense = static_cast<int32_t>(offenseFactor * static_cast<float>(c.magicalOffense));
        e.speed = 0.8f * c.speed;
        e.phsicalAttackInterval = 0.6f * c.phsicalAttackInterval;
        e.range = c.range;
        e.remoteType = c.remoteType;
        e.name = c.name;
        e.level = c.level;
        e.animator = c.animator;
        e.heroId = c.heroId;
        e.isBoss = c.isBoss;
        e.magicalDeffense = c.magicalDeffense;
        e.phsicalDeffense = c.phsicalDeffense;
        r = e;
    };
    std::vector<int32_t> result;
    v.attach = [](GameObject& instance, const HeroBaseVO& record) {
        if (record.heroId == kCommanderRecord) {
            if (auto* skin = instance.getComponentInChildren<SkinnedMeshRenderer>(true))
                if (const Material* lion = EnemyTextModuleCache::getCommonMaterialByPath(kCommanderMaterial))
                    skin->material.setTexture("_MainTex", lion->mainTexture());
            auto* ai = instance.addComponent<CommanderAI>();
            ai->enemyId = record.id;
            ai->isExped = false;
            auto* step = instance.addComponent<StepBack>();
            step->active_rate = 0.7f;
            step->enemyId = record.id;
            instance.addComponent<AssaultAttack>()->enemyId = record.id;
        } else {
            auto* ai = instance.addComponent<EnemyKnightAI>();
            ai->enemyId = record.id;
            ai->isElite = true;
            instance.addComponent<HealthSphere>()->isDragon = false;
            auto* ball = instance.addComponent<FallingMagicBall>();
            ball->enemyId = record.id;
            ball->isDragon = false;
        }
    };
    for (const Produced& p : produceAll(v, produceHeroIdList)) result.push_back(p.id);
    return result;
}

void ProduceEnemiesUitl::produceGuard(Transform* parentTr, int32_t giftLv, int32_t playerMagicOffense) {
    if (!parentTr) return;
    Variant v;
    v.guard = true;
    v.home = parentTr->gameObject().name();
    v.who = v.home;
    v.pivotParent = parentTr->parent();
    v.origin = parentTr->position();
    v.firstCandidate = [](int32_t) { return kGuardId; };
    v.offset = [](int32_t) { return Offset{-3, -3}; };
    v.recordChanges = [parentTr, giftLv, playerMagicOffense](HeroBaseVO& r) {
        const HeroBaseVO g = r;
        const float blood = std::max(BuffCheck::bloodSwordCheck(parentTr, true), 1.0f);
        const int32_t a = static_cast<int32_t>(blood * static_cast<float>(giftLv * playerMagicOffense));
        HeroBaseVO n;
        n.id = kGuardId;
        n.limitHP = n.valueHP = g.limitHP + 3 * a;
        n.phsicalDeffense = g.phsicalDeffense + a / 18;
        n.magicalDeffense = g.magicalDeffense + a / 18;
        n.phsicalOffense = g.phsicalOffense + a / 4;
        n.magicalOffense = g.magicalOffense + a / 4;
        n.name = g.name;
        n.range = g.range;
        n.speed = g.speed;
        n.phsicalAttackInterval = g.phsicalAttackInterval;
        n.level = g.level;
        n.heroId = g.heroId;
        r = n;
    };
    v.attach = [](GameObject& instance, const HeroBaseVO&) {
        instance.addComponent<PlayerGuradAI>()->guardId = kGuardId;
    };
    std::optional<Produced> made = produceOne(v, kGuardId, 0);
    if (!made) return;

    // One guard at a time: the previous one goes at once, pivot and all.
    if (Ref<Animator>* previous = BattleCache::guardAnimator.find(kGuardId)) {
        if (Animator* old = previous->get()) {
            GameObject* oldObject = &old->gameObject();
            Transform* oldParent = oldObject->transform().parent();
            if (oldParent && startsWith(oldParent->gameObject().name(), "Case4rotation_"))
                Object::destroyImmediate(&oldParent->gameObject());
            else Object::destroyImmediate(oldObject);
        }
        BattleCache::guardAnimator.remove(kGuardId);
    }
    BattleCache::guardAnimator.set(kGuardId, made->instance->getComponentInChildren<Animator>(true));
    // The guard serves for a minute; its empty pivot goes with it.
    Object::destroy(made->pivot, kGuardLifetime);
}

} // namespace vh
