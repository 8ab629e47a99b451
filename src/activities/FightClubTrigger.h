#pragma once
// A fight club: walking up to it outside combat offers a challenge against a strong opponent for
// 5 Karl's Stones or 1 diamond; 3.2 s after paying the opponent appears as an elite inside the club's
// fighting circle.
#include "platform/GameObject.h"

#include <string>
#include <vector>

namespace vh {

class Text;

class FightClubTrigger final : public Behaviour {
    VH_COMPONENT(FightClubTrigger)
public:
    static constexpr float kIdle = 999;
    static constexpr float kCountdown = 3.2f;
    static constexpr int32_t kStonePrice = 5;
    static constexpr int32_t kDiamondPrice = 1;

    Ref<GameObject> fightClubBoard;
    Ref<Text> fightClubDescribe;
    Ref<GameObject> figthClubConfirm;
    Ref<GameObject> figthClubConfirmDiamond;
    int32_t heroId = 0;
    Ref<Text> fightClubCD;
    Ref<GameObject> fightCircle;
    // Seconds until the next step; kIdle when none is pending.
    float noticeTime = kIdle;
    // 1 while a paid countdown runs, 0 otherwise.
    int32_t noticeType = 0;
    std::vector<int32_t> produceList;

    // The opponent's name on the offer board.
    static const std::string& opponentName(int32_t heroId);

    // Shows the offer, unless a fight is on.
    void init();
    // Pays with a diamond (payType 1) or with stones (anything else).
    void confirm(int32_t payType);
    void cancel();
    void reset();

    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDestroy() override;

private:
    void startFight();
    void showPayButtons(bool shown);
};

} // namespace vh
