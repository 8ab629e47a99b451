#include "AutoplayBot.h"

#include "content/CameraFollow.h"
#include "content/Constant.h"
#include "content/DataSaveController.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "content/SceneTransportTrigger.h"
#include "enemies/RedDragonAI.h"
#include "items/ItemTransformUtil.h"
#include "items/StoreAction.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Handlers.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "player/PlayerActionController.h"
#include "state/BattleCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace vh::autoplay {

namespace {

constexpr float kEngageRadius = 22;   // enemies this near are fought before anything else
constexpr float kMeleeReach = 1.7f;   // the sword reaches about two units; stand a little inside
constexpr float kKeepNear = 7;      // the Stalker backs off from an enemy nearer than this
constexpr float kKeepFar = 11;      // and closes in on one farther; her swords fly about fifteen
constexpr float kDropRadius = 18;     // drops this near are picked up when no enemy is about
constexpr double kSaveEvery = 180;    // game seconds between saves out of a fight
constexpr int kMenuStepLimit = 400;   // decisions in one menu screen before the bot backs out
constexpr int kDismantleFrom = 36;    // package size from which worse items are dismantled
constexpr int32_t kKeepDiamonds = 3;  // kept for revives
constexpr int32_t kValleyDiamonds = 30;  // stocked for revives before the dragon lords

const char* heroButton(int hero) {
    switch (hero) {
    case 2: return "ZiMoButton";
    case 3: return "FloraButton";
    default: return "ArthurButton";
    }
}

bool hasMission(const char* tag) {
    const auto& m = BattleCache::mission;
    return std::find(m.begin(), m.end(), tag) != m.end();
}

bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

GameObject* active(const std::string& name) {
    GameObject* go = GameObject::find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

float flatDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

int chapterOf(const std::string& scene) {
    if (scene == "VictoryInTheEnd") return 6;
    if (startsWith(scene, "Scene_") && scene.size() == 7 && scene[6] >= '1' && scene[6] <= '5')
        return scene[6] - '0';
    return 0;
}

const char* chapterName(int chapter) {
    switch (chapter) {
    case 1: return "Night Town";
    case 2: return "Misty Woods";
    case 3: return "Sun Desert";
    case 4: return "Dragon Valley";
    case 5: return "Void";
    case 6: return "the ending";
    default: return "the menus";
    }
}

// The mission a boss area's fight completes, or null.
const char* bossMission(int scene, const std::string& area) {
    if (!startsWith(area, "AreaTriggerBoss_") || area.size() != 17) return nullptr;
    const char n = area.back();
    switch (scene) {
    case 1: return n == '1' ? "1" : n == '2' ? "2" : n == '3' ? "3" : nullptr;
    case 2: return n == '1' ? "1-1" : nullptr;
    case 3: return n == '1' ? "2-1" : nullptr;
    case 4: return n == '1' ? "3-1" : nullptr;
    case 5: return n == '1' ? "4" : nullptr;
    default: return nullptr;
    }
}

// Skills are raised lowest level first; among equals, the one listed first. Sprint's first gift adds
// maximum health, which keeps a lone hero standing longest.
constexpr int kSkillOrder[] = {2, 3, 1, 4};

} // namespace

AutoplayBot::AutoplayBot(Engine& engine, int hero, int untilChapter)
    : engine_(engine), hero_(hero), untilChapter_(untilChapter) {
    summary_.hero = hero;
    summary_.goal = untilChapter == 0 ? "ending" : "chapter:" + std::to_string(untilChapter);
}

void AutoplayBot::fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
}

void AutoplayBot::tap(const std::string& name) { engine_.input().queueTap(name); }

bool AutoplayBot::tapIfActive(const std::string& name) {
    if (!active(name)) return false;
    tap(name);
    return true;
}

// Buttons whose behaviour is not in this build yet are left alone, so the bot never presses a
// button that can only log an error.
bool AutoplayBot::tapHandler(const std::string& button, const char* handler) {
    if (!Handlers::has(handler)) return false;
    return tapIfActive(button);
}

void AutoplayBot::release() {
    if (stick_.x != 0 || stick_.y != 0) engine_.input().queueStick(0, 0, 0);
    stick_ = {0, 0};
}

void AutoplayBot::walkTo(Vector3 hero, Vector3 target, float arrive) {
    Steer s = steerToward(hero, target, arrive);
    if (s.arrived) {
        release();
        return;
    }
    // Only a change of direction is queued: a held stick keeps its vector.
    if (std::fabs(s.stick.x - stick_.x) > 0.02f || std::fabs(s.stick.y - stick_.y) > 0.02f) {
        engine_.input().queueStick(0, s.stick.x, s.stick.y);
        stick_ = s.stick;
    }
}

std::string AutoplayBot::whereNow() const {
    std::string scene = SceneManager::activeSceneName();
    std::string out = fmt::format("in {} ({}), level {}", chapterName(chapterKey_), scene, BattleCache::level);
    if (!doing_.empty()) out += ", " + doing_;
    if (!obstacle_.empty()) out += ": " + obstacle_;
    return out;
}

std::string AutoplayBot::progressLine(double now) const {
    int minutes = static_cast<int>(now / 60);
    return fmt::format("chapter {} | level {} | {:d}:{:02d} game time | kills {} | deaths {}", chapterKey_,
                       BattleCache::level, minutes / 60, minutes % 60, summary_.kills, summary_.deaths);
}

// ---------------------------------------------------------------------------------------------------
// Statistics

