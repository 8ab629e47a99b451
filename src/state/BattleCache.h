#pragma once
// The single, process-wide game state. Every field and operation is static and lives for the whole
// run of the program, across scene loads.
#include "items/ReservedItemVO.h"
#include "platform/Dictionary.h"
#include "platform/GameObject.h"
#include "state/HeroBaseVO.h"
#include "state/LoadItemVO.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vh {

class Animator;

class BattleCache {
public:
    // Fields in declaration order, with their values at program start.
    static Dictionary<int32_t, HeroBaseVO> enemiesDic;
    static Dictionary<int32_t, Ref<Animator>> enemiesAnimator;
    static Dictionary<int32_t, Ref<GameObject>> enemiesMiniTarget;
    static Dictionary<int32_t, HeroBaseVO> guardDic;
    static Dictionary<int32_t, Ref<Animator>> guardAnimator;
    static HeroBaseVO player;
    static Dictionary<int32_t, std::vector<std::string>> buffGain;
    static Dictionary<int32_t, std::string> skillLv;
    static int32_t availableSkillPoints;
    static int32_t level;
    static int32_t gold;
    static int32_t diamond;
    static int32_t stone;
    static int32_t exp;
    static int32_t scenceId;
    static Vector3 playerPosition;    // z = -99999: none stored
    static Quaternion playerRotation; // (0, 0, 0, 0) at start
    static std::vector<std::string> mission;
    static Dictionary<int32_t, LoadItemVO> current_item;
    static Dictionary<int32_t, LoadItemVO> package_list;
    static std::vector<std::string> pickup_filter_list;
    static int32_t extraAdReward;
    static float wordTimer;
    static Ref<GameObject> redPoint_package;
    static Ref<GameObject> redPoint_skill;
    static Ref<GameObject> redPoint_mission;
    // A mission was completed since the player last opened the mission list: the mission dot of
    // every battle screen shows it, also of one made after the kill.
    static bool missionDotLit;
    static std::mutex Lock;
    static bool isInFight;
    static Dictionary<std::string, float> refreshTimePot_list;
    static Dictionary<std::string, std::vector<ReservedItemVO>> reservedItems_list;

    static constexpr float kNoStoredPosition = -99999.0f;

    // Game set-up and persistence. `init` is false when the slot to resume is unreadable: then nothing
    // is started and no slot is in use, so nothing can overwrite it.
    static bool init(bool isResume);
    static void reset();
    static void setPlayer();
    // Encodes the game and hands the slot's write to the writer (SaveFiles::submit); `done` hears how
    // the write ended, on the frame thread, and must not save again. False when the save is known to
    // have failed by the time it returns: no slot in use, a state the game could not load back (the
    // old slot stays), or a failed write in the immediate mode. A failure is logged as an error.
    using SaveDone = std::function<void(bool ok, const std::string& error)>;
    static bool save(SaveDone done = {});
    static void clear();
    static void clearCommonParam();

    // Experience.
    static void lvUpPlayer(int32_t upLv);

    // Damage and recovery: fighters addressed by id (1 the player, >= 100000 guards, else enemies).
    static int32_t physicalHurt(int32_t fromId, int32_t toId, float damgeFactor, float defendFactor);
    static int32_t physicalHurt(int32_t fromId, int32_t toId) { return physicalHurt(fromId, toId, 1, 1); }
    static int32_t magicalHurt(int32_t fromId, int32_t toId, float damgeFactor, float defendFactor);
    static void magicRecovery(int32_t toId, int32_t recoveryValue);
    static void healthRecovery(GameObject* toGO, int32_t toId, int32_t recoveryValue);

    // Enemy registry.
    static bool existEnemies(int32_t id);
    static bool existAnimator(int32_t id);
    static void setEnemies(const HeroBaseVO& dir);
    static void setAnimatorList(int32_t id, Ref<Animator> ani);
    static void clearByEnemyId(int32_t id);
    static void clearMiniTargetByEnemyId(int32_t id);
    static bool isCleanOutEnemies(const Dictionary<int32_t, Ref<GameObject>>* produceList);
    static bool isAllAliveEnemies(const Dictionary<int32_t, Ref<GameObject>>* produceList);
    static bool isCleanOutAllEnemies();

    // Add to the currency, held within int32 at either end, and save.
    static void setDiamond(int32_t diff);
    static void setStone(int32_t diff);
    // value + diff, held within int32: counts of currency, experience and items never wrap.
    static int32_t saturatingAdd(int32_t value, int64_t diff);
};

} // namespace vh
