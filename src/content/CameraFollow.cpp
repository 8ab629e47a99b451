/*
 * Places the camera from the hero's position and the view plotNum selects, frame by frame; without
 * a hero it stays put.
 */
#include "content/CameraFollow.h"

#include "content/PlayerSelectController.h"

namespace vh {

int32_t CameraFollow::plotNum = -1;
Ref<Camera> CameraFollow::mainCamera;

void CameraFollow::reset() {
    plotNum = -1;
    mainCamera.reset();
}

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