void AutoplayBot::track(double dt) {
    const std::string scene = SceneManager::activeSceneName();
    int chapter = chapterOf(scene);
    if (!gameStarted_) return;
    // Menus count toward the chapter they were opened from.
    if (chapter == 0) chapter = chapterKey_;
    if (chapter == 0) return;
    ChapterStats& c = summary_.chapters[chapter];
    if (chapter != chapterKey_) {
        if (c.visits == 0) c.levelOnArrival = BattleCache::level;
        c.visits += 1;
        chapterKey_ = chapter;
    }
    c.seconds += dt;
    c.stones = BattleCache::stone;
    c.diamonds = BattleCache::diamond;

    // Kills: an enemy seen alive and then at no health.
    std::map<int32_t, int32_t> seen;
    BattleCache::enemiesDic.forEach([&](int32_t id, const HeroBaseVO& e) {
        auto it = enemyHp_.find(id);
        if (it != enemyHp_.end() && it->second > 0 && e.valueHP <= 0) {
            c.kills += 1;
            summary_.kills += 1;
        }
        seen[id] = e.valueHP;
    });
    enemyHp_ = std::move(seen);

    const bool dead = BattleCache::player.limitHP > 0 && BattleCache::player.valueHP <= 0 && chapter <= 5;
    if (dead && !wasDead_) {
        c.deaths += 1;
        summary_.deaths += 1;
        deathsAtObjective_ += 1;
    }
    wasDead_ = dead;

    // Items: every uid that turns up in the package or the equipment for the first time.
    auto note = [&](int32_t uid, const LoadItemVO&) {
        if (knownUids_.insert(uid).second && uidsPrimed_) c.items += 1;
    };
    BattleCache::package_list.forEach(note);
    BattleCache::current_item.forEach(note);
    uidsPrimed_ = true;
    summary_.level = BattleCache::level;
}

// ---------------------------------------------------------------------------------------------------
// The turn

void AutoplayBot::decide(double now, double dt) {
    now_ = now;
    const int here = chapterOf(SceneManager::activeSceneName());
    if (!gameStarted_ && here >= 1 && here <= 5) {
        gameStarted_ = true;
        summary_.slot = DataSaveController::loadFile;
    }
    track(dt);
    if (finished() || now < waitUntil_) return;
    const std::string scene = SceneManager::activeSceneName();
    if (scene != menuScene_) {
        menuScene_ = scene;
        menuSteps_ = 0;
        blockedSkills_.clear();
        pendingUid_ = -1;
        pageTries_ = 0;
        storeRefused_.clear();
    }
    if (scene == "Welcome" || scene == "HeroSelect" || scene == "SaveDataSelect")
        frontEnd(scene);
    else if (chapterOf(scene) >= 1 && chapterOf(scene) <= 5)
        battle(scene);
    else if (scene == "VictoryInTheEnd")
        victory();
    else if (scene == "BattlePreparetion")
        package();
    else if (scene == "SkillPreparetion")
        skills();
    else if (scene == "Store")
        store();
    else
        fail("the game is in a scene the bot does not know: \"" + scene + "\"");
    if (trace_ && doing_ != traced_) {
        traced_ = doing_;
        *trace_ << fmt::format("[{:8.1f}] {} | {}\n", now, scene, doing_);
    }
}

void AutoplayBot::frontEnd(const std::string& scene) {
    if (scene == "Welcome") {
        if (active("ConfirmPanel")) {
            tapIfActive("Cancel");
            return;
        }
        if (gameStarted_) {
            // Back on the title with a game going: it is resumed from its slot.
            doing_ = "resuming the slot from the title";
            if (quit_ == QuitStage::Leaving) quit_ = QuitStage::Resuming;
            tapIfActive("ResumeGame");
        } else {
            doing_ = "starting a new game";
            tapIfActive("NewGame");
        }
        waitUntil_ = now_ + 0.3;
        return;
    }
    if (scene == "HeroSelect") {
        doing_ = "choosing the hero";
        if (!active("DetailBroad")) {
            tapIfActive(heroButton(hero_));
            // The hero walks to the front of the stage first.
            waitUntil_ = now_ + 1.3;
        } else if (tapIfActive("Confirm")) {
            waitUntil_ = now_ + 0.3;
        }
        return;
    }
    // The slot screen.
    if (!gameStarted_) {
        fail("all three save slots are taken in this data folder; the bot does not overwrite a save "
             "(give it an empty --data-dir)");
        return;
    }
    doing_ = "choosing the slot " + summary_.slot;
    // The slot lines stand in slot order; the bot reads ours the way a player would (the hero's
    // profession shown on it and its button) and presses that line's button.
    int ours = -1;
    for (int i = 0; i < 3; ++i)
        if (DataSaveController::loadFileName[static_cast<size_t>(i)] == summary_.slot) ours = i;
    const std::string lot = "Lot" + std::to_string(ours + 1);
    GameObject* line = ours >= 0 ? active(lot) : nullptr;
    Transform* choose = line ? line->transform().find("Choose") : nullptr;
    Transform* pro = line ? line->transform().find("Pro") : nullptr;
    const Text* proText = pro ? pro->gameObject().getComponent<Text>() : nullptr;
    const std::string& wanted = hero_ == 2 ? Constant::PRO_ZIMO : hero_ == 3 ? Constant::PRO_FLORA : Constant::PRO_ARTHUR;
    if (!choose || !choose->gameObject().activeInHierarchy() || !proText || proText->text != wanted) {
        fail("cannot resume " + summary_.slot + ": its line on the slot screen does not show a " + wanted +
             " to load");
        return;
    }
    tap(lot + "/Choose");
    waitUntil_ = now_ + 0.3;
}

