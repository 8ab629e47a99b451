/*
 * Drives the battle screen: it creates the hero, redraws bars, counters and cooldowns each frame,
 * and answers the action and menu buttons. The hero's numbers live in BattleCache and the current
 * hero in PlayerSelectController::player; this class keeps its own references to hero, sword,
 * bubble and animator, which must be replaced together when knight and dragon swap. The two skills
 * that cost mana test everything first, then play the animation and the gift, and are charged
 * last. The hero's pose passes through BattleCache on a swap or a scene change and is used up when
 * restored.
 */
#include "player/PlayerActionController.h"

#include "ads/RewardedAdsScript.h"
#include "activities/BuyBackAction.h"
#include "activities/SaveNotice.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/MapController.h"
#include "content/MissionController.h"
#include "content/PlayerSelectController.h"
#include "content/SaveFiles.h"
#include "effects/AutoAttackTrick.h"
#include "effects/CommonParticleUtil.h"
#include "effects/DragonKnight.h"
#include "effects/FireShootChanneling.h"
#include "effects/ReduceDefenceTrick.h"
#include "effects/StalkerFireInHole.h"
#include "effects/StalkerSwordAssemble.h"
#include "items/WeaponAssemblyUtil.h"
#include "platform/BoxCollider.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "player/DragonKnightMoveController.h"
#include "player/PlayerMoveController.h"
#include "player/SkillUpdate.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/BattleCache.h"
#include "state/BloodSword.h"
#include "state/BuffCheck.h"
#include "state/CrushMove.h"
#include "state/HPMPLineUtil.h"
#include "state/ProtectSheild.h"
#include "state/StealHealth.h"
#include "world/ProduceEnemiesUitl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

namespace {

// Roles with branches of their own. The knight has no constant: he takes the default branches,
// apart from one test for role 1 in recoveryGift.
constexpr int32_t kWizard = 2;
constexpr int32_t kStalker = 3;
// The mission panel's lines are named "mission_" + mission key.
constexpr std::string_view kMissionLinePrefix = "mission_";
// The enemy record whose animator id leads to the dragon's model.
constexpr int32_t kDragonRecord = 2;

// The three roles play the same attack, shield and cost states; the roll is played for the wizard
// only.
constexpr const char* kAttackState = "arthur_attack_01";
constexpr const char* kSheildState = "arthur_active_01";
constexpr const char* kCostState = "arthur_passive_01";
constexpr const char* kRollState = "arthur_roll_01";

// A learned skill as the action buttons read it: no entry, an entry that adds nothing (it does not
// split into a gift and a level), or a gift 1..3 at a level.
struct Learned {
    // None and Inert must stay apart: with no entry a skill has its basic effect at level 1
    // strength, with an inert one it has no gift effect at all.
    enum Kind { None, Inert, Gift } kind = None;
    int32_t gift = 0;
    int32_t lv = 0;
};

// "2:3" reads as gift 2 at level 3; "2", "2:x" and "5:1" are all inert. The level is not checked
// for range.
Learned learned(int32_t skill) {
    const std::string* entry = BattleCache::skillLv.find(skill);
    if (!entry) return {};
    std::vector<std::string_view> parts = StringUtil::split(*entry, ':');
    if (parts.size() < 2) return {Learned::Inert};
    std::optional<int32_t> lv = StringUtil::parseInt(parts[1]);
    if (!lv) return {Learned::Inert};
    // Only one-character strings pass this test, so subtracting '0' gives exactly 1, 2 or 3.
    if (parts[0] == "1" || parts[0] == "2" || parts[0] == "3")
        return {Learned::Gift, parts[0][0] - '0', *lv};
    return {Learned::Inert};
}

// The gift column of a handler's table: 0 when nothing is learned, 1..3 for a gift, -1 for an entry
// that adds no gift effect.
int32_t column(const Learned& l) {
    // -1 fails each test for a column from 0 to 3, so an inert entry falls through the gift
    // functions. Code that uses a range or an else has to test for col < 0 itself.
    return l.kind == Learned::None ? 0 : l.kind == Learned::Gift ? l.gift : -1;
}

float times(float factor, int32_t lv) {
    return factor * static_cast<float>(lv);
}

// A damage factor as a spell's name carries it: single precision, up to 7 significant digits.
std::string factorText(float f) {
    // 0.05 at level 3 becomes "0.15"; seven digits cut off the rounding tail of the float.
    return fmt::format("{:.7g}", f);
}

// Returns the new component so that the caller can set the field special to that buff; T must have
// both fields written here.
template <class T> T* addBuff(Transform* hero, float rate, float seconds) {
    T* buff = hero->gameObject().addComponent<T>();
    buff->active_rate = rate;
    buff->sustainability_time = seconds;
    return buff;
}

void addStealHealth(Transform* hero, float rate, float seconds) {
    addBuff<StealHealth>(hero, 1, seconds)->steal_health_rate = rate;
}

void addOffenseTimes(Transform* hero, float rate, float times, float seconds) {
    addBuff<AddPhysicalOffenseTimesDamage>(hero, rate, seconds)->add_physical_offense_times = times;
}

// An unset reference counts as hidden.
bool shown(const Ref<GameObject>& go) {
    return go && go->activeSelf();
}

// Acts only on a change, so update can call it every frame without switching objects again and
// again.
void setShown(const Ref<GameObject>& go, bool value) {
    if (GameObject* g = go.get(); g && g->activeSelf() != value) g->setActive(value);
}

// Read anew at each use, because the object changes when knight and dragon swap. Callers must
// expect null.
Transform* hero() {
    return PlayerSelectController::player.get();
}

float heroYaw(const Transform& t) {
    return t.eulerAngles().y;
}

const std::string* missionText(std::string_view key) {
    // The table is built once but holds addresses, so the current text of each constant is what
    // gets shown.
    static const std::pair<std::string_view, const std::string*> kLines[] = {
        {"1", &Constant::MISSION_1},     {"1-1", &Constant::MISSION_1_1}, {"2", &Constant::MISSION_2},
        {"2-1", &Constant::MISSION_2_1}, {"3", &Constant::MISSION_3},     {"3-1", &Constant::MISSION_3_1},
        {"4", &Constant::MISSION_4},
    };
    for (auto& [k, text] : kLines)
        if (k == key) return text;
    return nullptr;
}

// Visits an object and its descendants, inactive ones included, in hierarchy order, until `f` says
// it has found everything.
bool visit(GameObject& go, const std::function<bool(GameObject&)>& f) {
    if (f(go)) return true;
    for (Transform* child : go.transform().children())
        if (visit(child->gameObject(), f)) return true;
    return false;
}

} // namespace

