/*
 * Keeps one button focused for the pad and keyboard menus and moves that focus on request. update
 * runs first in a frame: it collects the buttons a touch can reach, decides whether the battle
 * screen is in play and whether a panel lies over it, then repairs the focus. move, tab and back
 * work on that result through pool(), so they see the screen as of the last update. Nothing is
 * pressed here; back hands its button to the caller.
 */
#include "MenuFocus.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Joystick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vh::client {

namespace {

Vector2 centreOf(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Two centres at most 12 design pixels apart in height are compared left to right, as one row:
// heights 100 and 108 go by x, 100 and 120 by y.
bool readingOrder(const Widget& a, const Widget& b) {
    Vector2 ca = centreOf(a.visibleRect()), cb = centreOf(b.visibleRect());
    if (std::fabs(ca.y - cb.y) > 12) return ca.y < cb.y;
    return ca.x < cb.x;
}

// The battle screen's own controls, always on it: the menu bar and the action buttons.
bool onBattleScreen(const GameObject& go) {
    // Starts at the parent, so an object that is itself called "Menu" does not count unless it
    // sits under such an ancestor.
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) {
        const std::string& name = t->gameObject().name();
        if (name == "Menu" || name == "Skills") return true;
    }
    return false;
}

bool contains(const std::vector<Widget>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [&](const Widget& w) { return w.object == go; });
}

} // namespace

// Compares the whole handler text, so the spellings must stay exactly as they are. A back button
// whose handler is not listed is passed over by back(). Keep the array size equal to the number of
// entries: a spare slot would be an empty text and match a button without a handler.
bool MenuFocus::isBackHandler(std::string_view method) {
    static constexpr std::array<std::string_view, 22> kBack{
        "DataSaveController.exit",
        "ExtraBossRewardAction.bookCancel",
        "ExtraBossRewardAction.bookDetailCancel",
        "ExtraBossRewardAction.close",
        "FightClubTrigger.cancel",
        "MissionQuestTrigger.cancel",
        "MoreGamesController.moreConcel",
        "PackageAction.backClick",
        "PackageAction.itemDeleteConfirmConcel",
        "PackageAction.itemPackInfoConcel",
        "PackageAction.itemPackInfoDiamondActiveConfirmCancel",
        "PackageAction.pickUpFilterCancel",
        "PlayerActionController.exitConfirmCancelClick",
        "PlayerActionController.mapCloseClick",
        "PlayerActionController.missionCloseClick",
        "PlayerSelectController.exitDetail",
        "SkillAction.backClick",
        "SkillAction.skillInfoConcel",
        "StoreAction.buyItemCancel",
        "StoreAction.exit",
        "VictoryAction.exit",
        "WelcomeAction.concel",
    };
    return std::find(kBack.begin(), kBack.end(), method) != kBack.end();
}

// Searches all reachable buttons, not just the pool. The pointer is good until the next update
// rebuilds the list.
const Widget* MenuFocus::find(const GameObject* object) const {
    for (const Widget& w : candidates_)
        if (w.object == object) return &w;
    return nullptr;
}

void MenuFocus::update(const std::vector<Widget>& widgets) {
    candidates_.clear();
    playing_ = false;
    for (const Widget& w : widgets) {
        Rect seen = w.visibleRect();
        if (seen.width <= 0 || seen.height <= 0) continue;
        // The middle of the visible part decides: a widget covered there is left out even if its
        // edges show. The same test on the left stick means that a panel over the stick's middle
        // ends play.
        Hit hit = hitTest(widgets, centreOf(seen));
        if (auto* stick = w.object->getComponent<Joystick>();
            stick && stick->slot == Joystick::kLeft && hit.joystick == stick && !w.world)
            playing_ = true;
        if (pressableOn(*w.object) && hit.object == w.object) candidates_.push_back(w);
    }
    // Copied before the sort, because back() needs the order in which the widgets came.
    byDrawing_ = candidates_;
    std::stable_sort(candidates_.begin(), candidates_.end(), readingOrder);
    panel_.clear();
    if (playing_)
        for (const Widget& w : candidates_)
            if (!w.world && !onBattleScreen(*w.object)) panel_.push_back(w);
    const std::vector<Widget>& pool = panel_.empty() ? candidates_ : panel_;

    // When nothing from the last frame still exists, the screen was replaced or this is the first
    // update, and its buttons are not taken for a newly opened panel.
    bool anySeen = std::any_of(seen_.begin(), seen_.end(), [](const Ref<GameObject>& r) { return bool(r); });
    std::vector<Widget> fresh;
    if (anySeen)
        for (const Widget& w : pool)
            if (std::none_of(seen_.begin(), seen_.end(), [&](const Ref<GameObject>& r) { return r.get() == w.object; }))
                fresh.push_back(w);
    if (!fresh.empty() && active()) {
        // A panel opened: the focus goes into it and comes back to where it was when it closes.
        if (find(focus_.get())) opener_ = focus_;
        // fresh follows the pool, so its front is the first new button in reading order. opener_
        // has to be saved before this overwrites the focus.
        focus_ = Ref<GameObject>(fresh.front().object);
    } else if (!contains(pool, focus_.get())) {
        // The focus has left the pool. The opener is tried first, then the pool's first button, or
        // nothing if the pool is empty; the opener is used up either way.
        if (contains(pool, opener_.get()))
            focus_ = opener_;
        else
            pick(pool);
        opener_.reset();
    }
    // Leaving the battle screen drops the player's request for menus, so a later return to it
    // starts in play.
    if (panel_.empty() && !playing_) engaged_ = false;
    // All candidates are remembered, not only the pool, so buttons that a panel merely kept out of
    // the pool are not new when it closes.
    seen_.clear();
    for (const Widget& w : candidates_)
        seen_.emplace_back(w.object);
}

