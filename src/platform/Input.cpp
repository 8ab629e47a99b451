#include "platform/Input.h"

namespace vh {

void Input::process() { (void)engine_; }

} // namespace vh
