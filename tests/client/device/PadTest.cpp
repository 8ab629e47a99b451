// The real window played with a game controller alone: a virtual one of SDL's (a device of the process
// itself, which SDL reports as it reports a plugged-in pad), from the title through the hero choice
// into the Night Town and its skill tree, with the d-pad, the stick, A, B and Back. Run under a virtual
// display with a data folder that holds one saved game (so that the title shows its three buttons):
// VH_PAD_DATA names it.
#include "Client.h"

#include "content/PlayerSelectController.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace vh;

namespace {

class VirtualPad {
public:
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    // A virtual game controller's buttons and axes are numbered as SDL's controller buttons and axes.
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class PadPlay : public ::testing::Test {
protected:
    void SetUp() override {
        const char* data = std::getenv("VH_PAD_DATA");
        ASSERT_TRUE(data) << "VH_PAD_DATA names no data folder";
        options.dataDir = data;
        client = std::make_unique<client::Client>(options, client::Clock::now());
        ASSERT_TRUE(client->start()) << "the window did not open (exit " << client->exitCode() << ")";
    }
    void TearDown() override {
        pad.reset();
        client.reset();
    }

    void frames(int n) {
        for (int i = 0; i < n && client->running(); ++i)
            client->frame();
    }
    // Frames until `done`, at most `limit` of them; whether it came.
    bool until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && client->running(); ++i) {
            if (done()) return true;
            client->frame();
        }
        return done();
    }
    void press(SDL_GameControllerButton b) {
        pad->button(b, true);
        frames(3);
        pad->button(b, false);
        frames(3);
    }
    // The stick pushed all the way one way and let go: the focus steps once.
    void flick(SDL_GameControllerAxis a, Sint16 value) {
        pad->axis(a, value);
        frames(3);
        pad->axis(a, 0);
        frames(3);
    }
    static bool in(const char* scene) { return SceneManager::activeSceneName() == scene; }

    client::ClientOptions options;
    std::unique_ptr<client::Client> client;
    std::unique_ptr<VirtualPad> pad;
};

} // namespace

TEST_F(PadPlay, FromTheTitleThroughTheHeroChoiceIntoTheTownAndItsSkillTree) {
    ASSERT_TRUE(until([] { return in("Welcome"); }));
    pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->attached()) << SDL_GetError();
    frames(5); // the window hears of the new controller

    // The title: down to Resume Game and back up, A on New Game.
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([] { return in("HeroSelect"); })) << "A on New Game led to " << SceneManager::activeSceneName();
    frames(5);

    // The hero choice, by the stick: the leftmost hero is Flora; B backs out of her details.
    for (int i = 0; i < 3; ++i)
        flick(SDL_CONTROLLER_AXIS_LEFTX, -32767);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([] { return PlayerSelectController::roleId == 3; }, 60)) << "chose " << PlayerSelectController::roleId;
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(until([] { return PlayerSelectController::roleId == 0; }, 60)) << "B did not back out";
    frames(5);
    // The rightmost, by the d-pad, is Arthur; A chooses him, and A again on the details' Confirm.
    for (int i = 0; i < 3; ++i)
        press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([] { return PlayerSelectController::roleId == 1; }, 60)) << "chose " << PlayerSelectController::roleId;
    frames(5);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([] { return in("Scene_1"); })) << "Confirm led to " << SceneManager::activeSceneName();
    // The town's opening plays out (ten seconds of the game's time) before its menu bar shows.
    ASSERT_TRUE(until([] {
        GameObject* skill = GameObject::find("SkillButton");
        return skill && skill->activeInHierarchy();
    }, 6000)) << "the menu bar never showed";
    frames(10);

    // The town: Back opens the menu bar, right from the package to the skill tree, A opens it, B leaves.
    press(SDL_CONTROLLER_BUTTON_BACK);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([] { return in("SkillPreparetion"); })) << "A on the skill button led to "
                                                              << SceneManager::activeSceneName();
    frames(5);
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(until([] { return in("Scene_1"); })) << "B left the skill tree for " << SceneManager::activeSceneName();
    client->finish();
}
