#include "player/PlayerActionController.h"

#include "ads/RewardedAdsScript.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/MapController.h"
#include "content/MissionController.h"
#include "content/PlayerSelectController.h"
#include "items/WeaponAssemblyUtil.h"
#include "platform/Debug.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "player/PlayerMoveController.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"
#include "state/HPMPLineUtil.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

namespace {

constexpr int32_t kWizard = 2;
constexpr int32_t kStalker = 3;

bool shown(const Ref<GameObject>& go) {
    return go && go->activeSelf();
}

void setShown(const Ref<GameObject>& go, bool value) {
    if (GameObject* g = go.get(); g && g->activeSelf() != value) g->setActive(value);
}

Transform* hero() {
    return PlayerSelectController::player.get();
}

float heroYaw(const Transform& t) {
    return t.eulerAngles().y;
}

const std::string* missionText(std::string_view key) {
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

void PlayerActionController::setPlayerModule(bool isFromDragon) {
    const GameObject* tmpl = EnemyTextModuleCache::getPlayerModule(PlayerSelectController::roleId);
    if (!tmpl) {
        Debug::logError("no hero model for role " + std::to_string(PlayerSelectController::roleId));
        return;
    }
    Transform* parent = transform().parent() ? transform().parent()->parent() : nullptr;
    GameObject* instance = Object::instantiate(*tmpl, parent);
    instance->setName("Player");
    player = instance;
    PlayerSelectController::player = &instance->transform();
    if (instance->getComponent<PlayerMoveController>()) return;

    auto* move = instance->addComponent<PlayerMoveController>();
    move->leftController = leftController;
    move->rightController = rightController;
    move->playerExpLine = playerExpLine;
    move->levelText = levelText;
    move->buyBack = buyBack;
    move->buyBackCountdown = buyBackCountdown;
    move->isFromDragon = isFromDragon;

    protectSheild.reset();
    bool haveSword = false, haveSheild = false;
    visit(*instance, [&](GameObject& go) {
        const std::string& name = go.name();
        if (name == "Sword") {
            sword = &go;
            move->swordObject = &go;
            haveSword = true;
        } else if (name == "Sheild") {
            move->sheildObject = &go;
            haveSheild = true;
        } else if (name == "ProtectSheild") {
            protectSheild = &go;
        }
        return haveSword && haveSheild && protectSheild;
    });

    if (!isFromDragon) return;
    WeaponAssemblyUtil::assemble(sword.get(), move->sheildObject.get());
    restoreStoredPose(instance->transform());
}

void PlayerActionController::setRecoveryValDefault() {
    recoveryOutBattle = static_cast<int32_t>(static_cast<float>(BattleCache::player.limitHP) * 0.1f);
    recoveryInBattle = recoveryOutBattle / 2;
}

void PlayerActionController::start() {
    if (GameObject* p = player.get()) animator = p->getComponent<Animator>();
    setRecoveryValDefault();

    if (GameObject* panel = missionObject.get()) {
        // The panel starts hidden; its own lines are the ones switched on.
        for (Text* line : panel->getComponentsInChildren<Text>(true)) {
            const std::string& name = line->gameObject().name();
            if (!line->gameObject().activeSelf() || name.rfind("mission_", 0) != 0) continue;
            std::string key = name.substr(8);
            if (const std::string* text = missionText(key)) line->text = *text;
            missionDetailObjectList.set(key, line);
        }
    }

    if (Text* t = diamond_text.get()) t->text = std::to_string(BattleCache::diamond);
    if (!BattleCache::redPoint_package) BattleCache::redPoint_package = redPoint_package;
    if (!BattleCache::redPoint_skill) BattleCache::redPoint_skill = redPoint_skill;
    if (!BattleCache::redPoint_mission) BattleCache::redPoint_mission = redPoint_mission;
    setShown(redPoint_skill, BattleCache::availableSkillPoints >= 1);

    drawBars();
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

    wordTimerCD -= dt;
    if (wordTimerCD <= 0) {
        if (p.phsicalAttackMagicRecovery > 0) BattleCache::magicRecovery(1, p.phsicalAttackMagicRecovery);
        wordTimerCD = 1;
        BattleCache::wordTimer += 1;
    }

    if (Text* notice = save_notice.get(); notice && notice->gameObject().activeSelf()) {
        save_notice_time -= dt;
        if (save_notice_time <= 0) {
            notice->gameObject().setActive(false);
            save_notice_time = kSaveNoticeSeconds;
        }
    }

    const std::string diamonds = std::to_string(BattleCache::diamond);
    if (Text* t = diamond_text.get(); t && t->text != diamonds) t->text = diamonds;
    const std::string stones = std::to_string(BattleCache::stone);
    if (Text* t = stone_text.get(); t && t->text != stones) t->text = stones;

    const bool offerDiamonds = BattleCache::diamond < 1 && RewardedAdsScript::canShow();
    setShown(redPoint_getDiamond, offerDiamonds);
    setShown(redPoint_Ad, offerDiamonds);

    if (!BattleCache::isInFight) setShown(redHP, false);

    setShown(protectSheildNoPower, p.valueMP < kSheildCost);
    setShown(bloodSwordNoPower, p.valueMP < kBloodCost);

    tickCooldown(recoveryColddown, kRecoveryLimit, recoveryCD.get(), recoveryCDNum.get());
    tickCooldown(sheildColddown, kSheildLimit, protectSheildCD.get(), protectSheildCDNum.get());
    tickCooldown(bloodColddown, kBloodLimit, bloodSwordCD.get(), bloodSwordCDNum.get());
    tickCooldown(crushColddown, kCrushLimit, crushMoveCD.get(), crushMoveCDNum.get());

    if (recoveryTime >= 0) {
        recoveryTime -= dt;
        recoveryIntervalTime -= dt;
        if (recoveryIntervalTime <= 0) {
            recoveryIntervalTime = 1;
            if (p.valueHP > 0) {
                Transform* h = hero();
                BattleCache::healthRecovery(h ? &h->gameObject() : nullptr, 1,
                                            BattleCache::isInFight ? recoveryInBattle : recoveryOutBattle);
            }
        }
    } else if (recoveryTime != -1) {
        recoveryInBattle = 0;
        recoveryOutBattle = 0;
        recoveryTime = -1;
        recoveryIntervalTime = 1;
    }

    if (shown(mapObject)) drawMap();
    if (shown(miniMapObject)) drawMiniMap();
}

void PlayerActionController::tickCooldown(float& colddown, float limit, Transform* overlay, Text* counter) {
    if (colddown >= 0) {
        colddown -= Time::deltaTime();
        HPMPLineUtil::drawLineVertical(overlay, colddown, limit);
        if (counter) {
            if (!counter->gameObject().activeSelf()) counter->gameObject().setActive(true);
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
// Menu buttons

void PlayerActionController::storePlayerPose() {
    Transform* h = hero();
    if (!h) return;
    BattleCache::playerPosition = h->position();
    BattleCache::playerRotation = h->rotation();
}

void PlayerActionController::restoreStoredPose(Transform& h) {
    if (BattleCache::playerPosition.z == BattleCache::kNoStoredPosition) return;
    Quaternion q = BattleCache::playerRotation;
    // A position stored on its own (the rotation still at its program-start zero) faces ahead.
    bool isRotation = q.w != 0 || q.x != 0 || q.y != 0 || q.z != 0;
    h.setPositionAndRotation(BattleCache::playerPosition, isRotation ? q : Quat::identity);
    BattleCache::playerPosition = {0, 0, BattleCache::kNoStoredPosition};
}

void PlayerActionController::menuScene(const Ref<GameObject>& button, const char* scene) {
    if (!shown(button)) return;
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
    if (!mapObject || mapObject->activeSelf()) return;
    drawMap();
    mapObject->setActive(true);
    miniMapBtnTextSwitch();
}

void PlayerActionController::mapCloseClick() {
    setShown(mapObject, false);
}

void PlayerActionController::miniMapClick() {
    if (!miniMapObject) return;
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
    auto startsWith = [&](const std::string& prefix) { return caption->text.rfind(prefix, 0) == 0; };
    if (shown(miniMapObject)) {
        if (startsWith(Constant::OPEN) || startsWith("Open")) caption->text = Constant::CLOSE_MINI_MAP;
    } else if (startsWith(Constant::CLOSE)) {
        caption->text = Constant::OPEN_MINI_MAP;
    }
}

void PlayerActionController::missionOpenClick() {
    if (!missionObject) return;
    if (missionObject->activeSelf()) {
        missionObject->setActive(false);
        return;
    }
    setShown(redPoint_mission, false);
    MissionController::checkMission(missionDetailObjectList);
    missionObject->setActive(true);
}

void PlayerActionController::missionCloseClick() {
    setShown(missionObject, false);
}

void PlayerActionController::exitClick() {
    if (exitConfirmObject) exitConfirmObject->setActive(!exitConfirmObject->activeSelf());
}

void PlayerActionController::exitConfirmClick() {
    if (!shown(exitConfirmObject)) return;
    exitConfirmObject->setActive(false);
    BattleCache::save();
    SkillUpdate::clearWizardSKill13Cache();
    SceneManager::loadScene("Welcome");
}

void PlayerActionController::exitConfirmCancelClick() {
    setShown(exitConfirmObject, false);
}

void PlayerActionController::saveClick() {
    Text* notice = save_notice.get();
    if (!notice || notice->gameObject().activeSelf()) return;
    notice->gameObject().setActive(true);
    BattleCache::save();
}

} // namespace vh
