#pragma once
// The wizard's flame channel: a countdown with its bar and label over the battle screen.
#include "platform/GameObject.h"

namespace vh {

struct Texture2D;

class FireShootChanneling final : public Behaviour {
    VH_COMPONENT(FireShootChanneling)
public:
    static constexpr const char* kBarTexture =
        "sprite/FantasyWooden/normal_ui_set A/UI board Small  parchment";
    static constexpr const char* kFrameTexture = "sprite/Gui_parts/Hp_frame";

    float channeling_time = 0;
    Ref<Transform> canvasTr;
    float max_time = 0;
    Rect healthBar;
    Rect healthFrame;
    Rect nameText;
    const Texture2D* textureHP = nullptr;
    const Texture2D* textureHPFrame = nullptr;

    void start() override;
    void update() override;
    void onGUI(Gui& gui) override;
};

} // namespace vh
