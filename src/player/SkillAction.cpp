/*
 * Shows and changes the learned skills kept in BattleCache::skillLv, where a skill number maps to
 * gift and level as text, so "3:4" is gift 3 at level 4. Object names carry the data: start
 * indexes the gift images by name, skillInfoClick reads the chosen gift from the selected object
 * and writes it into the learn button's name, and skillInfoLearn reads it back from there. An info
 * click therefore has to come before learning. Learning and resetting also change the player's
 * stats through SkillUpdate for skill 2 and for the Wizard's skill 1 gift 3.
 */
#include "player/SkillAction.h"

#include "ads/RewardedAdsScript.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadSceneUtil.h"
#include "content/PlayerSelectController.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/StringUtil.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vh {

namespace {

constexpr int32_t kWizard = 2;
constexpr int32_t kStalker = 3;
// Also serves as a mark: resetWorker turns an image white again only if its colour equals this
// one.
constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 1};
// Image names of the tree: "lot0" + icon number (a skill's icon), "lot_" + skill + "-" + gift (a gift),
// and the learn buttons "Equip_" + skill + "-" + gift.
constexpr std::string_view kSkillIconPrefix = "lot0";
constexpr std::string_view kGiftImagePrefix = "lot_";
constexpr std::string_view kEquipPrefix = "Equip_";

// One parsed skillLv value: "2:5" gives gift "2" and level 5. The gift stays text because it is
// compared with and passed on as text.
struct Entry {
    std::string gift;
    std::optional<int32_t> lv; // none when the entry carries no level
};

// An empty result means the skill has not been learned. Reading parts[0] relies on split returning
// at least one part.
std::optional<Entry> entryOf(int32_t skill) {
    const std::string* text = BattleCache::skillLv.find(skill);
    if (!text) return std::nullopt;
    std::vector<std::string_view> parts = StringUtil::split(*text, ':');
    Entry e{std::string(parts[0]), std::nullopt};
    if (parts.size() >= 2) e.lv = StringUtil::parseInt(parts[1]);
    return e;
}

// A missing key yields a static empty string, so the returned reference stays valid after the
// call.
const std::string& text(const std::string& key) {
    static const std::string none;
    const std::string* t = Constant::find(key);
    return t ? *t : none;
}

void setText(const Ref<Text>& widget, const std::string& value) {
    if (Text* t = widget.get()) t->text = value;
}

// Calls setActive only on a real change, which matters because update comes through here every
// frame.
void setShown(GameObject* go, bool value) {
    if (go && go->activeSelf() != value) go->setActive(value);
}

bool shown(const GameObject* go) {
    return go && go->activeSelf();
}

GameObject* objectOf(const Ref<Button>& button) {
    Button* b = button.get();
    return b ? &b->gameObject() : nullptr;
}

bool coloredWizardOrStalker() {
    return PlayerSelectController::roleId == kWizard || PlayerSelectController::roleId == kStalker;
}

// The form skillInfoLearn splits at the underscore: skill 2, gift 3 becomes "2_3".
std::string giftKey(int32_t p, int32_t q) {
    return std::to_string(p) + "_" + std::to_string(q);
}

} // namespace

std::string SkillAction::getSkillNameColorByLv(int32_t type, const std::string& itemName) {
    const char* colour = type == 1 ? "yellow" : type == 2 ? "red" : type == 3 ? "blue" : nullptr;
    if (!colour) return itemName;
    return std::string("<color=\"") + colour + "\">" + itemName + "</color>";
}

void SkillAction::start() {
    setText(diamond_text, std::to_string(BattleCache::diamond));
    showPoints();
    const int32_t role = PlayerSelectController::roleId;
    // The prefix must be settled before the loop below, which builds sprite paths from it. For the
    // Wizard, skill 1 gift 3 gives "sprite/skill/wizard/skill_1_3"; roles other than these two
    // keep the default prefix.
    if (role == kWizard) imagePrefix = "sprite/skill/wizard/skill";
    if (role == kStalker) imagePrefix = "sprite/skill/stalker/skill";

    for (Image* image : gameObject().getComponentsInChildren<Image>(false)) {
        const std::string& name = image->gameObject().name();
        // "lot02" loads "wizard_icon_02" for either of the two roles; "lot04" keeps the sprite it
        // already has.
        if (coloredWizardOrStalker() && name.starts_with(kSkillIconPrefix) && name != "lot04")
            image->sprite = EnemyTextModuleCache::getCommonSpriteByPath("sprite/item/Icons/wizard_icon_0" +
                                                                        name.substr(kSkillIconPrefix.size()));
        // "lot_2-3" is read as skill 2, gift 3. Images whose names do not fit this form are left
        // alone.
        std::optional<std::string_view> lot = StringUtil::afterPrefix(name, kGiftImagePrefix);
        if (!lot) continue;
        std::vector<std::string_view> parts = StringUtil::split(*lot, '-');
        if (parts.size() < 2) continue;
        std::optional<int32_t> p = StringUtil::parseInt(parts[0]);
        std::optional<int32_t> q = StringUtil::parseInt(parts[1]);
        if (!p || !q) continue;
        if (coloredWizardOrStalker())
            image->sprite = EnemyTextModuleCache::getCommonSpriteByPath(imagePrefix + "_" + std::to_string(*p) +
                                                                        "_" + std::to_string(*q));
        if (std::optional<Entry> e = entryOf(*p)) {
            // A learned skill without a level is not a state the tree can show; it stops here.
            if (!e->lv || *e->lv <= 0) return;
            // With "2:5" stored for skill 2, gift 2 stays bright while gifts 1 and 3 are greyed.
            if (e->gift != std::to_string(*q)) setGiftFalse(image);
        }
        lotImages[*p].set(*q, image);
    }
}