// ----------------------------------------------------------------------------------------------------
// Creation

void PlayerActionController::awake() {
    setPlayer();
}

void PlayerActionController::setPlayer() {
    // The model comes first, and false marks a new hero: no weapons are assembled and no pose is
    // restored here.
    setPlayerModule(false);
    const int32_t role = PlayerSelectController::roleId;
    if (role == kStalker) {
        if (Image* a = playerAvatar.get())
            a->sprite = EnemyTextModuleCache::getCommonSpriteByPath("sprite/stalker_avatar");
        if (Text* n = playerName.get()) n->text = Constant::NAME_FLORA;
    } else if (role == kWizard) {
        if (Image* a = playerAvatar.get())
            a->sprite = EnemyTextModuleCache::getCommonSpriteByPath("sprite/wizard_avatar");
        if (Text* n = playerName.get()) n->text = Constant::NAME_ZIMO;
    } else {
        // The Knight keeps the portrait and button images of the screen.
        if (Text* n = playerName.get()) n->text = Constant::NAME_ARTHUR;
        return;
    }
    auto icon = [](const Ref<Image>& image, const char* path) {
        if (Image* i = image.get()) i->sprite = EnemyTextModuleCache::getCommonSpriteByPath(path);
    };
    icon(protectSheildBtnImg, "sprite/item/Icons/wizard_icon_01_nobg");
    icon(crushMoveBtnImg, "sprite/item/Icons/wizard_icon_02_nobg");
    icon(bloodSwordBtnImg, "sprite/item/Icons/wizard_icon_03_nobg");
}

// Creates the model for the current role and makes it the hero both here and in
// PlayerSelectController. A missing model is logged and leaves the old references as they were.
// dragonTransformKnight passes true to have the equipment and the stored pose put back.
void PlayerActionController::setPlayerModule(bool isFromDragon) {
    const GameObject* tmpl = EnemyTextModuleCache::getPlayerModule(PlayerSelectController::roleId);
    if (!tmpl) {
        Debug::logError("no hero model for role " + std::to_string(PlayerSelectController::roleId));
        return;
    }
    // The hero is placed two levels above this screen, not under it; without a grandparent it gets
    // no parent.
    Transform* parent = transform().parent() ? transform().parent()->parent() : nullptr;
    GameObject* instance = Object::instantiate(*tmpl, parent);
    instance->setName("Player");
    player = instance;
    PlayerSelectController::player = &instance->transform();
    // A model that brings its own controller is taken as wired already, so the search for sword
    // and shield below is skipped as well.
    if (instance->getComponent<PlayerMoveController>()) return;

    auto* move = instance->addComponent<PlayerMoveController>();
    move->leftController = leftController;
    move->rightController = rightController;
    move->playerExpLine = playerExpLine;
    move->levelText = levelText;
    move->buyBack = buyBack;
    move->buyBackCountdown = buyBackCountdown;
    move->isFromDragon = isFromDragon;

    // After a dragon this still refers to the dragon's bubble. The walk below stops once all three
    // parts are found, so a stale reference would end it before the new bubble is reached.
    protectSheild.reset();
    bool haveSword = false, haveSheild = false;
    visit(*instance, [&](GameObject& go) {
        const std::string& name = go.name();
        if (name == "Sword") {
            sword = &go;
            move->swordObject = &go;
            haveSword = true;
            // The stalker's spent sword charges come back through it.
            if (PlayerSelectController::roleId == kStalker) go.addComponent<StalkerSwordAssemble>();
        } else if (name == "Sheild") {
            move->sheildObject = &go;
            haveSheild = true;
        } else if (name == "ProtectSheild") {
            protectSheild = &go;
        }
        return haveSword && haveSheild && protectSheild;
    });

    // Must follow the walk, which collects the sword and shield that assemble needs.
    if (!isFromDragon) return;
    WeaponAssemblyUtil::assemble(sword.get(), move->sheildObject.get());
    restoreStoredPose(instance->transform());
}

void PlayerActionController::setRecoveryValDefault() {
    // A tenth of the maximum HP, cut to a whole number, and half of that in a fight: 255 gives 25
    // and 12.
    recoveryOutBattle = static_cast<int32_t>(static_cast<float>(BattleCache::player.limitHP) * 0.1f);
    recoveryInBattle = recoveryOutBattle / 2;
}

