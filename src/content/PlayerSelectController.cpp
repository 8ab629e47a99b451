/*
 * Runs the hero choice as a small state machine over roleId, walkTime and checkTraget. checkDetail
 * picks a model and starts a one-second walk, which update carries forward while a role is set and
 * backward once exitDetail has zeroed it. Between walks the timer holds kIdle and update does
 * nothing. Arthur differs from the others: a dragon stands in for him until his walk ends.
 * checkConfirm then starts the game or sends the player to choose a save slot.
 */
#include "content/PlayerSelectController.h"

#include "activities/SaveNotice.h"
#include "content/Constant.h"
#include "content/DataSaveController.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadSceneUtil.h"
#include "content/WelcomeAction.h"
#include "effects/CommonParticleUtil.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Light.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "platform/StaticReset.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

namespace vh {

int32_t PlayerSelectController::roleId = 0;
Ref<Transform> PlayerSelectController::player;
VH_RESET_STATICS(PlayerSelectController::roleId, PlayerSelectController::player);

void PlayerSelectController::clear() {
    roleId = 0;
    player.reset();
}

namespace {
constexpr const char* kWalk = "Walk";
constexpr const char* kKnightIcon = "Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur";

// An empty reference gives null, so callers need to test just the result.
Animator* animatorOf(const Ref<GameObject>& go) {
    return go ? go->getComponentInChildren<Animator>(true) : nullptr;
}

void setLight(GameObject& model, bool on) {
    if (Light* light = model.getComponentInChildren<Light>(true)) light->setEnabled(on);
}

void setActive(const Ref<GameObject>& go, bool active) {
    if (go) go->setActive(active);
}

void setText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// A model with a Rigidbody is moved through the physics body, others directly by their transform.
void moveTo(GameObject& go, Vector3 position) {
    if (Rigidbody* body = go.getComponent<Rigidbody>())
        body->movePosition(position);
    else
        go.transform().setPosition(position);
}

// An approach whose speed is proportional to the remaining gap.
void stepToward(GameObject& go, Vector3 target) {
    // At 60 frames per second each step covers 3/60 = 5% of the gap, which leaves about 5% of the
    // way after one second. The finish methods deal with that remainder.
    Vector3 from = go.transform().position();
    moveTo(go, from + (target - from) * (Time::deltaTime() * 3.0f));
}
} // namespace

void PlayerSelectController::start() {
    // The escort's starting place is kept so that walkBack can return her to it.
    if (arya) aryaOrginalPosition = arya->transform().position();
    SaveNotice::showFolderInUse();
}

// Shows the details of a hero and starts the walk to the showcase. Types 2 and 3 share one path,
// type 1 goes through the dragon, and any other value just hides the list without touching the
// role or the timer.
void PlayerSelectController::checkDetail(int type) {
    if (type == 2 || type == 3) {
        setActive(detailBroad, true);
        const Ref<GameObject>& model = type == 2 ? ziMo : flora;
        checkTraget = animatorOf(model);
        if (!checkTraget) return;
        // An animator was found, so the model exists and can be dereferenced here.
        setLight(*model, true);
        setText(basicInfoText,
                type == 2 ? Constant::HERO_MAGIC_BASIC_INFO : Constant::HERO_STALKER_BASIC_INFO);
        setText(bgText, type == 2 ? Constant::HERO_MAGIC_BG_INFO : Constant::HERO_STALKER_BG_INFO);
        if (basicIcon)
            basicIcon->sprite = EnemyTextModuleCache::getCommonSpriteByPath(
                type == 2 ? "sprite/wizard_avatar" : "sprite/stalker_avatar");
        roleId = type;
        walkTime = 1;
        // Taken before the first step moves the model, because walkBack needs the place it left.
        orginalPosition = model->transform().position();
        setActive(selectList, false);
    } else if (type == 1) {
        setActive(detailBroad, true);
        if (!dragon) makeDragon();
        // No dragon could be made, so the role and the timer stay as they were.
        if (!dragon) return;
        checkTraget = animatorOf(dragon);
        setText(basicInfoText, Constant::HERO_KNIGHT_BASIC_INFO);
        setText(bgText, Constant::HERO_KNIGHT_BG_INFO);
        if (basicIcon) basicIcon->sprite = EnemyTextModuleCache::getCommonSpriteByPath(kKnightIcon);
        roleId = 1;
        walkTime = 1;
        // The way back is measured from Arthur's place, since he replaces the dragon when the walk
        // ends.
        if (arthur) orginalPosition = arthur->transform().position();
        setActive(arthur, false);
        setActive(selectList, false);
    } else {
        setActive(selectList, false);
    }
}

// Arthur is first shown as the dragon he can turn into, made from the red dragon's model.
void PlayerSelectController::makeDragon() {
    if (!arthur) return;
    std::optional<HeroBaseVO> record = EnemyTextModuleCache::getEnemyTextById(2);
    // The model is found in two steps: the enemy record with id 2 supplies the key under which the
    // module is stored. If either is missing, dragon stays empty and checkDetail stops.
    const GameObject* tmpl = record ? EnemyTextModuleCache::getEnemyModuleById(record->animator) : nullptr;
    if (!tmpl) return;
    Transform& knight = arthur->transform();
    GameObject* go = Object::instantiate(*tmpl, knight.parent());
    go->setName("DragonKnight");
    go->transform().setLocalScale({0.35f, 0.35f, 0.35f});
    go->transform().setPositionAndRotation(knight.position(), knight.rotation());
    Rigidbody* body = go->getComponent<Rigidbody>();
    if (!body) body = go->addComponent<Rigidbody>();
    body->isKinematic = false;
    // The frozen height and rotation leave the body free to move in x and z alone.
    body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    dragon = go;
}

void PlayerSelectController::update() {
    // The exact float comparison holds because kIdle is assigned as is and this return keeps it
    // from being counted down.
    if (!checkTraget || walkTime == kIdle) return;
    GameObject& model = checkTraget->gameObject();
    // The role gives the direction. The timer may drop below zero in the last step, and the
    // matching finish method then runs in the next update.
    if (roleId >= 1) {
        if (walkTime > 0)
            walkOut(model);
        else
            finishWalkOut(model);
    } else {
        if (walkTime > 0)
            walkBack(model);
        else
            finishWalkBack(model);
    }
}

void PlayerSelectController::walkOut(GameObject& model) {
    walkTime -= Time::deltaTime();
    // The dragon flies on the spot while the escort walks to the showcase point; checkTraget
    // itself is not moved for this role.
    if (roleId == 1) {
        if (Animator* wings = animatorOf(dragon)) wings->setBool("Dragon Fly", true);
        if (Animator* escort = animatorOf(arya)) escort->setBool(kWalk, true);
        if (arya && exhibition) stepToward(*arya, exhibition->position());
        return;
    }
    Animator& hero = *checkTraget;
    // The flag is set right after the roll, so the roll starts once per walk and not in each
    // frame.
    if (!hero.getBool(kWalk)) {
        if (roleId == 2) hero.play("arthur_roll_01");
        hero.setBool(kWalk, true);
    }
    if (exhibition) stepToward(model, exhibition->position());
}

void PlayerSelectController::finishWalkOut(GameObject& model) {
    // Going idle first makes this a one-time step.
    walkTime = kIdle;
    if (roleId == 1) {
        if (arthur) {
            arthur->setActive(true);
            // Arthur takes over the dragon's position, so this has to come before the dragon is
            // destroyed.
            if (dragon) arthur->transform().setPosition(dragon->transform().position());
        }
        if (dragon) Object::destroy(dragon);
        // checkTraget pointed at the dragon's animator; from here on the light, the walk back and
        // the confirmation concern Arthur.
        checkTraget = animatorOf(arthur);
        if (checkTraget) checkTraget->play("arthur_attack_01");
        if (arthur) setLight(*arthur, true);
        if (Animator* escort = animatorOf(arya); escort && escort->getBool(kWalk))
            escort->setBool(kWalk, false);
        return;
    }
    checkTraget->setBool(kWalk, false);
    checkTraget->play("arthur_attack_01");
    if (roleId != 2) return;
    CommonParticleUtil::produceMagicSheildParticle(1, &model.transform(), 3);
    if (!exhibition) return;
    // The approach never quite arrives; the wizard ends on the showcase line.
    Vector3 at = model.transform().position();
    float goal = exhibition->position().z;
    // Which side counts as short depends on where the walk began. Starting at z = 0 with a goal of
    // 10, a stop at 9.5 is moved to 10, while one at 10.2 is left alone.
    bool stoppedShort = orginalPosition.z <= goal ? at.z < goal : at.z > goal;
    if (stoppedShort) moveTo(model, {at.x, at.y, goal});
}

void PlayerSelectController::walkBack(GameObject& model) {
    walkTime -= Time::deltaTime();
    checkTraget->setBool(kWalk, false);
    stepToward(model, orginalPosition);
    // The escort is stepped back just when she is away from her starting place, so the other
    // heroes' returns leave her alone.
    if (arya && arya->transform().position() != aryaOrginalPosition) {
        if (Animator* escort = animatorOf(arya)) escort->setBool(kWalk, false);
        stepToward(*arya, aryaOrginalPosition);
    }
}

void PlayerSelectController::finishWalkBack(GameObject& model) {
    walkTime = kIdle;
    // Closes the gap that the proportional steps leave open.
    if (model.transform().position() != orginalPosition) moveTo(model, orginalPosition);
    if (arya && arya->transform().position() != aryaOrginalPosition) moveTo(*arya, aryaOrginalPosition);
    // With no model on show, update stops at its first test and checkConfirm does nothing.
    checkTraget.reset();
}

// Clearing the role while restarting the timer is what makes update walk the model back.
// checkTraget is kept until finishWalkBack because the return still needs it.
void PlayerSelectController::exitDetail() {
    if (checkTraget) setLight(checkTraget->gameObject(), false);
    setActive(detailBroad, false);
    setActive(selectList, true);
    setText(basicInfoText, "");
    setText(bgText, "");
    roleId = 0;
    walkTime = 1;
}

void PlayerSelectController::checkConfirm() {
    // Both a model on show and a chosen role are required, so confirming after exitDetail has no
    // effect.
    if (!checkTraget || roleId < 1) return;
    if (loadText) loadText->gameObject().setActive(true);
    if (DataSaveController::loadFileOccupied()) {
        // Every slot is taken: the player picks one to overwrite.
        WelcomeAction::isResume = false;
        SceneManager::loadScene("SaveDataSelect");
        return;
    }
    // A slot is free, so the new game is saved first and the battle state and shared content are
    // prepared before the scene changes.
    DataSaveController::loadFileSave();
    BattleCache::init(false);
    BattleCache::clear();
    EnemyTextModuleCache::initCommonTextAndModule();
    // getSceneName reads the chapter from BattleCache and may store a default spawn there, so it
    // has to follow the init and clear calls.
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

} // namespace vh
