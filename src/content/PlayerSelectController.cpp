#include "content/PlayerSelectController.h"

namespace vh {

int32_t PlayerSelectController::roleId = 0;
Ref<Transform> PlayerSelectController::player;

void PlayerSelectController::clear() {
    roleId = 0;
    player.reset();
}

} // namespace vh