void PlayerActionController::start() {
    // awake has already created the hero by now, so its animator can be taken.
    if (GameObject* p = player.get()) animator = p->getComponent<Animator>();
    setRecoveryValDefault();

    if (GameObject* panel = missionObject.get()) {
        // The panel starts hidden; its own lines are the ones switched on.
        for (Text* line : panel->getComponentsInChildren<Text>(true)) {
            std::optional<std::string_view> missionKey =
                StringUtil::afterPrefix(line->gameObject().name(), kMissionLinePrefix);
            if (!line->gameObject().activeSelf() || !missionKey) continue;
            std::string key(*missionKey);
            if (const std::string* text = missionText(key)) line->text = *text;
            // A line with an unknown key keeps its own text but is still listed for checkMission.
            missionDetailObjectList.set(key, line);
        }
    }

    if (Text* t = diamond_text.get()) t->text = std::to_string(BattleCache::diamond);
    // Publishes this screen's red dots where BattleCache has none; a reference already there is
    // kept.
    if (!BattleCache::redPoint_package) BattleCache::redPoint_package = redPoint_package;
    if (!BattleCache::redPoint_skill) BattleCache::redPoint_skill = redPoint_skill;
    if (!BattleCache::redPoint_mission) BattleCache::redPoint_mission = redPoint_mission;
    // The lit state is kept as a flag in BattleCache, so it outlasts this screen; opening the
    // mission panel clears it.
    if (BattleCache::missionDotLit) setShown(redPoint_mission, true);
    setShown(redPoint_skill, BattleCache::availableSkillPoints >= 1);

    drawBars();
    // Remembers what was just drawn, so update redraws a bar only when its value changes.
    preHpValue = BattleCache::player.valueHP;
    preMpValue = BattleCache::player.valueMP;
}

void PlayerActionController::drawBars() {
    const HeroBaseVO& p = BattleCache::player;
    HPMPLineUtil::drawLine(playerHPLine.get(), static_cast<float>(p.valueHP), static_cast<float>(p.limitHP));
    HPMPLineUtil::drawLine(playerMPLine.get(), static_cast<float>(p.valueMP), static_cast<float>(p.limitMP));
}

// ----------------------------------------------------------------------------------------------------
// Per frame

void PlayerActionController::update() {
    HeroBaseVO& p = BattleCache::player;
    const float dt = Time::deltaTime();

    if (p.valueHP != preHpValue) {
        preHpValue = p.valueHP;
        HPMPLineUtil::drawLine(playerHPLine.get(), static_cast<float>(p.valueHP),
                               static_cast<float>(p.limitHP));
    }
    if (p.valueMP != preMpValue) {
        preMpValue = p.valueMP;
        HPMPLineUtil::drawLine(playerMPLine.get(), static_cast<float>(p.valueMP),
                               static_cast<float>(p.limitMP));
    }

    // The overshoot past each second carries into the next one: frame times rarely add up to whole
    // seconds (sixty frames of 1/60 s in single precision fall short of one), and a restart at exactly
    // 1 would run the clock a frame slow every second.
    wordTimerCD -= dt;
    if (wordTimerCD <= 0) {
        if (p.phsicalAttackMagicRecovery > 0) BattleCache::magicRecovery(1, p.phsicalAttackMagicRecovery);
        // With 0.01 s left, a frame of 0.03 s brings the clock to -0.02 and it restarts at 0.98.
        // At most one second is counted per frame.
        wordTimerCD += 1;
        BattleCache::wordTimer += 1;
    }

    if (Text* notice = save_notice.get(); notice && notice->gameObject().activeSelf()) {
        save_notice_time -= dt;
        // A pending save holds the notice open past its time. The clock may then fall below zero,
        // which showSaveResult looks for.
        if (save_notice_time <= 0 && !savePending_) {
            notice->gameObject().setActive(false);
            save_notice_time = kSaveNoticeSeconds;
        }
    }

    // The dragon's time is up when its controller is still there but its buff is gone. The buff
    // alone would not tell, since a knight on foot has none either. From here on hero() is the new
    // knight.
    if (Transform* h = hero();
        h && h->gameObject().getComponent<DragonKnightMoveController>() && !BuffCheck::dragonKnightCheck(h))
        dragonTransformKnight();

    const std::string diamonds = std::to_string(BattleCache::diamond);
    // Compared first, so the label is written only when the number has changed.
    if (Text* t = diamond_text.get(); t && t->text != diamonds) t->text = diamonds;
    const std::string stones = std::to_string(BattleCache::stone);
    if (Text* t = stone_text.get(); t && t->text != stones) t->text = stones;

    const bool offerDiamonds = BattleCache::diamond < 1 && RewardedAdsScript::canShow();
    setShown(redPoint_getDiamond, offerDiamonds);
    setShown(redPoint_Ad, offerDiamonds);

    if (!BattleCache::isInFight) setShown(redHP, false);

    // Uses the same cost constants as the click handlers, so the overlay and the refusal agree.
    setShown(protectSheildNoPower, p.valueMP < kSheildCost);
    setShown(bloodSwordNoPower, p.valueMP < kBloodCost);

    tickCooldown(recoveryColddown, kRecoveryLimit, recoveryCD.get(), recoveryCDNum.get());
    tickCooldown(sheildColddown, kSheildLimit, protectSheildCD.get(), protectSheildCDNum.get());
    tickCooldown(bloodColddown, kBloodLimit, bloodSwordCD.get(), bloodSwordCDNum.get());
    tickCooldown(crushColddown, kCrushLimit, crushMoveCD.get(), crushMoveCDNum.get());

    if (recoveryTime >= 0) {
        // One heal each time the time left passes a whole second (9, 8, ..., 0): ten in the skill's ten
        // seconds, one a second from a second after the cast, the last on the frame the time runs out.
        // Counting on the one clock keeps the tenth heal inside the window at any frame rate, where a
        // separate interval restarted at 1 lost a frame a second and the tenth heal with it.
        const float before = recoveryTime;
        recoveryTime -= dt;
        // Counts the whole seconds crossed: 9.01 to 8.99 gives 10 - 9 = 1, and a slow frame from
        // 9.5 to 7.2 gives 10 - 8 = 2. The floor of 0 keeps a long last frame from adding heals
        // beyond the end.
        const int due = static_cast<int>(std::ceil(before)) - std::max(static_cast<int>(std::ceil(recoveryTime)), 0);
        // Time until the next heal: with 8.3 s left it is 8.3 - 8 = 0.3.
        recoveryIntervalTime = recoveryTime - (std::ceil(recoveryTime) - 1);
        // A dead hero is not healed, and the seconds missed are not made up. The amount is chosen
        // at each heal, so entering a fight halfway changes the rest.
        for (int i = 0; i < due && p.valueHP > 0; ++i) {
            Transform* h = hero();
            BattleCache::healthRecovery(h ? &h->gameObject() : nullptr, 1,
                                        BattleCache::isInFight ? recoveryInBattle : recoveryOutBattle);
        }
    } else if (recoveryTime != -1) {
        // Runs once, on the frame after the time ran out; the -1 set below then keeps it from
        // running again. The amounts stay at zero until a later cast sets them.
        recoveryInBattle = 0;
        recoveryOutBattle = 0;
        recoveryTime = -1;
        recoveryIntervalTime = 1;
    }

    if (shown(mapObject)) drawMap();
    if (shown(miniMapObject)) drawMiniMap();
}