void AutoplayBot::victory() {
    doing_ = "watching the ending";
    endingSeen_ = true;
    if (victorySince_ < 0) victorySince_ = now_;
    if (now_ - victorySince_ < 3) return;
    tapIfActive("Exit");
    waitUntil_ = now_ + 0.5;
}

// ---------------------------------------------------------------------------------------------------
// Battle scenes

void AutoplayBot::battle(const std::string& scene) {
    victorySince_ = -1;
    if (quit_ == QuitStage::Resuming) {
        quit_ = QuitStage::Done;
        summary_.resumed = true;
        if (DataSaveController::loadFile != summary_.slot)
            fail("resumed " + DataSaveController::loadFile + " instead of " + summary_.slot);
    }
    const int chapter = chapterOf(scene);
    Transform* heroT = PlayerSelectController::player.get();
    auto* pac = static_cast<PlayerActionController*>(engine_.firstComponentOfType("PlayerActionController"));
    if (!heroT || !pac) return;

    if (endingSeen_ && untilChapter_ == 0) {
        reached_ = true;
        release();
        return;
    }
    if (untilChapter_ != 0 && chapter == untilChapter_) {
        reached_ = true;
        release();
        return;
    }

    // Dead: the revive panel, once it shows.
    if (BattleCache::player.valueHP <= 0) {
        release();
        // The foes' health goes with it into the trace: is the fight worn down or starting over?
        doing_ = "dead";
        BattleCache::enemiesDic.forEach([&](int32_t, const HeroBaseVO& e) {
            if (e.valueHP > 0) doing_ += fmt::format(" | {} {}/{}", e.name, e.valueHP, e.limitHP);
        });
        GameObject* panel = pac->buyBack.get();
        if (!panel || !panel->activeInHierarchy()) return;
        doing_ = "reviving";
        if (BattleCache::diamond >= 1 && tapHandler("BuyBackButton", "BuyBackAction.buyback")) {
        } else if (tapHandler("AdBackButton", "BuyBackAction.adBack")) {
        } else {
            tapHandler("RetryButton", "BuyBackAction.tryAg");
        }
        waitUntil_ = now_ + 1.0;
        return;
    }
    // The opening sequence walks the hero itself, with the battle screen (and its sticks) hidden.
    if (CameraFollow::plotNum != -1 || !pac->gameObject().activeInHierarchy()) {
        release();
        doing_ = "watching the opening";
        return;
    }
    // Panels a tap may have left open.
    if (active("ExitConfirmPanel")) {
        if (quit_ == QuitStage::Leaving)
            tapIfActive("ExitLeaveButton");
        else
            tapIfActive("ExitCancelButton");
        return;
    }
    if (active("MissionPanel")) {
        tapIfActive("MissionCloseButton");
        return;
    }

    const Vector3 hero = heroT->position();
    if (fight(*pac, hero)) return;
    if (pickUp(hero)) return;
    if (housekeeping(*pac)) return;
    objective(hero);
}

namespace {
const RedDragonAI* dragonOf(const Animator& enemy) {
    for (const Transform* t = &enemy.transform(); t; t = t->parent())
        if (const RedDragonAI* dragon = t->gameObject().getComponent<RedDragonAI>()) return dragon;
    return nullptr;
}
} // namespace

bool AutoplayBot::fight(PlayerActionController& pac, Vector3 hero) {
    int32_t targetId = -1;
    bool targetIsDragon = false;
    Vector3 target{};
    float best = std::numeric_limits<float>::max();
    const std::vector<Bounds> won = wonBossAreas();
    BattleCache::enemiesAnimator.forEach([&](int32_t id, const Ref<Animator>& ani) {
        const HeroBaseVO* e = BattleCache::enemiesDic.find(id);
        Animator* a = ani.get();
        if (!e || e->valueHP <= 0 || !a) return;
        // Her swords do not reach a dragon in the air: she waits for it on the ground.
        if (hero_ == 3 && inTheAir(*a)) return;
        const Vector3 p = a->transform().position();
        // A boss that stands again in an area already won is left alone: there is nothing to win.
        if (inAreas(won, p, 2)) return;
        float d = flatDistance(hero, p);
        // The Stalker wears down one dragon lord at a time: a lord already beaten once (each is beaten
        // for good) is passed over, and of the others the most worn one is the target, so that a fight
        // cut short by the revive countdown still leaves one more lord beaten.
        if (hero_ == 3) {
            if (const RedDragonAI* dragon = dragonOf(*a)) {
                if (hasMission(("3-1-" + std::to_string(dragon->produceHeroId)).c_str())) return;
                if (d < kEngageRadius) d = static_cast<float>(e->valueHP) / static_cast<float>(std::max(e->limitHP, 1)) - 1;
            }
        }
        if (d < best) {
            best = d;
            target = p;
            targetId = id;
            targetIsDragon = isDragon(*a);
        }
    });
    if (targetId < 0 || (best > kEngageRadius && !BattleCache::isInFight)) return false;
    const HeroBaseVO& me = BattleCache::player;
    const HeroBaseVO* enemy = BattleCache::enemiesDic.find(targetId);
    doing_ = "fighting " + (enemy ? enemy->name : std::string("an enemy"));

    // Against a dragon on the ground she keeps her distance; elsewhere the plain approach serves.
    if (hero_ == 3 && targetIsDragon) return shoot(pac, hero, target);

    // Heal first, whatever the distance.
    if (me.valueHP * 2 < me.limitHP && pac.recoveryColddown == -1)
        tapHandler("RecoveryButton", "PlayerActionController.recoveryClick");

    if (best > kMeleeReach) {
        walkTo(hero, target, kMeleeReach * 0.8f);
        if (best > 7 && pac.crushColddown == -1) tapHandler("SprintButton", "PlayerActionController.crushClick");
        // The Wizard's bolts fly: he can open fire from a distance.
        if (hero_ == 2 && best < 8) tapHandler("AttackButton", "PlayerActionController.attackClick");
        return true;
    }
    // In reach: a light push toward the enemy keeps the hero facing it.
    const float dx = target.x - hero.x, dz = target.z - hero.z, len = std::sqrt(dx * dx + dz * dz);
    if (len > 1e-3f) {
        Vector2 nudge{dx / len * 0.05f, dz / len * 0.05f};
        engine_.input().queueStick(0, nudge.x, nudge.y);
        stick_ = nudge;
    }
    if (pac.sheildColddown == -1 && me.valueMP >= PlayerActionController::kSheildCost)
        tapHandler("SheildButton", "PlayerActionController.sheildClick");
    else if (pac.bloodColddown == -1 && me.valueMP >= PlayerActionController::kBloodCost)
        tapHandler("CurseButton", "PlayerActionController.costClick");
    else
        tapHandler("AttackButton", "PlayerActionController.attackClick");
    return true;
}


