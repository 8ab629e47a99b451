/*
 * Moves the player to another chapter after a wait on the portal, a mission check and a countdown.
 * awake takes the target from the object's name; onTriggerStay then drives the steps in order:
 * wait, gate, countdown, transport. Progress lives in stayTime and trCdTime, and the text for the
 * player in notice, which update expires and onGUI draws. Finished missions, the current chapter
 * and the arrival pose are shared through BattleCache.
 */
#include "content/SceneTransportTrigger.h"

#include "content/CameraFollow.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadSceneUtil.h"
#include "platform/Collider.h"
#include "platform/Debug.h"
#include "platform/Gui.h"
#include "platform/SceneManager.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace vh {

namespace {

bool isPlayer(const Collider& other) {
    return other.gameObject().name() == "Player";
}

bool hasMissions(std::initializer_list<const char*> tags) {
    const auto& done = BattleCache::mission;
    return std::all_of(tags.begin(), tags.end(), [&](const char* tag) {
        return std::find(done.begin(), done.end(), tag) != done.end();
    });
}

// Where the hero comes out in town, next to the portal of the chapter it left.
struct Arrival {
    Vector3 position;
    Quaternion rotation;
};

// Null for any other chapter; transport then leaves the stored pose as it is.
const Arrival* townArrival(int32_t fromChapter) {
    static const Arrival kFrom2{{-34.1f, 0.2f, 48.1f}, Quat::fromXYZW(0, 0.9f, 0, 0.5f)};
    static const Arrival kFrom3{{37.1f, 0.2f, 37.2f}, Quat::fromXYZW(0, -0.7f, 0, 0.7f)};
    static const Arrival kFrom4{{-1.9f, 0.2f, -41.7f}, Quat::fromXYZW(0, -0.4f, 0, 0.9f)};
    switch (fromChapter) {
    case 2:
        return &kFrom2;
    case 3:
        return &kFrom3;
    case 4:
        return &kFrom4;
    default:
        return nullptr;
    }
}

} // namespace

// Null means open, but numbers outside 1 to 6 give null too, so the caller has to check the range
// itself. Chapter 5 needs all three of its tags; two are not enough.
const std::string* SceneTransportTrigger::gateNotice(int32_t to) {
    switch (to) {
    case 1:
        return nullptr;
    case 2:
        return hasMissions({"1"}) ? nullptr : &Constant::SCENE_TRAN_NOTICE_2;
    case 3:
        return hasMissions({"2"}) ? nullptr : &Constant::SCENE_TRAN_NOTICE_3;
    case 4:
        return hasMissions({"3"}) ? nullptr : &Constant::SCENE_TRAN_NOTICE_4;
    case 5:
        return hasMissions({"1-1", "2-1", "3-1"}) ? nullptr : &Constant::SCENE_TRAN_NOTICE_5;
    case 6:
        return hasMissions({"4"}) ? nullptr : &Constant::SCENE_TRAN_NOTICE_6;
    default:
        return nullptr;
    }
}

// A name without the prefix keeps the sceneTo already set. "SceneTransport_3" leads to 3; the
// range is not checked until onTriggerStay.
void SceneTransportTrigger::awake() {
    std::string_view name = gameObject().name();
    std::optional<std::string_view> rest = StringUtil::afterPrefix(name, kNamePrefix);
    if (!rest) return;
    std::optional<int32_t> to = StringUtil::parseInt(*rest);
    if (!to) {
        Debug::logWarning("portal " + std::string(name) + " names no chapter; it leads to " +
                          std::to_string(sceneTo));
        return;
    }
    sceneTo = *to;
}

void SceneTransportTrigger::update() {
    if (notice.empty()) return;
    // The timer runs only while a notice is set, so a text that nothing rewrites is gone within
    // about a second.
    if (noticeTime <= 0) {
        notice.clear();
        noticeTime = 1;
    }
    noticeTime -= Time::deltaTime();
}

void SceneTransportTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) trCdTime = kCountdown;
}

// Stepping off with 1.2 s left means a full 3 s on return, while stayTime is kept.
void SceneTransportTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) trCdTime = kCountdown;
}

void SceneTransportTrigger::onTriggerStay(Collider& other) {
    if (!isPlayer(other)) return;
    float dt = Time::deltaTime();
    // Only the first visit waits: nothing but a closed gate sets the wait back.
    if (stayTime < 1) {
        stayTime += dt;
        if (stayTime < 1) return;
    }
    bool known = sceneTo >= 1 && sceneTo <= 6;
    const std::string* closed = gateNotice(sceneTo);
    if (!known || closed) {
        if (closed) notice = *closed;
        stayTime = 0;
        return;
    }
    if (trCdTime > 0) {
        trCdTime -= dt;
        // The cast drops the fraction, so 2.4 s left reads 3 and 0.4 s reads 1; a last step that
        // ends just below zero still reads 1.
        notice = Constant::SCENE_TRAN_NOTICE_ING + std::to_string(static_cast<int32_t>(trCdTime) + 1);
        return;
    }
    transport();
}

void SceneTransportTrigger::transport() {
    trCdTime = 0;
    // The town arrival point is stored only when the hero really leaves: a pose stored while the
    // countdown runs would outlive a step off the portal and place the hero there on the next load of
    // this chapter.
    if (sceneTo == 1)
        if (const Arrival* arrival = townArrival(BattleCache::scenceId)) {
            BattleCache::playerPosition = arrival->position;
            BattleCache::playerRotation = arrival->rotation;
        }
    EnemyTextModuleCache::initEnemyTextAndModule(sceneTo);
    // Must stay after the arrival lookup, which needs the chapter being left: going from 3 to town
    // stores the pose of kFrom3.
    BattleCache::scenceId = sceneTo;
    BattleCache::isInFight = false;
    // Once the ending has been seen, the last portal leads back to town.
    if (BattleCache::scenceId == 6 && hasMissions({"End"})) BattleCache::scenceId = 1;
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

void SceneTransportTrigger::onGUI(Gui& gui) {
    if (notice.empty()) return;
    Camera* camera = CameraFollow::mainCamera.get();
    if (!camera) return;
    Vector3 screen = camera->worldToScreenPoint(transform().position());
    GuiStyle style;
    style.fontSize = 50;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleCenter;
    style.textColor = Color::green();
    // The vertical place comes from the depth, not from screen.y: at z 20 and height 0 the top
    // edge is 700 - 260 = 440.
    gui.label(Rect{screen.x - 45, 700 - 13 * screen.z - height, 100, 20}, notice, style);
}

} // namespace vh