// Advances one skill's clock, passed by reference: 0 or more is running, other negative values
// mean just ended, and exactly -1 means ready. The click handlers compare with -1, so no other
// value may be used for ready.
void PlayerActionController::tickCooldown(float& colddown, float limit, Transform* overlay, Text* counter) {
    if (colddown >= 0) {
        colddown -= Time::deltaTime();
        HPMPLineUtil::drawLineVertical(overlay, colddown, limit);
        if (counter) {
            if (!counter->gameObject().activeSelf()) counter->gameObject().setActive(true);
            // The added 1 makes the counter round up: 4.3 s left shows 5, and the last second
            // shows 1 instead of 0.
            counter->text = std::to_string(static_cast<int32_t>(colddown) + 1);
        }
        return;
    }
    // Ready again one frame after crossing 0; only then is the overlay drawn empty.
    if (colddown != -1)
        colddown = -1;
    else
        HPMPLineUtil::drawLineVertical(overlay, 0, limit);
    if (counter && counter->gameObject().activeSelf()) counter->gameObject().setActive(false);
}

void PlayerActionController::drawMap() {
    Transform* h = hero();
    if (!h) return;
    Vector3 p = h->position();
    MapController::drawMap(playerTarget.get(), p.x, p.y, p.z, heroYaw(*h));
}

void PlayerActionController::drawMiniMap() {
    Transform* h = hero();
    if (!h) return;
    Vector3 p = h->position();
    MapController::drawMiniMap(miniMap ? &miniMap->transform() : nullptr,
                               miniMapTarget ? &miniMapTarget->transform() : nullptr, p.x, p.y, p.z,
                               heroYaw(*h));
}

// ----------------------------------------------------------------------------------------------------
// Action buttons

bool PlayerActionController::actionAllowed() const {
    // The handlers use hero() straight after this gate without a test of their own, so the null
    // check here is what protects them.
    return BattleCache::player.valueHP > 0 && !(PlayerMoveController::hitedStunnedTime > 0) && hero();
}

// A second press while the same move is still in its first play is swallowed, at no cost.
bool PlayerActionController::animationGate(const char* state) {
    Animator* anim = animator.get();
    // Without an animator the action goes ahead unanimated. Only the same state blocks: a
    // different move may cut in on the one playing.
    if (!anim) return true;
    AnimatorStateInfo now = anim->getCurrentAnimatorStateInfo(0);
    if (now.isName(state) && now.normalizedTime <= 1) return false;
    anim->play(state, 0, 0);
    return true;
}

void PlayerActionController::attackClick() {
    if (!actionAllowed()) return;
    Transform* h = hero();
    // Comes before the animation gate, so it takes effect even on a press that the gate swallows.
    BuffCheck::fireShootChannelingCheckAndDestory(h);
    if (!animationGate(kAttackState)) return;
    Transform* blade = sword ? &sword->transform() : nullptr;
    switch (PlayerSelectController::roleId) {
    case kStalker:
        if (BuffCheck::swordDanceCheck(h))
            CommonParticleUtil::produceSwordDanceParticle(blade, 1.5f);
        else
            CommonParticleUtil::produceStalkerAttackParticle(blade, 1);
        break;
    case kWizard: {
        const std::string* entry = BattleCache::skillLv.find(1);
        // Gift 3 of the shield skill works here, in the basic attack. Only the gift number
        // matters, so the level is not read.
        if (entry && entry->starts_with("3:"))
            CommonParticleUtil::produceWizardMeleeAttackParticle(h, 0.6f);
        else
            CommonParticleUtil::produceWizardAttackParticle(h, 1);
        break;
    }
    default:
        // The knight's sword and shield colliders hit while the swing plays.
        if (BuffCheck::dragonKnightCheck(h)) CommonParticleUtil::produceDragonKnightAttackParticle(h, 1);
        break;
    }
}