bool AutoplayBot::inTheAir(const Animator& enemy) {
    const RedDragonAI* dragon = dragonOf(enemy);
    return dragon && dragon->flyTime > 0;
}

bool AutoplayBot::isDragon(const Animator& enemy) { return dragonOf(enemy) != nullptr; }

int AutoplayBot::swordCharges(const PlayerActionController& pac) {
    const GameObject* sword = pac.sword.get();
    if (!sword) return 0;
    int n = 0;
    for (const Transform* c : sword->transform().children())
        if (startsWith(c->gameObject().name(), "Stalker_Sword_") && c->gameObject().activeSelf()) n += 1;
    return n;
}

// The Stalker fights from a distance: her thrown swords fly about fifteen units, while the enemies
// must close to a few units to strike. She keeps to a band of distances, faces her target before she
// throws (a sword leaves the way she looks), backs off in a circle when it comes too near, and draws
// a healing boss away from its sphere, so the boss follows her out of it.
bool AutoplayBot::shoot(PlayerActionController& pac, Vector3 hero, Vector3 target) {
    const HeroBaseVO& me = BattleCache::player;
    const float d = flatDistance(hero, target);
    const float dx = target.x - hero.x, dz = target.z - hero.z;
    // A dragon lands right on the hero: with no way to tell where it stands, she takes its back to
    // be ahead of her.
    const Vector3 ahead = PlayerSelectController::player ? PlayerSelectController::player->forward() : Vector3{0, 0, 1};
    const Vector2 toward = d > 0.05f ? Vector2{dx / d, dz / d} : Vector2{ahead.x, ahead.z};

    // Rejuvenation heals and, with no gift or gift 1, throws every sword at once: it is worth most
    // when hurt and in range.
    if (pac.recoveryColddown == -1 && me.valueHP * 5 < me.limitHP * 3)
        tapHandler("RecoveryButton", "PlayerActionController.recoveryClick");

    const float keepNear = kKeepNear, keepFar = kKeepFar;
    if (d > keepFar) {
        backingOff_ = false;
        walkTo(hero, target, keepFar - 1);
        if (d > 20 && pac.crushColddown == -1) tapHandler("SprintButton", "PlayerActionController.crushClick");
        return true;
    }
    // Backing off goes on until there is room for a few throws.
    if (d < keepNear) backingOff_ = true;
    if (d >= keepNear + 4) backingOff_ = false;
    if (backingOff_) {
        // Away from the target and a little round it, turning the other way near a sphere's middle.
        Vector2 away{-toward.x, -toward.y};
        Vector2 round{-toward.y * kiteTurn_, toward.x * kiteTurn_};
        Vector2 dir{away.x * 0.7f + round.x * 0.7f, away.y * 0.7f + round.y * 0.7f};
        if (GameObject* sphere = healingSphere()) {
            const Vector3 c = sphere->transform().position();
            const float sx = hero.x - c.x, sz = hero.z - c.z, sl = std::sqrt(sx * sx + sz * sz);
            if (sl > 1e-3f) dir = {dir.x + sx / sl, dir.y + sz / sl};
        }
        // Leaving the area sends its enemies away: near its edge she turns back toward its middle.
        if (const GameObject* area = areaAround(hero)) {
            const Bounds b = area->getComponent<BoxCollider>()->bounds();
            const float px = hero.x + dir.x * 3, pz = hero.z + dir.y * 3;
            if (std::fabs(px - b.center.x) > b.extents.x - 3 || std::fabs(pz - b.center.z) > b.extents.z - 3) {
                const float cx = b.center.x - hero.x, cz = b.center.z - hero.z;
                const float cl = std::max(std::sqrt(cx * cx + cz * cz), 1e-3f);
                dir = {dir.x + cx / cl * 1.5f, dir.y + cz / cl * 1.5f};
            }
        }
        const float dl = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        if (dl > 1e-3f) dir = {dir.x / dl, dir.y / dl};
        // A hero that does not get away (a wall) turns the other way round.
        if (now_ - kiteCheckAt_ > 2) {
            if (kiteCheckAt_ > 0 && flatDistance(hero, kiteFrom_) < 2) kiteTurn_ = -kiteTurn_;
            kiteCheckAt_ = now_;
            kiteFrom_ = hero;
        }
        engine_.input().queueStick(0, dir.x, dir.y);
        stick_ = dir;
        if (d < 3 && pac.crushColddown == -1) tapHandler("SprintButton", "PlayerActionController.crushClick");
        return true;
    }
    // In the band: turn to the target, and throw once she looks at it.
    const Vector3 f = PlayerSelectController::player ? PlayerSelectController::player->forward() : Vector3{};
    const float facing = f.x * toward.x + f.z * toward.y;
    Vector2 nudge{toward.x * 0.05f, toward.y * 0.05f};
    engine_.input().queueStick(0, nudge.x, nudge.y);
    stick_ = nudge;
    if (facing < 0.97f) return true;
    if (swordCharges(pac) == 0) return true;
    if (pac.bloodColddown == -1 && me.valueMP >= PlayerActionController::kBloodCost)
        tapHandler("CurseButton", "PlayerActionController.costClick");
    else if (pac.sheildColddown == -1 && me.valueMP >= PlayerActionController::kSheildCost)
        tapHandler("SheildButton", "PlayerActionController.sheildClick");
    else
        tapHandler("AttackButton", "PlayerActionController.attackClick");
    return true;
}

