#pragma once
// What the client adds to the game's screens so they read at a glance, by the widgets' names in the
// screen data (the game's own names, as the battle screen's action buttons already are to the keys):
//   - an icon on each action button and skill, and the caption "Attack" under the attack button;
//   - the cooldown overlay of a skill drawn as a sweep round the button, its seconds over it;
//   - the numbers on the health and energy bars, "Lv" before the level;
//   - a currency icon in each currency picture, and beside each counter that has none;
//   - "More Games" on the menu bar's last button, which the data leaves without a label;
//   - "Empty" on an empty save slot, package cell or equipment slot (the pictures the game shows
//     them by);
//   - a picture for every item the game shows by its item sprite (Pictures.h), framed in its grade's
//     colour; the skill's icon on the skill tree's skill pictures and gifts, a gift the game greys
//     drawn greyed with a lock; the hero's portrait where the game shows a hero's avatar.
// The icons are code points of the icon font (Font Awesome 4).
#include "platform/Math.h"
#include "platform/WidgetLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vh {
class GameObject;
}

namespace vh::client {

namespace icons {
inline constexpr uint32_t kAttack = 0xF0E3;   // gavel
inline constexpr uint32_t kShield = 0xF132;   // shield
inline constexpr uint32_t kSprint = 0xF0E7;   // bolt
inline constexpr uint32_t kCurse = 0xF0D0;    // magic wand
inline constexpr uint32_t kRecovery = 0xF21E; // heartbeat
inline constexpr uint32_t kDiamond = 0xF219;  // diamond
inline constexpr uint32_t kStone = 0xF1B2;    // cube: Karl's Stone
inline constexpr uint32_t kLock = 0xF023;     // lock: a gift another gift of its skill shuts out
// Every icon the client draws, for the font atlas.
inline constexpr uint32_t kAll[] = {kAttack, kShield, kSprint, kCurse, kRecovery, kDiamond, kStone, kLock};
// The icons of skills 1 to 4, as on the battle screen's buttons.
inline constexpr uint32_t kSkills[] = {kShield, kSprint, kCurse, kRecovery};
} // namespace icons

// UTF-8 of one code point.
std::string utf8(uint32_t codePoint);

enum class DecorKind {
    None,
    ActionButton, // icon in the middle; `caption` under it when the data has none
    Cooldown,     // the overlay that drains as the skill cools down: drawn as a sweep over its button
    HealthBar,    // the player's bars: their numbers
    EnergyBar,
    Level,        // "Lv" before the number
    CurrencyIcon, // the picture of a currency: its icon on it
    Counter,      // a currency count with no picture beside it: the icon before the number
    EmptySlot,    // `caption` ("Empty") in the middle
    ItemPicture,  // `detail` is the ItemKind, drawn in the image's colour (its grade's)
    SkillPicture, // `icon` the skill's icon; `locked` when the game greys it (a gift shut out)
    Portrait,     // `detail` is the Hero
    MenuCaption,  // `caption` on a menu button the data gives no label (the more-games button)
    Notice,       // a short-lived notice of the game's (bought, dismantled, not saved): a plate behind it
    Price,        // a price on a button of the store or the package: `icon` the currency's, after the number
};

struct Decor {
    DecorKind kind = DecorKind::None;
    uint32_t icon = 0;
    std::string caption;
    int detail = 0;
    bool locked = false;
};

Decor decorFor(const GameObject& widget);
// A price's text with the currency's icon (any text: a glyph, rich text) where it goes: in the gap
// the text leaves for it ("-1  UpLv"), else after the amount it starts or ends with ("-1 Reset",
// "Respawn -1", "-65"); a text with no amount is left as it is.
std::string pricedText(const std::string& text, const std::string& icon);

// The client's own words on the screens.
inline constexpr const char* kAttackCaption = "Attack";
inline constexpr const char* kEmptyCaption = "Empty";
inline constexpr const char* kMoreGamesCaption = "More Games";
inline constexpr const char* kLevelPrefix = "Lv ";
inline constexpr const char* kAdvertCaption = "Advert";
inline constexpr const char* kAdvertDetail = "The reward comes when it ends";
inline constexpr const char* kNoEnergyNotice = "Not enough energy";

// The not-enough-energy cover shown over a skill button, if it is shown now.
bool energyShort(const GameObject& button);

// The panels of a screen (by index into its widgets, in drawing order) that are laid over buttons
// of the screen under them: an image of the screen, not see-through (alpha 0.5 or more), holding a
// button of its own, over a shown button that is neither inside it nor around it. The screen is
// dimmed under such a panel and the panel drawn opaque, so that what lies under it cannot mix with
// its text.
std::vector<size_t> modalPanels(const std::vector<Widget>& widgets);

// How far up each floating label of a frame is moved so that labels arriving at one spot together
// (several damage numbers of one blow) stack instead of blurring into each other: a label whose
// rectangle starts within a few pixels of an earlier one's goes a line (its own height) above the
// labels already there. The result holds one offset per label, in design pixels.
std::vector<Vector2> stackedLabelOffsets(const std::vector<Rect>& labels);

} // namespace vh::client