void MenuFocus::pick(const std::vector<Widget>& from) {
    focus_ = from.empty() ? Ref<GameObject>() : Ref<GameObject>(from.front().object);
}

void MenuFocus::toggle() {
    if (!playing_) return;
    engaged_ = !engaged_;
    // A focus that is still reachable is kept, so going back into the menus resumes there.
    if (engaged_ && !find(focus_.get())) pick(pool());
}

const Widget* MenuFocus::neighbour(const std::vector<Widget>& pool, const Widget& from, FocusMove direction) {
    Rect a = from.visibleRect();
    Vector2 c = centreOf(a);
    bool vertical = direction == FocusMove::Up || direction == FocusMove::Down;
    const Widget* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Widget& w : pool) {
        if (w.object == from.object) continue;
        Rect b = w.visibleRect();
        Vector2 d = centreOf(b) - c;
        float along = direction == FocusMove::Up     ? -d.y
                      : direction == FocusMove::Down ? d.y
                      : direction == FocusMove::Left ? -d.x
                                                     : d.x;
        // Skips buttons behind or level with the start; the margin of 1 keeps tiny layout
        // differences within a row from counting as up or down.
        if (along <= 1) continue;
        // Across the move, what counts is the gap between the two buttons' extents: a button straight
        // ahead (overlapping in that direction) wins over a nearer one off to the side.
        float offset = vertical ? d.x : d.y;
        float extents = vertical ? (a.width + b.width) * 0.5f : (a.height + b.height) * 0.5f;
        float gap = std::max(0.0f, std::fabs(offset) - extents);
        // The lowest score wins. Moving down between buttons 100 wide, one 100 below and straight
        // ahead scores 100; one 60 below but 120 to the side has a gap of 20 and scores 60 + 50 +
        // 12 = 122, so the first is taken.
        float score = along + 2.5f * gap + 0.1f * std::fabs(offset);
        if (score < bestScore) bestScore = score, best = &w;
    }
    return best;
}

// With no valid focus the move only restores one, whatever the direction. With no neighbour that
// way the focus stays; unlike tab, it does not wrap.
void MenuFocus::move(FocusMove direction) {
    const Widget* from = find(focus_.get());
    if (!from) {
        pick(pool());
        return;
    }
    if (const Widget* to = neighbour(pool(), *from, direction)) focus_ = Ref<GameObject>(to->object);
}

void MenuFocus::tab(int step) {
    const std::vector<Widget>& in = pool();
    if (in.empty()) return;
    auto n = static_cast<int>(in.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (in[static_cast<size_t>(i)].object == focus_.get()) at = i;
    // Wraps at both ends. The second + n is for a negative remainder: with 5 buttons, from 0 with
    // step -1, -1 % 5 is -1 and becomes 4. Without a current focus, forward starts at the first
    // and backward at the last.
    int next = at < 0 ? (step >= 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    focus_ = Ref<GameObject>(in[static_cast<size_t>(next)].object);
}

GameObject* MenuFocus::back() {
    const std::vector<Widget>& pool = this->pool();
    // The topmost back button: the one drawn last, of the panel opened last.
    GameObject* found = nullptr;
    for (const Widget& w : byDrawing_)
        if (!contains(pool, w.object)) continue;
        else if (auto* b = w.object->getComponent<Button>(); b && isBackHandler(b->onClick.method)) found = w.object;
    // Without a back button, the way out is to hand the keys back to play. When one is found,
    // engaged_ stays as it is.
    if (!found && engaged_) engaged_ = false;
    return found;
}

Rect MenuFocus::focusRect() const {
    const Widget* w = find(focus_.get());
    return w ? w->visibleRect() : Rect{};
}

} // namespace vh::client