GameObject* AutoplayBot::areaAround(Vector3 hero) const {
    for (GameObject* go : engine_.liveObjects()) {
        if (!go->activeInHierarchy() || !startsWith(go->name(), "AreaTrigger")) continue;
        const BoxCollider* box = go->getComponent<BoxCollider>();
        if (!box || !box->enabled()) continue;
        const Bounds b = box->bounds();
        if (std::fabs(hero.x - b.center.x) <= b.extents.x && std::fabs(hero.z - b.center.z) <= b.extents.z) return go;
    }
    return nullptr;
}

std::vector<Bounds> AutoplayBot::wonBossAreas() const {
    std::vector<Bounds> out;
    for (GameObject* go : engine_.liveObjects()) {
        if (!startsWith(go->name(), "AreaTriggerBoss_")) continue;
        const char* mission = bossMission(BattleCache::scenceId, go->name());
        const BoxCollider* box = go->getComponent<BoxCollider>();
        if (mission && box && hasMission(mission)) out.push_back(box->bounds());
    }
    return out;
}

bool AutoplayBot::inAreas(const std::vector<Bounds>& areas, Vector3 p, float margin) {
    for (const Bounds& b : areas)
        if (std::fabs(p.x - b.center.x) <= b.extents.x + margin && std::fabs(p.z - b.center.z) <= b.extents.z + margin)
            return true;
    return false;
}

Vector3 AutoplayBot::aroundWonAreas(Vector3 hero, Vector3 target) const {
    constexpr float kClear = 3;  // how far outside the area's edge the hero passes
    for (const Bounds& b : wonBossAreas()) {
        const float ex = b.extents.x + kClear, ez = b.extents.z + kClear;
        auto inside = [&](float x, float z) {
            return std::fabs(x - b.center.x) < ex - 0.5f && std::fabs(z - b.center.z) < ez - 0.5f;
        };
        // Does the straight way cross the area?
        bool crosses = false;
        for (int i = 0; i <= 64 && !crosses; ++i) {
            const float t = static_cast<float>(i) / 64;
            crosses = inside(hero.x + (target.x - hero.x) * t, hero.z + (target.z - hero.z) * t);
        }
        if (!crosses) continue;
        // Pass along the side nearer the hero (the target's side when she stands in the middle), from
        // the near corner to the far one.
        float side = hero.x - b.center.x;
        if (std::fabs(side) < 0.5f) side = target.x - b.center.x;
        const float sx = b.center.x + (side < 0 ? -ex : ex);
        const float farZ = b.center.z + (target.z > b.center.z ? ez : -ez);
        const float nearZ = b.center.z + (target.z > b.center.z ? -ez : ez);
        if (std::fabs(hero.x - sx) > 0.8f)
            return {sx, hero.y, std::clamp(hero.z, std::min(nearZ, farZ), std::max(nearZ, farZ))};
        return {sx, hero.y, farZ};
    }
    return target;
}

GameObject* AutoplayBot::healingSphere() const {
    for (GameObject* go : engine_.liveObjects())
        if (go->activeInHierarchy() && startsWith(go->name(), "Health_Sphere")) return go;
    return nullptr;
}

bool AutoplayBot::pickUp(Vector3 hero) {
    // Drops are named "Drop_Item_..."; the nearest one within reach is walked over.
    GameObject* nearest = nullptr;
    float best = kDropRadius;
    for (GameObject* go : engine_.liveObjects()) {
        if (!go->activeInHierarchy() || !startsWith(go->name(), "Drop_Item_")) continue;
        if (BattleCache::package_list.size() >= static_cast<size_t>(Constant::PACK_FULL_NUM)) continue;
        if (std::find(ignoredDrops_.begin(), ignoredDrops_.end(), Ref<GameObject>(go)) != ignoredDrops_.end())
            continue;
        const float d = flatDistance(hero, go->transform().position());
        if (d < best) {
            best = d;
            nearest = go;
        }
    }
    if (!nearest) return false;
    // A drop that stays under the hero (a filter, a full package) is left where it lies.
    Ref<GameObject> ref(nearest);
    if (dropTarget_ != ref) dropTarget_ = ref, dropSince_ = now_;
    if (now_ - dropSince_ > 8) {
        // Gone drops are forgotten so the list stays short.
        std::erase_if(ignoredDrops_, [](const Ref<GameObject>& r) { return !r; });
        ignoredDrops_.push_back(ref);
        return false;
    }
    doing_ = "picking up " + nearest->name().substr(10);
    walkTo(hero, nearest->transform().position(), 0.3f);
    return true;
}

