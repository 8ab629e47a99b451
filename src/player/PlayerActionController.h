#pragma once
// The battle screen: creates the hero's model when the scene starts, keeps the bars, cooldown
// overlays and counters, the once-a-second energy regeneration and world clock, the skill 4 heal,
// the maps, the currency texts and the red dots, and answers the menu buttons.
#include "platform/Animator.h"
#include "platform/Dictionary.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Text.h"

#include <string>

namespace vh {

class BloodSword;

class PlayerActionController : public Behaviour {
    VH_COMPONENT(PlayerActionController)
public:
    // Energy costs and cooldown limits of the four skills.
    static constexpr int32_t kSheildCost = 50;
    static constexpr int32_t kBloodCost = 100;
    static constexpr float kSheildLimit = 4;
    static constexpr float kCrushLimit = 8;
    static constexpr float kBloodLimit = 15;
    static constexpr float kRecoveryLimit = 30;
    static constexpr float kSaveNoticeSeconds = 2;
    // The save notice while the write is under way; a save that is done says
    // Constant::MENU_SCENE_1_SAVENOTICE, a failed one SaveNotice::text(reason).
    static const std::string kSavingText;

    Ref<Image> protectSheildBtnImg;
    Ref<Image> bloodSwordBtnImg;
    Ref<Image> crushMoveBtnImg;
    Ref<Transform> protectSheildCD;
    Ref<Transform> bloodSwordCD;
    Ref<Transform> crushMoveCD;
    Ref<Transform> recoveryCD;
    Ref<GameObject> redHP;
    Ref<Joystick> leftController;
    Ref<Joystick> rightController;
    Ref<Transform> playerExpLine;
    Ref<Text> levelText;
    Ref<GameObject> buyBack;
    Ref<Text> buyBackCountdown;
    Ref<Image> playerAvatar;
    Ref<Text> playerName;
    float recoveryTime = -1;
    float recoveryIntervalTime = 1; // seconds to the next heal, counted from recoveryTime
    int32_t recoveryInBattle = 0;
    int32_t recoveryOutBattle = 0;
    float recoveryColddown = -1;
    float sheildColddown = -1;
    float bloodColddown = -1;
    float crushColddown = -1;
    Ref<Transform> playerMPLine;
    Ref<Transform> playerHPLine;
    Ref<GameObject> packButton;
    Ref<GameObject> redPoint_package;
    Ref<GameObject> giftButton;
    Ref<GameObject> redPoint_skill;
    Ref<GameObject> storeButton;
    Ref<GameObject> mapObject;
    Ref<Transform> playerTarget;
    Ref<GameObject> missionObject;
    Ref<GameObject> redPoint_mission;
    Ref<GameObject> exitConfirmObject;
    Ref<Text> diamond_text;
    Ref<Text> stone_text;
    Ref<Text> save_notice;
    Ref<GameObject> saveButton;
    Ref<GameObject> protectSheildNoPower;
    Ref<GameObject> bloodSwordNoPower;
    Ref<GameObject> redPoint_getDiamond;
    Ref<GameObject> redPoint_Ad;
    Ref<GameObject> miniMapObject;
    Ref<Image> miniMap;
    Ref<Image> miniMapTarget;
    Ref<Text> miniMapBtnText;
    Ref<Text> protectSheildCDNum;
    Ref<Text> bloodSwordCDNum;
    Ref<Text> crushMoveCDNum;
    Ref<Text> recoveryCDNum;
    Ref<GameObject> moreButton;
    float save_notice_time = kSaveNoticeSeconds;
    Dictionary<std::string, Ref<Text>> missionDetailObjectList;
    float wordTimerCD = 1;
    Ref<Animator> animator;
    Ref<GameObject> player;
    Ref<GameObject> protectSheild;
    Ref<GameObject> sword;
    int32_t preHpValue = 0;
    int32_t preMpValue = 0;

    void setPlayer();
    void setPlayerModule(bool isFromDragon);
    // The five action buttons: the basic attack and skills 1 to 4.
    void attackClick();
    void sheildClick();
    void crushClick();
    void costClick();
    void recoveryClick();
    // The knight's illusion (skill 3, gift 1) and magic circle (skill 3, gift 2).
    void getAurthorShadow(int32_t giftLv);
    void produceMagicCircle(int32_t giftLv);
    // Swaps the knight's model for the dragon for skillLv + 10 seconds, and back.
    void knightTransformDragon(int32_t skillLv);
    void dragonTransformKnight();
    void setRecoveryValDefault();
    void miniMapBtnTextSwitch();

    void packClick();
    void giftClick();
    void storeClick();
    void mapOpenClick();
    void mapCloseClick();
    void miniMapClick();
    void missionOpenClick();
    void missionCloseClick();
    void exitClick();
    void exitConfirmClick();
    void exitConfirmCancelClick();
    // Shows the notice at once ("Saving..."), then how the write ended: done or the failure's reason.
    // The notice stays up two seconds, and until the result is in.
    void saveClick();
    // For a menu over the paused game (the window's pause menu): waits for the save under way, then
    // gives what the battle screen's save notice says; empty without a battle screen.
    static std::string finishSaveNotice();
    // A failed save of any kind (SaveNotice): the save notice shows `text` for `seconds`.
    void showSaveFailure(const std::string& text, float seconds);
    Text* saveNotice() const { return save_notice.get(); }

    // True while the revive panel shows: then the menu bar's buttons do nothing.
    static bool menuLocked();
    // Keeps the hero's pose for the next battle scene to put it back.
    static void storePlayerPose();
    // Puts the hero at the stored pose, if one is stored, and forgets it.
    static void restoreStoredPose(Transform& hero);

    void awake() override;
    void start() override;
    void update() override;

private:
    bool actionAllowed() const;
    bool animationGate(const char* state);
    // Skill 1's and skill 3's gift effects; false when a stalker's spawner found no sword charge.
    bool sheildGift(Transform* hero);
    bool costGift(Transform* hero, BloodSword& blood);
    void recoveryGift(Transform* hero);
    void drawBars();
    void tickCooldown(float& colddown, float limit, Transform* overlay, Text* counter);
    void drawMap();
    void drawMiniMap();
    void menuScene(const Ref<GameObject>& button, const char* scene);
    void showSaveResult(bool ok, const std::string& error);

    bool savePending_ = false;
};

} // namespace vh
