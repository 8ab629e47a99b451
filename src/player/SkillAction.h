#pragma once
// The skill tree screen: four skills with three gifts each for the current hero. A point learns one
// gift of a skill or raises it, up to level 10; a reset, for a diamond or a watched advert, gives all
// points back. Everything that lasts lives in the game state; the screen only holds its gift images.
#include "platform/Button.h"
#include "platform/Dictionary.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <cstdint>
#include <string>

namespace vh {

class SkillAction : public Behaviour {
    VH_COMPONENT(SkillAction)
public:
    static constexpr int32_t kMaxLevel = 10;
    static constexpr int32_t kResetPrice = 1;

    Ref<GameObject> skillInfoObject;
    Ref<Image> sillInfoImage;
    Ref<Text> skillInfoBasic;
    Ref<Text> skillInfoLv;
    Ref<Text> skillInfoDescribe;
    Ref<Text> skillGiftInfoDescribe;
    Ref<Button> skillLearnBtn;
    Ref<Text> diamond_text;
    Ref<Text> available_points_text;
    Ref<Button> adRestBtn;
    // The gift images of the screen by skill, then gift; filled when the screen starts.
    Dictionary<int32_t, Dictionary<int32_t, Ref<Image>>> lotImages;
    std::string imagePrefix = "sprite/skill/skill";

    void skillInfoClick();
    void skillInfoLearn();
    void skillInfoConcel();
    void resetSkillPoints();
    void watchAd();
    void backClick();
    void setGiftFalse(Image* image);
    void resetWorker();
    // The skill name line coloured by gift: 1 yellow, 2 red, 3 blue; other types unchanged.
    static std::string getSkillNameColorByLv(int32_t type, const std::string& itemName);
    // Takes back every learned gift and its permanent bonuses and returns all points.
    static void resetSkills();

    void start() override;
    void update() override;

private:
    void showPoints();
};

} // namespace vh
