#pragma once
// What every part of the autoplay bot shares: the game clock of the current look, what the bot does
// in words, why it gave up, and its hands on the player's inputs (taps on buttons and the left
// joystick, queued on the engine's input). Nothing here writes game state.
#include "platform/Math.h"

#include <cstdint>
#include <string>

namespace vh {
class Engine;
} // namespace vh

namespace vh::autoplay {

struct BotContext {
    BotContext(Engine& engine, int hero) : engine(engine), hero(hero) {}

    Engine& engine;
    const int hero; // 1 Arthur, 2 ZiMo, 3 Flora

    double now = 0;       // game seconds of the current look
    double waitUntil = 0; // no look before this (a tap's screen is still coming up)
    std::string doing;    // what the bot does now, in words (progress, trace and stuck reports)
    std::string failure;  // why the bot gave up, or empty

    // How much the bot has chosen to put into its hero after bosses beat it: each step buys better
    // items and raises the upgrade levels it aims at (ItemValue::targetLevel) and the diamonds it
    // keeps for revives, paid with advertisements where stones and diamonds run short.
    int investment = 0;
    static constexpr int kMostInvestment = 5;
    // The step the last visit of the store and package was made for.
    int investmentSpent = 0;
    // Advertisements watched, of every kind.
    int adverts = 0;
    // Diamonds kept for revives at the current stage of the game.
    int32_t diamondReserve() const;

    // The first reason given is kept.
    void fail(std::string why);

    void tap(const std::string& name);
    // Taps an object only while it is shown.
    bool tapIfActive(const std::string& name);
    // Taps a shown button only if its handler is in this build, so the bot never presses a button
    // that can only log an error.
    bool tapHandler(const std::string& button, const char* handler);

    // Taps an advertisement button (as tapHandler) and counts it.
    bool watchAdvert(const std::string& button, const char* handler);

    // Puts the left stick at `v` now, whatever it held.
    void hold(Vector2 v);
    // Heads the hero toward `target`, letting go within `arrive`; only a change of direction is
    // queued, since a held stick keeps its vector.
    void walkTo(Vector3 hero, Vector3 target, float arrive);
    void release();

    Vector2 stick{0, 0}; // the left stick as last queued
};

} // namespace vh::autoplay