// Out of a fight: learn gifts, wear better items, shop, save, and once quit to the title.
bool AutoplayBot::housekeeping(PlayerActionController& pac) {
    (void)pac;
    if (BattleCache::isInFight) return false;
    if (BattleCache::availableSkillPoints > 0 && blockedSkills_.size() < 4 &&
        Handlers::has("SkillAction.backClick") && tapHandler("SkillButton", "PlayerActionController.giftClick")) {
        release();
        doing_ = "opening the skill tree";
        waitUntil_ = now_ + 0.3;
        return true;
    }
    // Before the dragon lords the Stalker stocks diamonds from the get-diamond advertisement: a diamond
    // revive is at once, where an advertised one runs the scene's revive countdown down by the length
    // of the advertisement, and a run-out countdown restarts the scene and the whole dragon pack.
    if (hero_ == 3 && BattleCache::scenceId == 4 && !hasMission("3-1") && BattleCache::diamond < kValleyDiamonds &&
        tapHandler("GetDiamondButton", "RewardedAdsButton.ShowRewardedVideo")) {
        release();
        doing_ = "watching an advertisement for diamonds";
        waitUntil_ = now_ + 2.5;
        return true;
    }
    const bool crowded = BattleCache::package_list.size() >= static_cast<size_t>(kDismantleFrom);
    if ((betterPackageItem() >= 0 || (crowded && surplusPackageItem() >= 0)) &&
        tapHandler("PackageButton", "PlayerActionController.packClick")) {
        release();
        doing_ = "opening the package";
        waitUntil_ = now_ + 0.3;
        return true;
    }
    // The store: once in every chapter visit, and again whenever stones pile up.
    const bool richer = BattleCache::stone >= StoreAction::kStonePrice * 2 && now_ - lastStoreLook_ > 300;
    if ((storeVisitChapter_ != chapterKey_ || richer) &&
        tapHandler("StoreButton", "PlayerActionController.storeClick")) {
        storeVisitChapter_ = chapterKey_;
        lastStoreLook_ = now_;
        release();
        doing_ = "opening the store";
        waitUntil_ = now_ + 0.3;
        return true;
    }
    const bool missionsMoved = BattleCache::mission.size() != missionsAtSave_;
    if ((lastSaveAt_ < 0 || now_ - lastSaveAt_ > kSaveEvery || missionsMoved) &&
        tapHandler("SaveButton", "PlayerActionController.saveClick")) {
        lastSaveAt_ = now_;
        missionsAtSave_ = BattleCache::mission.size();
        doing_ = "saving";
        return true;
    }
    // Once per run, after the first save: leave to the title and come back through the slot screen.
    if (quit_ == QuitStage::NotYet && lastSaveAt_ >= 0 && now_ - lastSaveAt_ > 1 &&
        tapHandler("ExitButton", "PlayerActionController.exitClick")) {
        release();
        quit_ = QuitStage::Leaving;
        doing_ = "quitting to the title";
        waitUntil_ = now_ + 0.3;
        return true;
    }
    return false;
}

