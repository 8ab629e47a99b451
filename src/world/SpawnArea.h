#pragma once
// What ordinary and boss spawn areas share: the pack they own, the refresh window they last spawned
// in (kept in the game state across scene loads), the fight flag while the hero is inside, and the
// drops kept while the scene is away.
#include "platform/Dictionary.h"
#include "platform/GameObject.h"

#include <string>
#include <vector>

namespace vh {

class Text;

class SpawnArea : public Behaviour {
    VH_ABSTRACT_COMPONENT(SpawnArea)
public:
    static constexpr float kFree = -1;

    Dictionary<int32_t, Ref<GameObject>> produceList;
    float refreshTimePot = kFree;
    Ref<GameObject> redHP;
    Ref<Transform> redHPLine;
    Ref<Text> bossName;
    int32_t scenceId = 1;
    std::string rtp_list_key;

    // Stores this area's window in the game state's refresh map under `rtp_list_key`.
    void checkRefresh();
    // The window the world clock is in now.
    float currentWindow() const;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDestroy() override;

protected:
    // Seconds of world clock per refresh window.
    virtual float windowLength() const = 0;
    // Seconds the pack lingers after the hero leaves.
    virtual float leaveDelay() const = 0;
    // Whether leaving now frees the area at once.
    virtual bool freedOnLeaving() const = 0;
    // Produces the pack into `produceList`.
    virtual void spawn() = 0;
};

// The hero's own object; every area reacts to it alone.
bool isHeroCollider(const Collider& other);

} // namespace vh
