/*
 * Shows the chapter heading when the object wakes: the current chapter number picks a text and a
 * colour, and both go to a fading message component added to the same object.
 */
#include "content/Plot0Scence.h"

#include "activities/FadingMessageUtil.h"
#include "content/Constant.h"
#include "state/BattleCache.h"

namespace vh {

std::string Plot0Scence::title(int32_t scenceId) {
    switch (scenceId) {
    case 1:
        return Constant::PLOT_OPEN_SHOW_1;
    case 2:
        return Constant::PLOT_OPEN_SHOW_2;
    case 3:
        return Constant::PLOT_OPEN_SHOW_3;
    case 4:
        return Constant::PLOT_OPEN_SHOW_4;
    case 5:
        return Constant::PLOT_OPEN_SHOW_5;
    default:
        return {};
    }
}

void Plot0Scence::awake() {
    int32_t chapter = BattleCache::scenceId;
    // The Misty Woods and the Dragon Valley are titled in red, the others in white.
    float g = chapter == 2 || chapter == 4 ? 0.0f : 1.0f;
    auto* message = gameObject().addComponent<FadingMessageUtil>();
    message->content = title(chapter);
    // Chapter 4 gives g = 0 and thus (1, 0, 0), red; chapter 3 gives (1, 1, 1), white.
    message->content_color = Color{1, g, g, 1};
    message->font = font;
    message->targetTransform = &transform();
}

} // namespace vh
