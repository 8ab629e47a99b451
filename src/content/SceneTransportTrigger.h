#pragma once
// A portal between chapters. Standing on it for a second starts a three-second countdown (shown over
// the portal) once the mission that opens the target chapter is done; at zero the chapter changes.
#include "platform/GameObject.h"

#include <string>

namespace vh {

class SceneTransportTrigger final : public Behaviour {
    VH_COMPONENT(SceneTransportTrigger)
public:
    static constexpr const char* kNamePrefix = "SceneTransport_";
    static constexpr float kCountdown = 3;

    int32_t sceneTo = 1;
    float stayTime = 0;
    float trCdTime = kCountdown;
    std::string notice;
    float noticeTime = 1;
    // Screen offset of the notice, per portal.
    float height = 0;

    // The text that stops the player at a closed portal, or none when the portal to `sceneTo` is open.
    static const std::string* gateNotice(int32_t sceneTo);

    void awake() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onGUI(Gui& gui) override;

private:
    void transport();
};

} // namespace vh