void SkillAction::update() {
    // Asked every frame so that the button follows the advert's availability while the screen is
    // open.
    setShown(objectOf(adRestBtn), RewardedAdsScript::canShow());
}

void SkillAction::showPoints() {
    setText(available_points_text, std::to_string(BattleCache::availableSkillPoints));
}

void SkillAction::skillInfoClick() {
    if (GameObject* panel = skillInfoObject.get(); panel && !panel->activeSelf()) panel->setActive(true);
    GameObject* selected = Input::currentSelected();
    if (!selected) return;
    const std::string& name = selected->name();
    if (name.find(kEquipPrefix) == std::string::npos) return;
    std::vector<std::string_view> parts =
        StringUtil::split(std::string_view(name).substr(kEquipPrefix.size()), '-');
    if (parts.size() < 2) return;
    // "Equip_2-3" leaves "2-3" after the prefix, so p is 2 and q is 3.
    std::optional<int32_t> p = StringUtil::parseInt(parts[0]);
    std::optional<int32_t> q = StringUtil::parseInt(parts[1]);
    if (!p || !q) return;
    const std::string ps = std::to_string(*p), qs = std::to_string(*q);
    const std::string role = std::to_string(PlayerSelectController::roleId);

    if (Image* picture = sillInfoImage.get())
        picture->sprite = EnemyTextModuleCache::getCommonSpriteByPath(imagePrefix + "_" + ps + "_" + qs);

    // An unlearned skill shows level 0. If another gift of the skill is already learned, this
    // string holds a notice instead of a number and unlearnable records that.
    std::string level = "0";
    bool unlearnable = false;
    if (std::optional<Entry> e = entryOf(*p)) {
        if (e->gift != qs) {
            level = Constant::SKILL_GIFT_NOTICE_2;
            unlearnable = true;
        } else if (e->lv) {
            level = std::to_string(*e->lv);
        }
    }
    // The skill name depends on the skill alone, the gift name on role and gift, and the gift
    // description on all three. For role 2, skill 1, gift 3 the keys are SKILL_NAME_1,
    // SKILL_GIFT_NAME_2_3 and SKILL_GIFT_DES_2_1_3. A key that is not found shows as empty text.
    const std::string names = text("SKILL_NAME_" + ps) + "\n" + text("SKILL_GIFT_NAME_" + role + "_" + qs);
    setText(skillInfoBasic, getSkillNameColorByLv(*q, names) + "\n" + Constant::SKILL_GIFT_NOTICE_1);
    setText(skillInfoLv, level + "/10");
    setText(skillInfoDescribe, text("SKILL_DES_" + ps));
    setText(skillGiftInfoDescribe, text("SKILL_GIFT_DES_" + role + "_" + ps + "_" + qs));

    GameObject* learn = objectOf(skillLearnBtn);
    // The level is read as a number only when it is not the notice text. At 10 the gift is maxed;
    // at 9 one more point still fits.
    const bool maxed = !unlearnable && StringUtil::parseInt(level).value_or(0) >= kMaxLevel;
    if (BattleCache::availableSkillPoints < 1 || unlearnable || maxed) {
        setShown(learn, false);
    } else if (learn) {
        learn->setActive(true);
        // The name is how the choice reaches skillInfoLearn, so it must be written whenever the
        // button is offered for a gift.
        learn->setName(giftKey(*p, *q));
    }
}

