#pragma once
// The revive panel the hero's death opens: revive on the spot for a diamond or for watching an advert,
// retry the chapter, or leave to the title screen. When nobody chooses, the death countdown ends in a
// retry.
#include "platform/Button.h"
#include "platform/Text.h"

namespace vh {

class BuyBackAction : public Behaviour {
    VH_COMPONENT(BuyBackAction)
public:
    // The panel of the current battle screen, for the static ways out.
    static Ref<Transform> tr;
    Ref<Transform> playerHPLine;
    Ref<Text> diamondText;
    Ref<Button> adButton;
    Ref<Text> adText;
    static Ref<Transform> playerHPLineCom;

    static constexpr float kReviveShieldSeconds = 2;

    // Revive for one diamond.
    void buyback();
    // Revive for watching an advert: shows one with the revive pending; the reward revives.
    void adBack();
    // The revive an advert reward performs, only while the panel is still up.
    static void adBackCom();
    // Retry: the chapter starts again.
    void tryAg();
    static void tryStaticAg();
    static void tryAgCom();
    // Leave to the title screen, saving first.
    void exit();

    static bool panelShown();

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // The diamond count the panel shows: the diamonds in hand.
    void showDiamonds();
    // Back on the spot with full health and a short shield; `bar` is the health bar to redraw.
    static void revive(Transform* bar);
};

} // namespace vh