void PlayerActionController::sheildClick() {
    // All refusals come before the first side effect. A cooldown other than exactly -1 blocks,
    // including the single frame after it has crossed zero.
    if (!actionAllowed() || sheildColddown != -1 || BattleCache::player.valueMP < kSheildCost) return;
    Transform* h = hero();
    BuffCheck::fireShootChannelingCheckAndDestory(h);
    if (!animationGate(kSheildState)) return;
    h->gameObject().addComponent<ProtectSheild>()->protectShield = protectSheild;
    // A false from the gift leaves mana and cooldown untouched.
    if (!sheildGift(h)) return;
    // Spending is a recovery by a negative amount; the check at the top made sure that enough mana
    // was there.
    BattleCache::magicRecovery(1, -kSheildCost);
    sheildColddown = kSheildLimit;
}

// Casts the effect of skill 1 for the role and gift. It returns false when a stalker effect could
// not be produced; the wizard and knight branches always accept.
bool PlayerActionController::sheildGift(Transform* h) {
    const Learned l = learned(1);
    const int32_t col = column(l);
    Transform* blade = sword ? &sword->transform() : nullptr;
    switch (PlayerSelectController::roleId) {
    case kWizard:
        if (col == 0) CommonParticleUtil::produceWyrmflameParticle(1, 0.2f, h, "Magic fire pro red", 1.5f);
        if (col == 1) CommonParticleUtil::produceWyrmflameParticle(l.lv, 0.2f, h, "Magic fire pro red", 1.5f);
        if (col == 2) CommonParticleUtil::produceWyrmflameParticle(l.lv, 0.1f, h, "Magic fire pro blue", 1.5f);
        // Gift 3 changes the basic attack instead.
        return true;
    case kStalker:
        if (col == 0) return CommonParticleUtil::produceStalkerWindSwordParticle(1, blade, 1.5f);
        if (col == 1) return CommonParticleUtil::produceStalkerWindSwordParticle(l.lv, blade, 1.5f);
        if (col == 2) {
            if (!CommonParticleUtil::produceStalkerAttackParticle(blade, 0.8f)) return false;
            // Added only once the attack was produced, so a refused cast leaves no bonus behind.
            // At level 3 the bonus is 0.6 for one second.
            addOffenseTimes(h, 1, times(0.2f, l.lv), 1);
            return true;
        }
        if (col == 3) return CommonParticleUtil::produceStalkerEmberSwordParticle(l.lv, blade, 15);
        return true;
    default:
        if (col == 0) CommonParticleUtil::produceDragonBreath(h, 0.1f);
        if (col == 1) addStealHealth(h, times(0.1f, l.lv), 2);
        if (col == 2) addOffenseTimes(h, 1, times(0.1f, l.lv), 2);
        if (col == 3) CommonParticleUtil::produceDragonBreath(h, times(0.1f, l.lv));
        return true;
    }
}

void PlayerActionController::crushClick() {
    if (!actionAllowed() || crushColddown != -1) return;
    Transform* h = hero();
    BuffCheck::fireShootChannelingCheckAndDestory(h);
    // This skill costs no mana and has no animation gate, so once allowed it cannot be refused and
    // the cooldown starts at once.
    crushColddown = kCrushLimit;
    if (PlayerSelectController::roleId == kWizard)
        if (Animator* anim = animator.get()) anim->play(kRollState, 0, 0);
    h->gameObject().addComponent<CrushMove>();
    addStealHealth(h, 0.1f, 2);
}

void PlayerActionController::costClick() {
    if (!actionAllowed() || bloodColddown != -1 || BattleCache::player.valueMP < kBloodCost) return;
    Transform* h = hero();
    BuffCheck::fireShootChannelingCheckAndDestory(h);
    if (!animationGate(kCostState)) return;
    // Created before the gift is chosen, because gift 3 writes its factor into this component.
    auto* blood = h->gameObject().addComponent<BloodSword>();
    blood->swordTransform = sword ? &sword->transform() : nullptr;
    if (!costGift(h, *blood)) return;
    BattleCache::magicRecovery(1, -kBloodCost);
    bloodColddown = kBloodLimit;
}

bool PlayerActionController::costGift(Transform* h, BloodSword& blood) {
    const Learned l = learned(3);
    const int32_t col = column(l);
    if (col == 3) {
        // The same for every role: level 2 gives a factor of 1.2. The role effects below are then
        // skipped.
        blood.magicGainFactor = 1 + times(0.1f, l.lv);
        return true;
    }
    Transform* blade = sword ? &sword->transform() : nullptr;
    switch (PlayerSelectController::roleId) {
    case kWizard: {
        // Without this test an inert entry would take the learned branch below at level 0 and cast
        // a spell with factor 0.
        if (col < 0) return true;
        const float f = col == 0 ? 0.05f : times(0.05f, l.lv);
        const char* path = col == 1 ? "Magic fire 0" : "Magic fire 1";
        // The strength travels in the object's name: gift 2 at level 2 gives
        // "Player_magic-4_0.1_1".
        CommonParticleUtil::produceIceTrickParticle("Player_magic-4_" + factorText(f) + "_1", h, path, 5);
        return true;
    }
    case kStalker:
        if (col == 0) CommonParticleUtil::produceSwordDanceBuff(1, h, blade);
        if (col == 1) return CommonParticleUtil::produceStalkerThunderSwordParticle(l.lv, blade, 15);
        if (col == 2) CommonParticleUtil::produceSwordDanceBuff(l.lv, h, blade);
        return true;
    default:
        if (col == 0) getAurthorShadow(1);
        if (col == 1) getAurthorShadow(l.lv);
        // The basic effect is the level 1 illusion, so learning gift 1 only lengthens it, while
        // gift 2 replaces it with the circle.
        if (col == 2) produceMagicCircle(l.lv);
        return true;
    }
}

