/*
 * Places the camera at a fixed offset from the hero on each update, in battle or story view;
 * without a hero it stays put.
 */
#include "content/CameraFollow.h"

#include "content/PlayerSelectController.h"
#include "platform/StaticReset.h"

namespace vh {

int32_t CameraFollow::plotNum = -1;
Ref<Camera> CameraFollow::mainCamera;
VH_RESET_STATICS(CameraFollow::plotNum, CameraFollow::mainCamera);

void CameraFollow::awake() {
    mainCamera = getComponent<Camera>();
}

void CameraFollow::update() {
    Transform* player = PlayerSelectController::player.get();
    if (!player) return;
    bool battleView = plotNum == -1;
    // The offset is subtracted: a hero at the origin puts the battle camera at (0, 10, -8.5).
    transform().setPosition(player->position() - (battleView ? offset3 : offset2));
    const Quaternion& wanted = battleView ? rotation3 : rotation2;
    if (!Quat::approximately(transform().rotation(), wanted)) transform().setRotation(wanted);
}

} // namespace vh
