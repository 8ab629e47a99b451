#pragma once
// The hero-choice screen. Its statics say which hero is played and where the hero stands in battle;
// the component shows the three heroes, walks the chosen one to the showcase point and starts a new
// game with it.
#include "platform/GameObject.h"

namespace vh {

class Animator;
class Image;
class Text;

class PlayerSelectController : public Behaviour {
    VH_COMPONENT(PlayerSelectController)
public:
    // 0 none chosen, 1 Arthur (Knight), 2 ZiMo (Wizard), 3 Flora (Stalker).
    static int32_t roleId;
    // The hero's transform in battle scenes (in dragon form, the dragon); none elsewhere.
    static Ref<Transform> player;
    static void clear();

    // The showcase timer's idle value.
    static constexpr float kIdle = 999;

    Ref<GameObject> arthur;
    Ref<GameObject> ziMo;
    Ref<GameObject> flora;
    Ref<GameObject> arya; // escorts Arthur's showcase
    Ref<GameObject> detailBroad;
    Ref<Text> basicInfoText;
    Ref<Text> bgText;
    Ref<Image> basicIcon;
    Ref<GameObject> selectList;
    Ref<Text> loadText;
    Ref<Transform> exhibition;
    Vector3 orginalPosition{0, 0, 0};
    Vector3 aryaOrginalPosition{0, 0, 0};
    float walkTime = kIdle;
    Ref<Animator> checkTraget; // the model on show
    Ref<GameObject> dragon;    // shown for Arthur before he steps out of it

    void start() override;
    void update() override;

    void checkDetail(int type);
    void exitDetail();
    void checkConfirm();

private:
    void makeDragon();
    void walkOut(GameObject& model);
    void finishWalkOut(GameObject& model);
    void walkBack(GameObject& model);
    void finishWalkBack(GameObject& model);
};

} // namespace vh