void PlayerActionController::produceMagicCircle(int32_t giftLv) {
    Transform* h = hero();
    const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath("Prefabs/Decal/Bloom03");
    if (!h || !tmpl) return;
    GameObject* circle = Object::instantiate(*tmpl);
    circle->setName("Skill_2_rdArmor_trick");
    circle->transform().setLocalScale({10, 10, 2});
    // Lying flat, its local z points along the vertical. The scale of 10, 10, 2 on a unit box
    // makes a trigger 10 by 10 on the ground and 2 high, from 0.5 to 2.5 around y = 1.5, before
    // any scale of the parent.
    circle->transform().setLocalRotation(Quat::euler(90, 0, 0));
    Vector3 at = h->position();
    circle->transform().setPosition({at.x, 1.5f, at.z});
    auto* box = circle->addComponent<BoxCollider>();
    box->size = {1, 1, 1};
    box->center = {0, 0, 0};
    box->isTrigger = true;
    auto* trick = circle->addComponent<ReduceDefenceTrick>();
    // Level 2 takes 60 off, for the circle's ten seconds.
    trick->reduce_defence_value = 30 * giftLv;
    trick->expireTime = 10;
    // Placed beside the hero, not under him, so it stays where it was cast while he walks on.
    circle->transform().setParent(h->parent());
}

// Makes a copy of the knight at the hero's place and facing that fights by itself for a limited
// time. Its normal colliders are switched off and replaced with one trigger box.
void PlayerActionController::getAurthorShadow(int32_t giftLv) {
    Transform* h = hero();
    const GameObject* tmpl =
        EnemyTextModuleCache::getCommonModuleByPath("Prefabs/PrefabPlayer/prefaps/arthur_01");
    if (!h || !tmpl) return;
    GameObject* shadow = Object::instantiate(*tmpl);
    shadow->setName("Skill_3_attack_trick");
    shadow->transform().setLocalRotation(h->localRotation());
    Vector3 at = h->position();
    shadow->transform().setPosition({at.x, 0.2f, at.z});
    // The illusion can neither be hit nor pushed, and shows as a bare silhouette.
    if (auto* own = shadow->getComponent<BoxCollider>()) own->setEnabled(false);
    // The copy's sword and shield carry the names of the hero's blows, which enemies take as his hits
    // whenever he swings, and their contacts would reach the illusion too: it strikes with its own
    // box alone.
    for (Collider* weapon : shadow->getComponentsInChildren<Collider>(true))
        if (&weapon->gameObject() != shadow) weapon->setEnabled(false);
    std::vector<SkinnedMeshRenderer*> meshes = shadow->getComponentsInChildren<SkinnedMeshRenderer>(true);
    if (!meshes.empty()) meshes.front()->material.setTexture("_MainTex", nullptr);
    auto* box = shadow->addComponent<BoxCollider>();
    box->size = {2.5f, 3, 3.5f};
    // Shifted forward: along z the box reaches from 0.95 behind the illusion to 2.55 in front, and
    // from its feet up to 3.
    box->center = {0, 1.5f, 0.8f};
    box->isTrigger = true;
    auto* trick = shadow->addComponent<AutoAttackTrick>();
    // Level 1 lasts 15 s, level 3 lasts 25 s.
    trick->expireTime = 5 * static_cast<float>(giftLv) + 10;
    trick->illusionAni = shadow->getComponent<Animator>();
    shadow->transform().setParent(h->parent());
}

void PlayerActionController::recoveryClick() {
    if (!actionAllowed() || recoveryColddown != -1) return;
    Transform* h = hero();
    BuffCheck::fireShootChannelingCheckAndDestory(h);
    // Starts the ten heals that update gives out. Time and cooldown are set before the gift, which
    // has no way to refuse the cast.
    recoveryTime = 10;
    recoveryColddown = kRecoveryLimit;
    recoveryGift(h);
    // The dragon may have replaced the knight meanwhile.
    CommonParticleUtil::produceRecoveryParticle(hero(), 1, 10);
}

