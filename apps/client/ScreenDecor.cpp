/*
 * Decides what the client draws on top of a screen widget, judging by its name, its parent, its
 * components and its sprite's path. decorFor tries its cases in a fixed order and returns the
 * first that fits, so a widget gets at most one decor and a new case must be placed with the
 * earlier ones in mind. The remaining functions answer separate questions for drawing: where a
 * currency icon goes in a price, whether a button lacks energy, which panels cover other buttons,
 * and how far coinciding labels move apart. They only read the widgets and keep no state between
 * calls.
 */
#include "ScreenDecor.h"

#include "Pictures.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace vh::client {

namespace {

const GameObject* parentOf(const GameObject& go) {
    const Transform* p = go.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// False for a widget without a parent, so callers need no check of their own.
bool parentNamed(const GameObject& go, std::string_view name) {
    const GameObject* p = parentOf(go);
    return p && p->name() == name;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Looks at direct children only and returns the first whose name begins with the prefix, whether
// or not it is active.
const GameObject* child(const GameObject& go, std::string_view prefix) {
    for (const Transform* c : go.transform().children())
        if (c->gameObject().name().starts_with(prefix)) return &c->gameObject();
    return nullptr;
}

// By the battle screen's button names (Bindings.cpp names the same ones for the keys).
constexpr std::array<std::pair<std::string_view, uint32_t>, 5> kActionIcons{{
    {"AttackButton", icons::kAttack},
    {"SheildButton", icons::kShield},
    {"SprintButton", icons::kSprint},
    {"CurseButton", icons::kCurse},
    {"RecoveryButton", icons::kRecovery},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kMenuCaptions{{
    {"MoreGamesButton", kMoreGamesCaption},
}};

// Matches the whole name; 0 means the widget is no action button, and decorFor uses it as a plain
// yes or no.
uint32_t actionIcon(std::string_view name) {
    for (auto& [button, icon] : kActionIcons)
        if (button == name) return icon;
    return 0;
}

// The skill of a gift's sprite ("sprite/skill/wizard/skill_3_2" is skill 3), or 0.
int giftSkill(std::string_view path) {
    if (!path.starts_with("sprite/skill/")) return 0;
    size_t at = path.rfind("/skill_");
    // "/skill_" is seven characters long, so the digit stands at at + 7 and the path must reach at
    // least at + 8.
    if (at == std::string_view::npos || at + 8 > path.size()) return 0;
    char skill = path[at + 7];
    return skill >= '1' && skill <= '4' ? skill - '0' : 0;
}

// The hero an avatar sprite shows, or -1.
int avatarHero(std::string_view path) {
    if (path == "sprite/wizard_avatar") return static_cast<int>(Hero::Wizard);
    if (path == "sprite/stalker_avatar") return static_cast<int>(Hero::Stalker);
    if (path == "Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur") return static_cast<int>(Hero::Knight);
    // The miss is -1 and not 0 because callers accept any value from 0 up as a hero.
    return -1;
}

// `skill` must be 1 to 4, as it indexes kSkills directly; both callers make sure of that first.
Decor skillPicture(int skill, bool locked) {
    Decor d{DecorKind::SkillPicture, icons::kSkills[skill - 1], {}};
    d.detail = skill;
    d.locked = locked;
    return d;
}

} // namespace

std::string utf8(uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The icon font's code points take this branch: 0xF0E3 becomes the bytes EF 83 A3.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

bool energyShort(const GameObject& button) {
    for (const Transform* c : button.transform().children()) {
        const GameObject& go = c->gameObject();
        // The cover counts only while it and all its ancestors are active, so one on a hidden
        // screen does not report a shortage.
        if (endsWith(go.name(), "NoPower") && go.activeInHierarchy()) return true;
    }
    return false;
}

std::string pricedText(const std::string& text, const std::string& icon) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty()) return text;
    // The gap is tried first, because a text with one may also start with an amount. "-1  UpLv"
    // becomes "-1", the icon, "UpLv" with single spaces between; a gap at the very end just gets
    // the icon.
    if (size_t gap = text.find("  "); gap != std::string::npos) {
        size_t rest = text.find_first_not_of(' ', gap);
        return text.substr(0, gap) + " " + icon + (rest == std::string::npos ? "" : " " + text.substr(rest));
    }
    // An amount at the end, as in "Respawn -1" or a bare "-65", takes the icon after it.
    if (digit(text.back())) return text + " " + icon;
    size_t lead = text.find_first_not_of("-+0123456789");
    // `lead` is where the opening signs and digits stop. For "-1 Reset" it is 2 with a digit
    // before it, so the icon goes between "-1" and " Reset"; "+ Bonus" stops after a bare sign and
    // stays unchanged.
    if (lead > 0 && digit(text[lead - 1])) return text.substr(0, lead) + " " + icon + text.substr(lead);
    return text;
}

Decor decorFor(const GameObject& go) {
    const std::string& name = go.name();
    if (uint32_t icon = actionIcon(name); icon && go.getComponent<Button>()) {
        // The attack button is the one the data gives no caption.
        bool captioned = child(go, name + "Label") != nullptr;
        // The caption is filled in only when no child is named after the button with "Label"
        // added, such as "AttackButtonLabel", so a caption from the data is not doubled.
        return {DecorKind::ActionButton, icon, captioned ? std::string() : std::string(kAttackCaption)};
    }
    // A button of the menu bar the data leaves without a label gets the client's caption for it.
    if (parentNamed(go, "Menu") && go.getComponent<Button>() && !go.getComponentInChildren<Text>(true))
        for (auto& [button, caption] : kMenuCaptions)
            if (button == name) return {DecorKind::MenuCaption, 0, std::string(caption)};
    // The overlay is known by its parent being an action button, not by its full name; an image
    // ending in "CD" anywhere else falls through to the later cases.
    if (const GameObject* p = parentOf(go); p && endsWith(name, "CD") && actionIcon(p->name()) &&
                                            go.getComponent<Image>())
        return {DecorKind::Cooldown, 0, {}};
    // Other children of PlayerInfo fall through on purpose of the order: "Avatar" is picked up by
    // the last case below.
    if (parentNamed(go, "PlayerInfo")) {
        if (name == "HPBar") return {DecorKind::HealthBar, 0, {}};
        if (name == "MPBar") return {DecorKind::EnergyBar, 0, {}};
        if (name == "LevelText") return {DecorKind::Level, 0, kLevelPrefix};
    }
    if (go.getComponent<Image>()) {
        if (endsWith(name, "DiamondIcon")) return {DecorKind::CurrencyIcon, icons::kDiamond, {}};
        if (endsWith(name, "StoneIcon")) return {DecorKind::CurrencyIcon, icons::kStone, {}};
    }
    // The prices on the buttons that spend stones or diamonds say which.
    if (const GameObject* p = parentOf(go); p && go.getComponent<Text>()) {
        const std::string& button = p->name();
        // "Price" and "Text" are common names, so the button around them decides the currency.
        if ((name == "Price" || name == "Text") &&
            (button == "BuyStone" || button == "StoneUpdate" || button == "FigthClubConfirm"))
            return {DecorKind::Price, icons::kStone, {}};
        if (((name == "Price" || name == "Text") &&
             (button == "BuyDiamond" || button == "DiamondUpdate" || button == "FigthClubConfirmDiamond" ||
              (button == "Reset" && parentNamed(*p, "SkillScreen")))) ||
            name == "BuyBackButtonText")
            return {DecorKind::Price, icons::kDiamond, {}};
    }
    // The game's notices are texts named for what they tell ("buy_notice", "save_failed_notice").
    if (go.getComponent<Text>() && endsWith(name, "_notice")) return {DecorKind::Notice, 0, {}};
    if (go.getComponent<Text>() && (name == "DiamondText" || name == "StoneText")) {
        // A counter with its own picture beside it needs none.
        const GameObject* p = parentOf(go);
        // The picture is looked for among the counter's siblings, by the start of its name.
        bool pictured = p && child(*p, name == "DiamondText" ? "DiamondIcon" : "StoneIcon");
        if (!pictured) return {DecorKind::Counter, name == "DiamondText" ? icons::kDiamond : icons::kStone, {}};
    }
    // The cases from here on apply to images only.
    const Image* image = go.getComponent<Image>();
    if (!image) return {};
    if (image->sprite) {
        const std::string& path = image->sprite->path;
        // The game shows an empty save slot, package cell or equipment slot by these pictures.
        if (endsWith(path, "Gui_parts/Mini_background") || endsWith(path, "Gui_parts/Mini_frame1"))
            return {DecorKind::EmptySlot, 0, kEmptyCaption};
        // An item's picture is chosen by its kind, worked out from the id in the sprite's path;
        // the image's own colour is left for the drawing to apply.
        if (std::optional<int32_t> id = itemIdOfSprite(path)) {
            Decor d{DecorKind::ItemPicture, 0, {}};
            d.detail = static_cast<int>(itemKindOf(*id));
            return d;
        }
        // A gift the game greys (its tint no longer white) is shut out by another gift of its skill.
        if (int skill = giftSkill(path)) return skillPicture(skill, !(image->color == Color::white()));
        // Comes before the "Avatar" case, so a known avatar sprite gives a portrait under any
        // widget name.
        if (int hero = avatarHero(path); hero >= 0) {
            Decor d{DecorKind::Portrait, 0, {}};
            d.detail = hero;
            return d;
        }
    }
    // The skill tree's four skill pictures ("lot01".."lot04"), whatever sprite the hero's tree gives them.
    if (parentNamed(go, "SkillScreen") && name.size() == 5 && name.starts_with("lot0") && name[4] >= '1' &&
        name[4] <= '4')
        return skillPicture(name[4] - '0', false);
    // The battle screen's avatar: the game names a picture for the Wizard and the Stalker and leaves the
    // Knight's as the data has it.
    if (name == "Avatar" && parentNamed(go, "PlayerInfo")) {
        Decor d{DecorKind::Portrait, 0, {}};
        // A sprite avatarHero knows has already returned above, so one that gets here yields -1,
        // which max turns into hero 0. An avatar with no sprite at all is the Knight.
        d.detail = image->sprite ? std::max(0, avatarHero(image->sprite->path)) : static_cast<int>(Hero::Knight);
        return d;
    }
    return {};
}

// Compares each candidate panel with the widgets drawn before it. The result is in ascending order
// and holds an index once, however many buttons the panel covers.
std::vector<size_t> modalPanels(const std::vector<Widget>& widgets) {
    // Climbs from `inner` to the root, and counts an object as within itself.
    auto within = [](const GameObject& inner, const GameObject& outer) {
        for (const Transform* t = &inner.transform(); t; t = t->parent())
            if (&t->gameObject() == &outer) return true;
        return false;
    };
    auto pressable = [](const GameObject& go) {
        const Button* b = go.getComponent<Button>();
        return b && b->isActiveAndEnabled();
    };
    std::vector<size_t> out;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Widget& panel = widgets[i];
        const Image* image = panel.object->getComponent<Image>();
        if (panel.world || !image || !image->isActiveAndEnabled() || image->drawnColor().a < 0.5f) continue;
        // A button that happens to overlap another one is not a panel.
        if (pressable(*panel.object)) continue;
        Rect area = panel.visibleRect();
        if (area.width <= 0 || area.height <= 0) continue;
        bool ownButton = false;
        // Relies on a widget's descendants following it without a gap in drawing order: the scan
        // ends at the first widget outside the panel, and a button listed after that would not be
        // found.
        for (size_t k = i + 1; k < widgets.size() && within(*widgets[k].object, *panel.object); ++k)
            ownButton = ownButton || pressable(*widgets[k].object);
        if (!ownButton) continue;
        for (size_t j = 0; j < i; ++j) {
            const Widget& under = widgets[j];
            // Skips a button the panel itself sits in, since the panel is then part of that button
            // and not laid over it.
            if (under.world || !pressable(*under.object) || within(*panel.object, *under.object)) continue;
            Rect overlap = intersect(area, under.visibleRect());
            // More than 4 units must overlap both ways, so neighbours whose edges merely touch or
            // slightly cross do not count as covered.
            if (overlap.width > 4 && overlap.height > 4) {
                out.push_back(i);
                break;
            }
        }
    }
    return out;
}

// Each label is compared with the earlier ones at their original places, not at the shifted ones,
// so the input order alone decides who stays put. Three labels of height 20 at one spot get (0,
// 0), (12, -20) and (0, -40); negative y is up.
std::vector<Vector2> stackedLabelOffsets(const std::vector<Rect>& labels) {
    constexpr float kNear = 6;
    std::vector<Vector2> offsets(labels.size(), Vector2{0, 0});
    for (size_t i = 0; i < labels.size(); ++i) {
        int below = 0;
        for (size_t j = 0; j < i; ++j)
            if (std::fabs(labels[j].x - labels[i].x) <= kNear && std::fabs(labels[j].y - labels[i].y) <= kNear)
                ++below;
        // Very low or empty rectangles still move by at least 12, so their labels do not end up on
        // top of each other.
        float line = std::max(12.0f, labels[i].height);
        // Every other one a little to the side as well, so a column of equal numbers still reads.
        offsets[i] = {below % 2 ? line * 0.6f : 0.0f, -line * static_cast<float>(below)};
    }
    return offsets;
}

} // namespace vh::client