// The story's next step in this chapter.
void AutoplayBot::objective(Vector3 hero) {
    std::string goal, what;
    switch (BattleCache::scenceId) {
    case 1:
        if (!hasMission("1")) goal = "AreaTriggerBoss_1", what = "defeat Taurus";
        else if (!hasMission("2")) goal = "AreaTriggerBoss_2", what = "defeat Ursa";
        else if (!hasMission("3")) goal = "AreaTriggerBoss_3", what = "defeat Aquarius";
        else if (!hasMission("1-1")) goal = "SceneTransport_2", what = "go to the Misty Woods";
        else if (!hasMission("2-1")) goal = "SceneTransport_3", what = "go to the Sun Desert";
        else if (!hasMission("3-1")) goal = "SceneTransport_4", what = "go to the Dragon Valley";
        else goal = "SceneTransport_5", what = "go to the Void";
        break;
    case 2:
        if (!hasMission("1-1")) goal = "AreaTriggerBoss_1", what = "defeat the lord of the Misty Woods";
        else goal = "SceneTransport_1", what = "go back to town";
        break;
    case 3:
        if (!hasMission("2-1")) goal = "AreaTriggerBoss_1", what = "defeat the lord of the Sun Desert";
        else goal = "SceneTransport_1", what = "go back to town";
        break;
    case 4:
        if (!hasMission("3-1")) goal = "AreaTriggerBoss_1", what = "defeat the dragons of the Dragon Valley";
        else goal = "SceneTransport_1", what = "go back to town";
        break;
    default:
        if (!hasMission("4")) goal = "AreaTriggerBoss_1", what = "defeat the queen of the Void";
        else goal = "SceneTransport_6", what = "go to the final chapter";
        break;
    }
    if (goal != objectiveName_) {
        objectiveName_ = goal;
        objectiveSince_ = now_;
        obstacle_.clear();
        deathsAtObjective_ = 0;
        quietSince_ = -1;
        reentries_ = 0;
        farmUntil_ = -1;
        portalSince_ = -1;
    }

    // A hero beaten twice at a boss gathers experience in the chapter's ordinary areas first.
    // Not the Stalker before the dragon lords: their health grows with her level, and her thrown swords
    // wear them down across her revivals.
    const bool farmingHelps = !(hero_ == 3 && BattleCache::scenceId == 4);
    if (farmingHelps && startsWith(goal, "AreaTriggerBoss_") && deathsAtObjective_ >= 2 && farmUntil_ < 0) {
        farmUntil_ = now_ + 120.0 * std::min(deathsAtObjective_, 5);
        deathsAtObjective_ = 0;
        float best = std::numeric_limits<float>::max();
        farmArea_.clear();
        for (int n = 1; n <= 30; ++n) {
            GameObject* area = GameObject::find("AreaTrigger_" + std::to_string(n));
            if (!area) continue;
            float d = flatDistance(hero, area->transform().position());
            if (d < best) best = d, farmArea_ = area->name();
        }
    }
    if (farmUntil_ >= 0 && now_ < farmUntil_ && !farmArea_.empty()) {
        if (GameObject* area = GameObject::find(farmArea_)) {
            doing_ = "gathering experience in " + farmArea_ + " before trying to " + what + " again";
            Vector3 c = area->transform().position();
            if (now_ - circleStepAt_ > 2.5) circleStep_ += 1, circleStepAt_ = now_;
            walkTo(hero, circlePoint(c, 4, circleStep_), 0.5f);
            return;
        }
    }
    if (farmUntil_ >= 0 && now_ >= farmUntil_) farmUntil_ = -1;

    GameObject* target = GameObject::find(goal);
    doing_ = what + " (" + goal + ")";
    if (!target) {
        obstacle_ = goal + " is not in the scene";
        release();
        return;
    }
    const Vector3 at = target->transform().position();
    if (startsWith(goal, "SceneTransport_")) {
        const Vector3 via = aroundWonAreas(hero, at);
        if (flatDistance(via, at) > 0.01f) {
            walkTo(hero, via, 0.5f);
            portalSince_ = -1;
            return;
        }
        walkTo(hero, at, 0.4f);
        if (flatDistance(hero, at) > 0.6f) {
            portalSince_ = -1;
            return;
        }
        if (portalSince_ < 0) portalSince_ = now_;
        auto* portal = target->getComponent<SceneTransportTrigger>();
        if (portal && !portal->notice.empty()) obstacle_ = "the portal says \"" + portal->notice + "\"";
        if (now_ - portalSince_ > 20 && obstacle_.empty()) obstacle_ = "the portal does not take the hero";
        return;
    }
    // A boss area: walk in and circle its middle until its fighters come out.
    const float d = flatDistance(hero, at);
    if (d > 5) {
        walkTo(hero, at, 4);
        return;
    }
    if (now_ - circleStepAt_ > 2.5) circleStep_ += 1, circleStepAt_ = now_;
    walkTo(hero, circlePoint(at, 3, circleStep_), 0.5f);
    // An area that has gone quiet with its boss not beaten is left and entered again, as a player
    // would: the chapter scene is rebuilt when a menu closes, and the area with it.
    bool anyAlive = false;
    BattleCache::enemiesDic.forEach([&](int32_t, const HeroBaseVO& e) { anyAlive = anyAlive || e.valueHP > 0; });
    if (anyAlive || BattleCache::isInFight) {
        quietSince_ = -1;
    } else if (quietSince_ < 0) {
        quietSince_ = now_;
    } else if (now_ - quietSince_ > 45 && tapHandler("StoreButton", "PlayerActionController.storeClick")) {
        quietSince_ = -1;
        reentries_ += 1;
        release();
        doing_ = "leaving the quiet " + goal + " to enter it again";
        waitUntil_ = now_ + 0.3;
        return;
    }
    const double waited = now_ - objectiveSince_;
    if (waited > 60 && !anyAlive)
        obstacle_ = fmt::format("no enemy has come out of {} in {:.0f} game seconds ({} times entered again)",
                                goal, waited, reentries_);
}

// ---------------------------------------------------------------------------------------------------
// Items

int AutoplayBot::slotOf(const LoadItemVO& item) {
    if (item.position >= 0 && item.position <= 4) return item.position;
    return -1;
}

double AutoplayBot::score(int32_t itemId, int32_t itemlv) {
    std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(itemId);
    if (!record) return 0;
    // Grade first, then the sum of what the item gives at its upgrade level.
    double sum = 0;
    for (const std::string& g : record->gain) {
        size_t colon = g.find(':');
        if (colon == std::string::npos) continue;
        sum += ItemTransformUtil::getItemPropertitesByLv(g.substr(colon + 1), itemlv);
    }
    return record->level * 100000.0 + sum;
}

double AutoplayBot::equippedScore(int slot) const {
    double best = -1;
    BattleCache::current_item.forEach([&](int32_t, const LoadItemVO& it) {
        if (it.position == slot) best = std::max(best, score(it.itemId, it.itemlv));
    });
    return best;
}

int32_t AutoplayBot::betterPackageItem() const {
    int32_t uid = -1;
    double gain = 0;
    BattleCache::package_list.forEach([&](int32_t id, const LoadItemVO& it) {
        int slot = slotOf(it);
        if (slot < 0) return;
        double g = score(it.itemId, it.itemlv) - equippedScore(slot);
        if (g > gain) gain = g, uid = id;
    });
    return uid;
}

int32_t AutoplayBot::surplusPackageItem() const {
    int32_t uid = -1;
    double worst = std::numeric_limits<double>::max();
    BattleCache::package_list.forEach([&](int32_t id, const LoadItemVO& it) {
        int slot = slotOf(it);
        double s = score(it.itemId, it.itemlv);
        if (slot >= 0 && s > equippedScore(slot)) return;
        if (s < worst) worst = s, uid = id;
    });
    return uid;
}

GameObject* AutoplayBot::packageCell(int32_t uid) const {
    const LoadItemVO* it = BattleCache::package_list.find(uid);
    if (!it) return nullptr;
    const std::string prefix = fmt::format("Equip_{}_{}_{}_", it->itemId, it->itemlv, it->uid);
    for (GameObject* go : engine_.liveObjects())
        if (go->activeInHierarchy() && startsWith(go->name(), prefix)) return go;
    return nullptr;
}