// Spends one point on the gift named by the selected object, normally the learn button. Every
// refusal returns before the entry, the stats or the points are touched, so a rejected click costs
// nothing.
void SkillAction::skillInfoLearn() {
    if (!shown(skillInfoObject.get()) || BattleCache::availableSkillPoints < 1) return;
    GameObject* selected = Input::currentSelected();
    if (!selected) return;
    std::vector<std::string_view> parts = StringUtil::split(selected->name(), '_');
    if (parts.size() < 2) return;
    std::optional<int32_t> key = StringUtil::parseInt(parts[0]);
    std::optional<int32_t> giftNumber = StringUtil::parseInt(parts[1]);
    if (!key || !giftNumber) return;
    const std::string g(parts[1]);

    int32_t level = 1;
    if (std::optional<Entry> e = entryOf(*key)) {
        // Refuses an entry without a level, a different gift of the same skill, and a gift already
        // at 10. Level 9 passes and becomes 10.
        if (!e->lv || e->gift != g || *e->lv > kMaxLevel - 1) return;
        level = *e->lv + 1;
        BattleCache::skillLv.set(*key, g + ":" + std::to_string(level));
    } else {
        // One gift per skill: the other two are greyed until a reset.
        if (auto* gifts = lotImages.find(*key))
            gifts->forEach([&](int32_t q, const Ref<Image>& image) {
                if (q != *giftNumber) setGiftFalse(image.get());
            });
        BattleCache::skillLv.add(*key, g + ":1");
    }
    // The two calls take different amounts. Skill 2 adds a fixed bonus per level, so just the new
    // level is passed; the Wizard's gift takes the whole level, because it removes its old gain
    // and works out a new one.
    if (*key == 2) SkillUpdate::updateSKill2(g, 1);
    if (*key == 1 && PlayerSelectController::roleId == kWizard && g == "3") SkillUpdate::initWizardSKill13(level);

    BattleCache::availableSkillPoints -= 1;
    showPoints();
    setText(skillInfoLv, std::to_string(level) + "/10");
    // Hides the button as soon as another click would be refused, either for lack of points or at
    // the top level.
    if (BattleCache::availableSkillPoints < 1 || level == kMaxLevel) setShown(objectOf(skillLearnBtn), false);
}

// Greys a gift and hides its learn button. resetWorker undoes both, so a change to one needs the
// matching change in the other.
void SkillAction::setGiftFalse(Image* image) {
    if (!image) return;
    image->color = kGreyed;
    if (Button* button = image->gameObject().getComponentInChildren<Button>(false))
        button->gameObject().setActive(false);
}

void SkillAction::skillInfoConcel() {
    setShown(skillInfoObject.get(), false);
    GameObject* learn = objectOf(skillLearnBtn);
    setShown(learn, false);
    if (Image* picture = sillInfoImage.get()) picture->sprite = nullptr;
    setText(skillInfoBasic, "");
    setText(skillInfoDescribe, "");
    // Drops the gift chosen earlier, so the button does not carry it over to the next time the
    // panel is opened.
    if (learn) learn->setName("");
}

// Static and free of widgets, so it also works once the screen is gone. The bonuses must come off
// before the clear, since gift and level are read from the entries. Each removal subtracts a fixed
// amount, so the order of the skills does not matter.
void SkillAction::resetSkills() {
    BattleCache::skillLv.forEach([](int32_t skill, const std::string&) {
        std::optional<Entry> e = entryOf(skill);
        if (skill == 1 && PlayerSelectController::roleId == kWizard && e->gift == "3")
            SkillUpdate::removeWizardSKill13();
        if (skill == 2 && e->lv) SkillUpdate::removeSKill2(e->gift, *e->lv);
    });
    BattleCache::skillLv.clear();
    // Points are set to the hero's level instead of being added up from the entries, so a second
    // reset gives nothing extra.
    BattleCache::availableSkillPoints = BattleCache::level;
}

void SkillAction::resetWorker() {
    resetSkills();
    lotImages.forEach([](int32_t, Dictionary<int32_t, Ref<Image>>& gifts) {
        gifts.forEach([](int32_t, Ref<Image>& ref) {
            Image* image = ref.get();
            if (!image) return;
            if (image->color == kGreyed) image->color = Color::white();
            // Passing true includes inactive children; the buttons hidden by setGiftFalse would
            // not be found otherwise.
            if (Button* button = image->gameObject().getComponentInChildren<Button>(true))
                button->gameObject().setActive(true);
        });
    });
    showPoints();
    setText(skillInfoLv, "0/10");
    GameObject* learn = objectOf(skillLearnBtn);
    if (shown(skillInfoObject.get()) && learn && !learn->activeSelf()) learn->setActive(true);
}

void SkillAction::resetSkillPoints() {
    // Checked before anything is reset; as the price is 1, any positive balance covers it.
    if (BattleCache::diamond <= 0) return;
    resetWorker();
    BattleCache::setDiamond(-kResetPrice);
    setText(diamond_text, std::to_string(BattleCache::diamond));
}

void SkillAction::watchAd() {
    // The callback holds a Ref instead of a raw pointer, because get() reveals whether the screen
    // still exists when the reward arrives.
    Ref<SkillAction> self = this;
    // The reward may arrive after the screen is gone; the player still gets the reset.
    RewardedAdsScript::show([self] {
        if (SkillAction* screen = self.get())
            screen->resetWorker();
        else
            resetSkills();
    });
}

void SkillAction::backClick() {
    skillInfoConcel();
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

} // namespace vh
