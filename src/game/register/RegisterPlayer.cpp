#include "game/register/Registration.h"

#include "activities/BuyBackAction.h"
#include "platform/Handlers.h"
#include "platform/TypeRegistry.h"
#include "player/DragActionUil.h"
#include "player/PlayerActionController.h"
#include "player/PlayerMoveController.h"

namespace vh {

namespace {

void registerBattleScreen() {
    using P = PlayerActionController;
    TypeRegistry::add<P>()
        .field("protectSheildBtnImg", &P::protectSheildBtnImg)
        .field("bloodSwordBtnImg", &P::bloodSwordBtnImg)
        .field("crushMoveBtnImg", &P::crushMoveBtnImg)
        .field("protectSheildCD", &P::protectSheildCD)
        .field("bloodSwordCD", &P::bloodSwordCD)
        .field("crushMoveCD", &P::crushMoveCD)
        .field("recoveryCD", &P::recoveryCD)
        .field("redHP", &P::redHP)
        .field("leftController", &P::leftController)
        .field("rightController", &P::rightController)
        .field("playerExpLine", &P::playerExpLine)
        .field("levelText", &P::levelText)
        .field("buyBack", &P::buyBack)
        .field("buyBackCountdown", &P::buyBackCountdown)
        .field("playerAvatar", &P::playerAvatar)
        .field("playerName", &P::playerName)
        .field("recoveryTime", &P::recoveryTime)
        .field("recoveryIntervalTime", &P::recoveryIntervalTime)
        .field("recoveryInBattle", &P::recoveryInBattle)
        .field("recoveryOutBattle", &P::recoveryOutBattle)
        .field("recoveryColddown", &P::recoveryColddown)
        .field("sheildColddown", &P::sheildColddown)
        .field("bloodColddown", &P::bloodColddown)
        .field("crushColddown", &P::crushColddown)
        .field("playerMPLine", &P::playerMPLine)
        .field("playerHPLine", &P::playerHPLine)
        .field("packButton", &P::packButton)
        .field("redPoint_package", &P::redPoint_package)
        .field("giftButton", &P::giftButton)
        .field("redPoint_skill", &P::redPoint_skill)
        .field("storeButton", &P::storeButton)
        .field("mapObject", &P::mapObject)
        .field("playerTarget", &P::playerTarget)
        .field("missionObject", &P::missionObject)
        .field("redPoint_mission", &P::redPoint_mission)
        .field("exitConfirmObject", &P::exitConfirmObject)
        .field("diamond_text", &P::diamond_text)
        .field("stone_text", &P::stone_text)
        .field("save_notice", &P::save_notice)
        .field("saveButton", &P::saveButton)
        .field("protectSheildNoPower", &P::protectSheildNoPower)
        .field("bloodSwordNoPower", &P::bloodSwordNoPower)
        .field("redPoint_getDiamond", &P::redPoint_getDiamond)
        .field("redPoint_Ad", &P::redPoint_Ad)
        .field("miniMapObject", &P::miniMapObject)
        .field("miniMap", &P::miniMap)
        .field("miniMapTarget", &P::miniMapTarget)
        .field("miniMapBtnText", &P::miniMapBtnText)
        .field("protectSheildCDNum", &P::protectSheildCDNum)
        .field("bloodSwordCDNum", &P::bloodSwordCDNum)
        .field("crushMoveCDNum", &P::crushMoveCDNum)
        .field("recoveryCDNum", &P::recoveryCDNum)
        .field("moreButton", &P::moreButton)
        .field("save_notice_time", &P::save_notice_time)
        .field("wordTimerCD", &P::wordTimerCD)
        .field("animator", &P::animator)
        .field("player", &P::player)
        .field("protectSheild", &P::protectSheild)
        .field("sword", &P::sword)
        .field("preHpValue", &P::preHpValue)
        .field("preMpValue", &P::preMpValue);

    Handlers::method("PlayerActionController.packClick", &P::packClick);
    Handlers::method("PlayerActionController.giftClick", &P::giftClick);
    Handlers::method("PlayerActionController.storeClick", &P::storeClick);
    Handlers::method("PlayerActionController.mapOpenClick", &P::mapOpenClick);
    Handlers::method("PlayerActionController.mapCloseClick", &P::mapCloseClick);
    Handlers::method("PlayerActionController.miniMapClick", &P::miniMapClick);
    Handlers::method("PlayerActionController.missionOpenClick", &P::missionOpenClick);
    Handlers::method("PlayerActionController.missionCloseClick", &P::missionCloseClick);
    Handlers::method("PlayerActionController.exitClick", &P::exitClick);
    Handlers::method("PlayerActionController.exitConfirmClick", &P::exitConfirmClick);
    Handlers::method("PlayerActionController.exitConfirmCancelClick", &P::exitConfirmCancelClick);
    Handlers::method("PlayerActionController.saveClick", &P::saveClick);
}

void registerMovement() {
    using M = PlayerMoveController;
    TypeRegistry::add<M>()
        .field("leftController", &M::leftController)
        .field("rightController", &M::rightController)
        .field("speedMovements", &M::speedMovements)
        .field("speedContinuousLook", &M::speedContinuousLook)
        .field("speedProgressiveLook", &M::speedProgressiveLook)
        .field("playerExpLine", &M::playerExpLine)
        .field("levelText", &M::levelText)
        .field("buyBack", &M::buyBack)
        .field("buyBackCountdown", &M::buyBackCountdown)
        .field("swordObject", &M::swordObject)
        .field("sheildObject", &M::sheildObject)
        .field("isFromDragon", &M::isFromDragon)
        .field("_rigidbody", &M::_rigidbody)
        .field("animator", &M::animator)
        .field("buyBackCountdownTime", &M::buyBackCountdownTime)
        .field("continuousRightController", &M::continuousRightController);

    TypeRegistry::add<DragActionUil>()
        .field("isMouseDown", &DragActionUil::isMouseDown)
        .field("startPosition", &DragActionUil::startPosition);
}

void registerRevivePanel() {
    using B = BuyBackAction;
    TypeRegistry::add<B>()
        .field("playerHPLine", &B::playerHPLine)
        .field("diamondText", &B::diamondText)
        .field("adButton", &B::adButton)
        .field("adText", &B::adText);
    Handlers::method("BuyBackAction.buyback", &B::buyback);
    Handlers::method("BuyBackAction.tryAg", &B::tryAg);
    Handlers::method("BuyBackAction.exit", &B::exit);
    Handlers::function("BuyBackAction.tryStaticAg", &B::tryStaticAg);
}

} // namespace

void registerPlayerTypes() {
    registerBattleScreen();
    registerMovement();
    registerRevivePanel();
}

} // namespace vh