void AutoplayBot::package() {
    doing_ = "in the package";
    if (++menuSteps_ > kMenuStepLimit) {
        tapIfActive("Back");
        return;
    }
    if (active("UpdateNotice")) {
        tapIfActive("UpdateConfirm");
        return;
    }
    if (active("DismantleConfirm")) {
        tapIfActive(pendingDismantle_ ? "DismantleSure" : "DismantleCancel");
        pendingUid_ = -1;
        return;
    }
    if (active("ItemInfo")) {
        if (pendingUid_ >= 0 && BattleCache::package_list.contains(pendingUid_)) {
            if (pendingDismantle_)
                tapIfActive("ItemDismantle");
            else
                tapIfActive("ItemEquip");
            if (!pendingDismantle_) pendingUid_ = -1;
        } else {
            tapIfActive("ItemInfoClose");
            pendingUid_ = -1;
        }
        return;
    }
    int32_t uid = betterPackageItem();
    pendingDismantle_ = false;
    if (uid < 0 && BattleCache::package_list.size() >= static_cast<size_t>(kDismantleFrom)) {
        uid = surplusPackageItem();
        pendingDismantle_ = true;
    }
    if (uid < 0) {
        tapIfActive("Back");
        return;
    }
    if (GameObject* cell = packageCell(uid)) {
        pendingUid_ = uid;
        pageTries_ = 0;
        tap(cell->name());
        return;
    }
    // Not on this page: turn the pages, and give up on it after a full round.
    if (++pageTries_ > 3) {
        tapIfActive("Back");
        return;
    }
    tapIfActive("Page" + std::to_string(pageTries_));
}

void AutoplayBot::skills() {
    doing_ = "in the skill tree";
    if (++menuSteps_ > kMenuStepLimit || BattleCache::availableSkillPoints <= 0) {
        if (active("SkillInfo")) tapIfActive("SkillInfoClose");
        tapIfActive("Back");
        return;
    }
    int pick = -1, pickLv = 11;
    for (int p : kSkillOrder) {
        if (blockedSkills_.count(p)) continue;
        int lv = 0;
        if (const std::string* e = BattleCache::skillLv.find(p)) {
            size_t colon = e->find(':');
            lv = colon == std::string::npos ? 10 : std::atoi(e->c_str() + colon + 1);
        }
        if (lv < 10 && lv < pickLv) pick = p, pickLv = lv;
    }
    if (pick < 0) {
        blockedSkills_ = {1, 2, 3, 4};
        tapIfActive("Back");
        return;
    }
    // The Stalker takes the sword dance on skill 3: three swords a throw that fly through every
    // enemy on their way, where the thunder sword waits on the ground for one to touch it.
    std::string gift = hero_ == 3 && pick == 3 ? "2" : "1";
    if (const std::string* e = BattleCache::skillLv.find(pick)) gift = e->substr(0, e->find(':'));
    const std::string learn = std::to_string(pick) + "_" + gift;
    if (active("SkillInfo") && active(learn)) {
        tap(learn);
        return;
    }
    if (active("SkillInfo") && pendingUid_ == pick) {
        // The panel opened on this gift but offers no learning: leave the skill be.
        blockedSkills_.insert(pick);
        pendingUid_ = -1;
        tapIfActive("SkillInfoClose");
        return;
    }
    if (!tapIfActive("Equip_" + std::to_string(pick) + "-" + gift)) {
        blockedSkills_.insert(pick);
        return;
    }
    pendingUid_ = pick;
}

void AutoplayBot::store() {
    doing_ = "in the store";
    storeVisits_ += 1;
    if (++menuSteps_ > kMenuStepLimit) {
        tapIfActive("Exit");
        return;
    }
    // The catalogue item that most improves a slot and that the bot can pay for.
    auto choose = [&](bool& withDiamonds) {
        std::string best;
        double gain = 0;
        for (GameObject* go : engine_.liveObjects()) {
            if (!go->activeInHierarchy() || !startsWith(go->name(), "Item_")) continue;
            int32_t id = std::atoi(go->name().c_str() + 5);
            if (storeRefused_.count(id)) continue;
            std::optional<ItemVO> rec = EnemyTextModuleCache::getCommonTextById(id);
            if (!rec || rec->position.empty()) continue;
            const bool stoneGrade = rec->level <= 4;
            bool diamonds;
            if (stoneGrade && BattleCache::stone >= StoreAction::kStonePrice)
                diamonds = false;
            else if (BattleCache::diamond >= (stoneGrade ? StoreAction::kDiamondPrice : StoreAction::kTopGradeDiamondPrice) + kKeepDiamonds)
                diamonds = true;
            else
                continue;
            // Worth it only over both what is worn and what waits in the package.
            int slot = rec->position[0];
            double have = equippedScore(slot);
            BattleCache::package_list.forEach([&](int32_t, const LoadItemVO& it) {
                if (it.position == slot) have = std::max(have, score(it.itemId, it.itemlv));
            });
            double g = score(id, 1) - have;
            if (g > gain) gain = g, best = go->name(), withDiamonds = diamonds;
        }
        return best;
    };
    bool withDiamonds = false;
    std::string pick = choose(withDiamonds);
    if (active("ItemInfo")) {
        if (pendingUid_ >= 0) {
            // Bought or refused: either way this item is done for the visit.
            storeRefused_.insert(pendingUid_);
            tapIfActive(pendingDiamonds_ || !active("BuyStone") ? "BuyDiamond" : "BuyStone");
            pendingUid_ = -1;
        } else {
            tapIfActive("BuyCancel");
        }
        return;
    }
    if (pick.empty()) {
        tapIfActive("Exit");
        return;
    }
    pendingUid_ = std::atoi(pick.c_str() + 5);
    pendingDiamonds_ = withDiamonds;
    tap(pick);
}

} // namespace vh::autoplay
