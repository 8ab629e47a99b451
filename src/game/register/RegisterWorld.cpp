/*
 * Describes the scene-flow, story and spawn-area components to TypeRegistry and adds two console
 * paths. registerWorldTypes is the entry point and runs four helpers, three for types and one for
 * paths. Each type that has fields pairs their names with member pointers, and types that share
 * fields name a common base. The path handlers are lambdas that read the live world when they are
 * called, so registering needs no hero or portal to exist yet.
 */
#include "game/register/Registration.h"

#include "activities/FadingMessageUtil.h"
#include "content/CameraFollow.h"
#include "content/InvisiableWallCollider.h"
#include "content/PlayerSelectController.h"
#include "content/Plot0Scence.h"
#include "content/Plot1Scence.h"
#include "content/Plot2Scence.h"
#include "content/Plot3Scence.h"
#include "content/Plot4Scence.h"
#include "content/Plot5Scence.h"
#include "content/SceneTransportTrigger.h"
#include "platform/Animator.h"
#include "platform/ConsolePaths.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/TypeRegistry.h"
#include "world/AreaTrigger.h"
#include "world/AreaTriggerBoss.h"
#include "world/AreaTriggerElite.h"

namespace vh {

namespace {

// The compiler checks each member pointer but not the string beside it, so renaming a member
// leaves the registered name as it was.
void registerSceneFlow() {
    TypeRegistry::add<SceneTransportTrigger>()
        .field("sceneTo", &SceneTransportTrigger::sceneTo)
        .field("stayTime", &SceneTransportTrigger::stayTime)
        .field("trCdTime", &SceneTransportTrigger::trCdTime)
        .field("notice", &SceneTransportTrigger::notice)
        .field("noticeTime", &SceneTransportTrigger::noticeTime)
        .field("height", &SceneTransportTrigger::height);
    TypeRegistry::add<CameraFollow>()
        .field("offset3", &CameraFollow::offset3)
        .field("rotation3", &CameraFollow::rotation3)
        .field("offset2", &CameraFollow::offset2)
        .field("rotation2", &CameraFollow::rotation2);
    TypeRegistry::add<InvisiableWallCollider>();
}

// The template keyword is required because the type returned by add depends on T; without it the
// angle bracket after base would be read as a less-than sign.
template <class T> void registerSequence() {
    TypeRegistry::add<T>().template base<PlotScence>();
}

void registerStory() {
    TypeRegistry::add<Plot0Scence>().field("font", &Plot0Scence::font);
    // The shared fields are listed once on the base, and Plot1Scence to Plot5Scence refer to them
    // by naming it. Plot0Scence names no base and registers just its font.
    TypeRegistry::addBase<PlotScence>()
        .field("red", &PlotScence::red)
        .field("green", &PlotScence::green)
        .field("blue", &PlotScence::blue)
        .field("purple", &PlotScence::purple)
        .field("player", &PlotScence::player)
        .field("leftDoor", &PlotScence::leftDoor)
        .field("rightDoor", &PlotScence::rightDoor)
        .field("battleCanvas", &PlotScence::battleCanvas);
    registerSequence<Plot1Scence>();
    registerSequence<Plot2Scence>();
    registerSequence<Plot3Scence>();
    registerSequence<Plot4Scence>();
    registerSequence<Plot5Scence>();
    TypeRegistry::add<FadingMessageUtil>()
        .field("DURATION", &FadingMessageUtil::DURATION)
        .field("content", &FadingMessageUtil::content)
        .field("targetTransform", &FadingMessageUtil::targetTransform)
        .field("font", &FadingMessageUtil::font)
        .field("content_color", &FadingMessageUtil::content_color)
        .field("displayObject", &FadingMessageUtil::displayObject);
}

void registerAreas() {
    TypeRegistry::addBase<SpawnArea>()
        .field("refreshTimePot", &SpawnArea::refreshTimePot)
        .field("redHP", &SpawnArea::redHP)
        .field("redHPLine", &SpawnArea::redHPLine)
        .field("bossName", &SpawnArea::bossName)
        .field("scenceId", &SpawnArea::scenceId)
        .field("rtp_list_key", &SpawnArea::rtp_list_key);
    TypeRegistry::add<AreaTrigger>().base<SpawnArea>();
    TypeRegistry::add<AreaTriggerBoss>().base<SpawnArea>();
    // Unlike the two types above, this one names no SpawnArea base, so a field added to
    // SpawnArea's entry is not registered for it here.
    TypeRegistry::add<AreaTriggerElite>()
        .field("produceList", &AreaTriggerElite::produceList)
        .field("parentTr", &AreaTriggerElite::parentTr);
}

// What a script sees of the world: where the hero stands and what the portals say.
void registerWorldPaths() {
    ConsolePaths::add("hero", "where the hero stands and faces: position [x, y, z], yaw", [] {
        Transform* hero = PlayerSelectController::player.get();
        // With no hero the answer is an empty Json value instead of a position.
        if (!hero) return Json();
        Vector3 p = hero->position();
        return Json{{"position", {p.x, p.y, p.z}}, {"yaw", hero->eulerAngles().y}};
    });
    ConsolePaths::add("portals", "each portal's notice, by object name", [] {
        Json out = Json::object();
        // Keyed by object name, so when two portals share a name the later one in liveObjects
        // replaces the earlier; with no portals the answer is an empty object.
        for (GameObject* go : Engine::current().liveObjects())
            if (auto* portal = go->getComponent<SceneTransportTrigger>()) out[go->name()] = portal->notice;
        return out;
    });
}

} // namespace

void registerWorldTypes() {
    registerSceneFlow();
    registerStory();
    registerAreas();
    registerWorldPaths();
}

} // namespace vh