// Sets the heal amounts and adds the role's effect for skill 4. For the knight it may destroy the
// object h belongs to, so callers must not use h afterwards.
void PlayerActionController::recoveryGift(Transform* h) {
    const Learned l = learned(4);
    const int32_t col = column(l);
    // An entry that adds nothing keeps both heal amounts as they are.
    if (col < 0) return;
    const int32_t role = PlayerSelectController::roleId;
    if (role == 1 && col == 1) {
        // Level 2 gives 1.2 * 0.1, or 12 percent of the maximum HP, the same in and out of a
        // fight. The usual amounts are 10 and 5 percent.
        const float share = (1 + times(0.1f, l.lv)) * 0.1f;
        recoveryOutBattle = recoveryInBattle =
            static_cast<int32_t>(share * static_cast<float>(BattleCache::player.limitHP));
        return;
    }
    // Needed on each cast, since update sets both amounts to zero when a recovery ends; it also
    // picks up a changed maximum HP.
    setRecoveryValDefault();
    Transform* blade = sword ? &sword->transform() : nullptr;
    switch (role) {
    case kWizard:
        if (col == 0) CommonParticleUtil::produceIceExplosion(0.2f, h, 10);
        if (col == 1) {
            CommonParticleUtil::produceFireShootParticle(h, 1, 10,
                                                         "Player_magic-1_" + factorText(times(0.3f, l.lv)) + "_1");
            auto* channel = h->gameObject().addComponent<FireShootChanneling>();
            // The same ten seconds as the fire particle above, so keep the two equal.
            channel->channeling_time = 10;
            channel->canvasTr = transform().parent();
        }
        if (col == 2) CommonParticleUtil::produceIceExplosion(times(0.2f, l.lv), h, 10);
        if (col == 3) CommonParticleUtil::produceMagicSheildParticle(l.lv, h, 12);
        return;
    case kStalker:
        if (col == 0 || col == 1) {
            auto* launch = h->gameObject().addComponent<StalkerFireInHole>();
            launch->swordTransform = blade;
            launch->swordActiveTime = 0.8f;
            // Unlearned, this equals gift 1 at level 1, a factor of 0.2.
            addOffenseTimes(h, 0.5f, col == 0 ? 0.2f : times(0.2f, l.lv), 2.2f);
        }
        if (col == 2) CommonParticleUtil::produceStalkerRefreshSwordParticle(l.lv, blade);
        if (col == 3) CommonParticleUtil::produceStalkerFinalEmberSwordParticle(l.lv, blade, 12);
        return;
    default:
        // A dragon is not turned into a dragon again. Unlearned counts as level 1; gift 1 has
        // already returned above.
        if ((col == 0 || col == 2) && !BuffCheck::dragonKnightCheck(h)) knightTransformDragon(col == 0 ? 1 : l.lv);
        if (col == 3) ProduceEnemiesUitl::produceGuard(h, l.lv, BattleCache::player.magicalOffense);
        return;
    }
}

// ----------------------------------------------------------------------------------------------------
// Dragon form

void PlayerActionController::knightTransformDragon(int32_t skillLv) {
    std::optional<HeroBaseVO> record = EnemyTextModuleCache::getEnemyTextById(kDragonRecord);
    const GameObject* tmpl = record ? EnemyTextModuleCache::getEnemyModuleById(record->animator) : nullptr;
    if (!tmpl) {
        Debug::logError("no dragon model for the knight");
        return;
    }
    // Must come before the knight is destroyed, because the pose is read from him.
    storePlayerPose();
    if (GameObject* knight = player.get()) Object::destroy(knight);

    Transform* parent = transform().parent() ? transform().parent()->parent() : nullptr;
    GameObject* dragon = Object::instantiate(*tmpl, parent);
    dragon->setName("Player");
    dragon->transform().setLocalScale({0.35f, 0.35f, 0.35f});
    if (auto* box = dragon->getComponent<BoxCollider>()) {
        // In local units: at a scale of 0.35 the box is 1.05 wide and 3.5 high, and its centre at
        // half the height puts the bottom at the dragon's feet.
        box->size = {3, 10, 3};
        box->center = {0, 5, 0};
    }
    player = dragon;
    PlayerSelectController::player = &dragon->transform();

    // Level 2 gives 12 s. The form and its damage bonus share this time, so they end together.
    const float seconds = static_cast<float>(skillLv) + 10;
    dragon->addComponent<DragonKnight>()->transform_time = seconds;
    addOffenseTimes(&dragon->transform(), 0.5f, 0.5f, seconds);

    if (!dragon->getComponent<DragonKnightMoveController>()) {
        auto* move = dragon->addComponent<DragonKnightMoveController>();
        move->leftController = leftController;
        move->rightController = rightController;
        move->playerExpLine = playerExpLine;
        move->levelText = levelText;
        move->buyBack = buyBack;
        move->buyBackCountdown = buyBackCountdown;
        // The dragon itself stands in for the sword, so effects that start from the blade start
        // from its body.
        sword = dragon;
        Transform* bubble = dragon->transform().findDeep("ProtectSheild");
        protectSheild = bubble ? &bubble->gameObject() : nullptr;
    }
    restoreStoredPose(dragon->transform());
    // animationGate must ask the new body; the old animator went with the knight.
    animator = dragon->getComponent<Animator>();
}

// The way back, called by update when the buff has ended: store the pose, remove the dragon, build
// the knight with his weapons, then take his animator.
void PlayerActionController::dragonTransformKnight() {
    storePlayerPose();
    if (GameObject* dragon = player.get()) Object::destroy(dragon);
    setPlayerModule(true);
    if (GameObject* knight = player.get()) animator = knight->getComponent<Animator>();
}

// ----------------------------------------------------------------------------------------------------
// Menu buttons

void PlayerActionController::storePlayerPose() {
    Transform* h = hero();
    // With no hero, a pose stored earlier stays as it is.
    if (!h) return;
    BattleCache::playerPosition = h->position();
    BattleCache::playerRotation = h->rotation();
}

void PlayerActionController::restoreStoredPose(Transform& h) {
    // A special z value marks that no pose is stored; the hero then stays where he was created.
    if (BattleCache::playerPosition.z == BattleCache::kNoStoredPosition) return;
    Quaternion q = BattleCache::playerRotation;
    // A position stored on its own (the rotation still at its program-start zero) faces ahead.
    bool isRotation = q.w != 0 || q.x != 0 || q.y != 0 || q.z != 0;
    h.setPositionAndRotation(BattleCache::playerPosition, isRotation ? q : Quat::identity);
    // Marks the pose as used, so that a later hero is not moved to an old place.
    BattleCache::playerPosition = {0, 0, BattleCache::kNoStoredPosition};
}

