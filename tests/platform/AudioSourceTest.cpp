/*
 * Checks how AudioSource records and times its playback inside a running Engine. The fixture owns
 * the engine and two clips; a test alternates calls on a source with frames(n), which moves engine
 * time on by n quarter seconds. Results are read from two places: the play log in engine.audio(),
 * which keeps an entry after its sound has ended, and isPlaying() on the source itself.
 */
#include "platform/AudioSource.h"
#include "platform/AudioLog.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* source(const std::string& name, const AudioClip* clip) {
        auto* s = GameObject::create(name)->addComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    // A step of 0.25 s is exact in binary, so summed times can be compared without a tolerance.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick(0.25f);
    }
    Engine engine;
    // The second value is the length in seconds: crush lasts two ticks, levelUp eight.
    AudioClip crush{"Audio/dragon/Crush", 0.5f};
    AudioClip levelUp{"Audio/dragon/Level up", 2.0f};
};
} // namespace

TEST_F(AudioSourceTest, EveryPlayIsLoggedInOrder) {
    frames(1);
    AudioSource* a = source("Sprint_Audio_1", &crush);
    a->volume = 0.5f;
    a->play();
    frames(2);
    AudioSource* b = source("LevelUp_Audio_1", &levelUp);
    b->loop = true;
    b->play();
    a->play();
    source("Silent_Audio_1", nullptr)->play();

    const auto& plays = engine.audio().plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].clip, "Audio/dragon/Crush");
    EXPECT_EQ(plays[0].object, "Sprint_Audio_1");
    EXPECT_DOUBLE_EQ(plays[0].time, 0.25);
    EXPECT_EQ(plays[0].frame, 1);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[1].clip, "Audio/dragon/Level up");
    EXPECT_TRUE(plays[1].loop);
    // One tick before the first play and two after it: 3 x 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(plays[1].time, 0.75);
    EXPECT_EQ(plays[3].clip, ""); // a missing clip is logged as silence
    EXPECT_EQ(engine.audio().count("Audio/dragon/Crush"), 2u);
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthInEngineTime) {
    AudioSource* once = source("once", &crush);
    AudioSource* looped = source("looped", &crush);
    looped->loop = true;
    AudioSource* silent = source("silent", nullptr);
    EXPECT_FALSE(once->isPlaying());
    once->play();
    looped->play();
    silent->play();
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FALSE(silent->isPlaying());
    frames(1);
    EXPECT_TRUE(once->isPlaying());
    frames(1); // 0.5 s: the clip is over
    EXPECT_FALSE(once->isPlaying());
    // Ten ticks, 2.5 s, have now passed since play(). That is five times the clip length, so only
    // looping can keep it going.
    frames(8);
    EXPECT_TRUE(looped->isPlaying());
    looped->stop();
    EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceDoesNotPlay) {
    AudioSource* s = source("s", &levelUp);
    // Left on, playOnAwake would start the source again below and hide whether the old play was
    // resumed.
    s->playOnAwake = false;
    s->play();
    s->gameObject().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->play();
    // Still the one entry from the first play(): the refused call goes to the engine log instead.
    EXPECT_EQ(engine.audio().plays().size(), 1u);
    EXPECT_TRUE(engine.log().contains("cannot play a disabled audio source on \"s\""));
    s->gameObject().setActive(true);
    EXPECT_FALSE(s->isPlaying()); // not resumed: only playOnAwake starts it again
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
    GameObject* go = GameObject::create("Ambience");
    go->setActive(false);
    auto* s = go->addComponent<AudioSource>();
    s->clip = &levelUp;
    auto* quiet = go->addComponent<AudioSource>();
    quiet->clip = &crush;
    quiet->playOnAwake = false;
    EXPECT_TRUE(engine.audio().plays().empty());
    go->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(engine.audio().plays().size(), 1u);
}
