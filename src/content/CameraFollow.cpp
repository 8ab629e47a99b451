#include "content/CameraFollow.h"

namespace vh {

int32_t CameraFollow::plotNum = -1;
Ref<Camera> CameraFollow::mainCamera;

} // namespace vh
