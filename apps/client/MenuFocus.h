#pragma once
// The focus of the pad and keyboard menus: which button the d-pad, the stick, the arrows and Tab
// move to, and what A / Enter press and B / Escape back out of. Every button a finger could reach
// can be focused: a pressable widget whose visible middle takes the touch.
//
// While the battle screen shows its movement stick the pad and the keys play (they move the hero and
// press the action buttons), until the player asks for the menus (Tab, or the pad's Back button), or
// until a panel with buttons of its own opens over the battle screen (the map, the mission list, the
// book, the revive panel, ...): then the focus is on that panel's buttons, and it goes back to play
// when the panel closes. Screens without the stick (title, hero choice, package, skill tree, store)
// are menus throughout. When a panel opens, the focus moves into it, and when it closes the focus
// goes back to the button that was focused before.
#include "platform/Ref.h"
#include "platform/WidgetLayout.h"

#include <string_view>
#include <vector>

namespace vh::client {

enum class FocusMove { Up, Down, Left, Right };

class MenuFocus {
public:
    // Once a frame, with the screen's widgets as laid out.
    void update(const std::vector<Widget>& widgets);

    // The focus drives the menus now (else the pad and keys play).
    bool active() const { return !playing_ || engaged_ || !panel_.empty(); }
    // The battle screen's movement stick takes the touch.
    bool playing() const { return playing_; }
    // Tab or the pad's Back button on the battle screen: into the menus, or back to play.
    void toggle();
    // The player asked for the menus on the battle screen.
    bool engaged() const { return engaged_; }

    void move(FocusMove direction);
    // Through the buttons in reading order (top to bottom, left to right); -1 goes back.
    void tab(int step);
    // Backs out: presses nothing and leaves the menus when there is no back button, else returns the
    // topmost panel's back button (Close, Cancel, Back, Exit) to be pressed.
    GameObject* back();

    GameObject* focused() const { return focus_.get(); }
    // Where the focus ring is drawn (design pixels).
    Rect focusRect() const;
    // What can be focused now, in reading order: every button a finger could reach, or only the
    // buttons of the panel open over the battle screen.
    const std::vector<Widget>& pool() const { return panel_.empty() ? candidates_ : panel_; }
    // Where a move from `from` lands among `pool`; none when nothing lies that way.
    static const Widget* neighbour(const std::vector<Widget>& pool, const Widget& from, FocusMove direction);

    // Whether a button's handler backs out of its panel (close, cancel, back, exit to the screen
    // before), by the handler's name.
    static bool isBackHandler(std::string_view method);

private:
    void pick(const std::vector<Widget>& from);
    const Widget* find(const GameObject* object) const;

    std::vector<Widget> candidates_;
    std::vector<Widget> byDrawing_; // the same, in drawing order
    std::vector<Widget> panel_;   // buttons of a panel open over the battle screen
    std::vector<Ref<GameObject>> seen_; // what could be focused last frame
    Ref<GameObject> focus_;
    Ref<GameObject> opener_;      // focused before the newest panel opened
    bool playing_ = false;
    bool engaged_ = false;
};

} // namespace vh::client
