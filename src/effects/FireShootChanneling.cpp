/*
 * Runs a channel timer and draws what is left of it. start records the full time and the textures,
 * update counts down and removes the component at zero, and onGUI scales the bar from the two
 * times. channeling_time must therefore be set before start runs.
 */
#include "effects/FireShootChanneling.h"

#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "platform/Gui.h"
#include "platform/Time.h"
#include "state/HPMPLineUtil.h"

namespace vh {

void FireShootChanneling::start() {
    max_time = channeling_time;
    textureHP = EnemyTextModuleCache::getCommonTextureByPath(kBarTexture);
    textureHPFrame = EnemyTextModuleCache::getCommonTextureByPath(kFrameTexture);
}

void FireShootChanneling::update() {
    channeling_time -= Time::deltaTime();
    if (channeling_time <= 0) Object::destroy(this);
}

void FireShootChanneling::onGUI(Gui& gui) {
    if (!canvasTr) return;
    float f = HPMPLineUtil::drawLineFactor(channeling_time, max_time);
    Vector3 p = canvasTr->position();
    float x = p.x - 100, y = p.y + 50;
    // f scales only the bar's width: at 0.5 the bar covers the left 100 of the frame's 200.
    healthFrame = Rect{x, y, 200, 25};
    healthBar = Rect{x, y, 200 * f, 25};
    // Starting 50 in, the 100-wide label sits centred over the 200-wide frame.
    nameText = Rect{x + 50, y - 30, 100, 25};
    gui.drawTexture(healthFrame, textureHPFrame);
    gui.drawTexture(healthBar, textureHP);
    GuiStyle style;
    style.fontSize = 30;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleCenter;
    style.textColor = Color{0, 1, 0, 1};
    gui.label(nameText, Constant::CHANNELING, style);
}

} // namespace vh