// The revive panel is modal: while it shows, the menu bar does nothing. A trip to another scene would
// reload the chapter and restart the death countdown, and a fallen hero has no use for the rest.
bool PlayerActionController::menuLocked() {
    return BuyBackAction::panelShown();
}

void PlayerActionController::menuScene(const Ref<GameObject>& button, const char* scene) {
    // A hidden button does nothing, even if its handler is called.
    if (menuLocked() || !shown(button)) return;
    storePlayerPose();
    SceneManager::loadScene(scene);
}

void PlayerActionController::packClick() {
    menuScene(packButton, "BattlePreparetion");
}

void PlayerActionController::giftClick() {
    menuScene(giftButton, "SkillPreparetion");
}

void PlayerActionController::storeClick() {
    menuScene(storeButton, "Store");
}

void PlayerActionController::mapOpenClick() {
    if (menuLocked() || !mapObject || mapObject->activeSelf()) return;
    // Drawn before it is shown, so the map does not open with the marker at an old place.
    drawMap();
    mapObject->setActive(true);
    miniMapBtnTextSwitch();
}

void PlayerActionController::mapCloseClick() {
    // Closing does not ask menuLocked, so a map opened before the hero fell can still be put away.
    setShown(mapObject, false);
}

void PlayerActionController::miniMapClick() {
    if (menuLocked() || !miniMapObject) return;
    if (!miniMapObject->activeSelf()) {
        drawMiniMap();
        miniMapObject->setActive(true);
    } else {
        miniMapObject->setActive(false);
    }
    miniMapBtnTextSwitch();
}

void PlayerActionController::miniMapBtnTextSwitch() {
    Text* caption = miniMapBtnText.get();
    if (!caption) return;
    // rfind from position 0 matches only at the very start, which makes this a prefix test.
    auto startsWith = [&](const std::string& prefix) { return caption->text.rfind(prefix, 0) == 0; };
    if (shown(miniMapObject)) {
        // Changes only a caption that still says the opposite, so calling this twice does no harm.
        // The English word is accepted beside the constant.
        if (startsWith(Constant::OPEN) || startsWith("Open")) caption->text = Constant::CLOSE_MINI_MAP;
    } else if (startsWith(Constant::CLOSE)) {
        caption->text = Constant::OPEN_MINI_MAP;
    }
}

void PlayerActionController::missionOpenClick() {
    if (menuLocked() || !missionObject) return;
    if (missionObject->activeSelf()) {
        missionObject->setActive(false);
        return;
    }
    setShown(redPoint_mission, false);
    BattleCache::missionDotLit = false;
    // The lines are brought up to date while the panel is still hidden.
    MissionController::checkMission(missionDetailObjectList);
    missionObject->setActive(true);
}

void PlayerActionController::missionCloseClick() {
    setShown(missionObject, false);
}

void PlayerActionController::exitClick() {
    if (!menuLocked() && exitConfirmObject) exitConfirmObject->setActive(!exitConfirmObject->activeSelf());
}

void PlayerActionController::exitConfirmClick() {
    if (!shown(exitConfirmObject)) return;
    // Hidden at once, so a second press stops at the test above and does not save again.
    exitConfirmObject->setActive(false);
    BattleCache::save();
    SkillUpdate::clearWizardSKill13Cache();
    SceneManager::loadScene("Welcome");
}

void PlayerActionController::exitConfirmCancelClick() {
    setShown(exitConfirmObject, false);
}

const std::string PlayerActionController::kSavingText = "Saving...";

void PlayerActionController::saveClick() {
    Text* notice = save_notice.get();
    // A visible notice blocks a new save, so presses during a save or while its result shows are
    // ignored.
    if (menuLocked() || !notice || notice->gameObject().activeSelf()) return;
    notice->text = kSavingText;
    notice->gameObject().setActive(true);
    // Text and flag are set before save is called, so a result delivered at once would not be
    // overwritten by them.
    savePending_ = true;
    // The callback holds a reference and not this: if the screen is gone when the result arrives,
    // the result is dropped.
    Ref<PlayerActionController> self(this);
    BattleCache::save([self](bool ok, const std::string& error) {
        if (PlayerActionController* screen = self.get()) screen->showSaveResult(ok, error);
    });
}

void PlayerActionController::showSaveResult(bool ok, const std::string& error) {
    // From here on update may hide the notice again when its time runs out.
    savePending_ = false;
    Text* notice = save_notice.get();
    if (!notice) return;
    notice->text = ok ? Constant::MENU_SCENE_1_SAVENOTICE : SaveNotice::text(error);
    // A result that took longer than the notice's time is shown for a time of its own.
    if (save_notice_time <= 0) save_notice_time = kSaveNoticeSeconds;
    notice->gameObject().setActive(true);
}

// Shows a failure for a time chosen by the caller, replacing whatever notice is up. A save still
// pending keeps it open longer.
void PlayerActionController::showSaveFailure(const std::string& text, float seconds) {
    Text* notice = save_notice.get();
    if (!notice) return;
    notice->text = text;
    save_notice_time = seconds;
    notice->gameObject().setActive(true);
}

std::string PlayerActionController::finishSaveNotice() {
    // Comes before the text is read, so the caller gets the notice as it stands after finish. The
    // result is empty without an engine, a battle screen or a notice.
    SaveFiles::finish();
    Engine* engine = Engine::currentOrNull();
    auto* screen =
        engine ? dynamic_cast<PlayerActionController*>(engine->firstComponentOfType("PlayerActionController")) : nullptr;
    Text* notice = screen ? screen->save_notice.get() : nullptr;
    return notice ? notice->text : std::string();
}

} // namespace vh
