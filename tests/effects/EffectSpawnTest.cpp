/*
 * Checks the sounds and particle effects that get spawned under a game object: their names,
 * parents, places, lifetimes and the cases where nothing is spawned. The table-driven tests build
 * a fresh scene for each row, spawn from the hero's transform, then step the engine in fixed
 * frames to find the exact frame on which the effect dies. The clip tests look at the cache shared
 * by the sound functions, which is keyed by path and must still follow whichever engine is
 * running.
 */
#include "game/Game.h"
#include "platform/AudioLog.h"
#include "state/CombatFixture.h"

#include "effects/AudioUtil.h"
#include "effects/CommonParticleUtil.h"
#include "platform/AudioSource.h"
#include "platform/Resources.h"

#include <functional>
#include <memory>

using namespace vh;
using namespace vh::test;

namespace {
// A power of two, so sums of frames are exact in binary and lifetimes can be checked to the frame:
// 0.75 / kFrame is exactly 48.
constexpr float kFrame = 1.0f / 64;
using EffectSpawn = CombatFixture;

struct Sound {
    const char* prefix;
    std::function<GameObject*(Transform*, int32_t, float)> play;
    const char* clip;
    // The two differ only in the hit row: it is asked for 2 s but must end after 0.5 s, so there
    // the caller's figure does not set the length.
    float askedSeconds, lifetime;
};

const Sound kSounds[] = {
    {"Enemy_BeHitted_", AudioUtil::produceHitParticle, "Audio/dragon/Dragon be hitted", 2, 0.5f},
    {"Sprint_Audio_", AudioUtil::sprintAudio, "Audio/dragon/Crush", 0.75f, 0.75f},
    {"BSword_Audio_", AudioUtil::bSwordAudio, "Audio/dragon/Blood Sword", 1, 1},
    {"LevelUp_Audio_", AudioUtil::levelUpAudio, "Audio/dragon/Level up", 2.5f, 2.5f},
    {"ClawAttack_Audio_", AudioUtil::clawAttackAudio, "Audio/dragon/Claw Attack", 0.25f, 0.25f},
};
} // namespace

TEST_F(EffectSpawn, OneSoundOfEachKindPerObjectAtATime) {
    for (const Sound& s : kSounds) {
        SCOPED_TRACE(s.prefix);
        // Runs again for each row, on top of the call the test framework makes before the body.
        SetUp();
        hero->transform().setPosition({3, 0, 4});
        GameObject* sound = s.play(&hero->transform(), 7, s.askedSeconds);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->name(), std::string(s.prefix) + "7");
        EXPECT_EQ(sound->transform().parent(), &hero->transform());
        EXPECT_EQ(sound->transform().position(), Vector3(3, 0, 4));
        auto* source = sound->getComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(Engine::current().audio().plays().back().object, sound->name()); // it was started
        EXPECT_TRUE(AudioUtil::commonAudioDic.contains(s.clip)) << "kept even when the clip is missing";
        // The number differs from the first call's 7, yet the sound is refused: what blocks is the
        // kind of sound on that object, not its full name.
        EXPECT_EQ(s.play(&hero->transform(), 8, s.askedSeconds), nullptr);
        Ref<GameObject> first(sound);
        // For 0.75 s this gives 48 frames: the sound must outlive 47 of them and be gone after the
        // next.
        int lifetimeFrames = static_cast<int>(s.lifetime / kFrame);
        frames(lifetimeFrames - 1, kFrame);
        EXPECT_TRUE(first);
        frames(1, kFrame);
        EXPECT_FALSE(first);
        EXPECT_NE(s.play(&hero->transform(), 8, s.askedSeconds), nullptr);
    }
}

TEST_F(EffectSpawn, OnlyActiveSoundsOfTheSameKindBlock) {
    GameObject* body = engine.createGameObject("Body");
    body->transform().setParent(&hero->transform());
    // Hangs one level below the hero, so the refusal that follows shows that the search goes down
    // through children of the object.
    GameObject* deep = AudioUtil::sprintAudio(&body->transform(), 1, 5);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(AudioUtil::sprintAudio(&hero->transform(), 1, 5), nullptr) << "a sound below the object counts";
    EXPECT_NE(AudioUtil::levelUpAudio(&hero->transform(), 1, 5), nullptr) << "another kind plays";
    // The sound still exists but is inactive, and that alone must lift the block.
    deep->setActive(false);
    EXPECT_NE(AudioUtil::sprintAudio(&hero->transform(), 1, 5), nullptr);
    EXPECT_EQ(AudioUtil::sprintAudio(nullptr, 1, 5), nullptr);
}

TEST_F(EffectSpawn, ClipCache) {
    EXPECT_EQ(AudioUtil::getAudioClipByPath(""), nullptr);
    EXPECT_FALSE(AudioUtil::commonAudioDic.contains(""));
    // A failed lookup is remembered too: the path gets an entry holding null, and asking again
    // leaves the cache at one entry. An empty path leaves none.
    EXPECT_EQ(AudioUtil::getAudioClipByPath("Audio/none"), nullptr);
    EXPECT_TRUE(AudioUtil::commonAudioDic.contains("Audio/none"));
    EXPECT_EQ(AudioUtil::getAudioClipByPath("Audio/none"), nullptr);
    EXPECT_EQ(AudioUtil::commonAudioDic.size(), 1u);
}

TEST_F(EffectSpawn, ParticleSpawnersNameParentAndEndTheirEffects) {
    struct Case {
        const char* templatePath;
        std::function<GameObject*(Transform*)> spawn;
        std::string name;
        Vector3 offset;
        float lifetime;
        const char* sound; // none: nullptr
    } cases[] = {
        {"Prefabs/Decal/BloodStreamEffect",
         [](Transform* t) { return CommonParticleUtil::produceHitBloodParticle(t, 3); },
         "Blood_Stream_3",
         {0, 0.5f, 0},
         2.5f,
         nullptr},
        {"Prefabs/Decal/PlasmaExplosionEffect",
         [](Transform* t) { return CommonParticleUtil::produceCrushParticle(t, 3, 0.5f); },
         "Crush_3",
         {0, 0, 0},
         0.5f,
         "Sprint_Audio_3"},
        {"Prefabs/Decal/BloodSprayEffect",
         [](Transform* t) { return CommonParticleUtil::produceBloodSwordParticle(t, 3, 1); },
         "Blood_Sword_3",
         {0, 0, 0},
         1,
         "BSword_Audio_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Must come before the template is registered, since it checks the spawn without one.
        EXPECT_EQ(c.spawn(&hero->transform()), nullptr) << "no template, nothing spawned";
        prefab(c.templatePath, "effect");
        EXPECT_EQ(c.spawn(nullptr), nullptr);
        GameObject* effect = c.spawn(&hero->transform());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->name(), c.name);
        EXPECT_EQ(effect->transform().parent(), &hero->transform());
        EXPECT_EQ(effect->transform().position(), hero->transform().position() + c.offset);
        if (c.sound) {
            EXPECT_NE(child(*effect, c.sound), nullptr);
        }
        Ref<GameObject> e(effect);
        // A lifetime of 2.5 s is 160 frames, so the effect is alive after 159 and gone after one
        // more.
        frames(static_cast<int>(c.lifetime / kFrame) - 1, kFrame);
        EXPECT_TRUE(e);
        frames(1, kFrame);
        EXPECT_FALSE(e);
    }
}

TEST(AudioClipCache, ClipsComeFromTheRunningEngine) {
    const std::string path = "Audio/dragon/Crush";
    resetGameState();
    auto first = std::make_unique<Engine>();
    const AudioClip* firstClip = AudioUtil::getAudioClipByPath(path);
    // Without this, the comparison below would also pass with null on both sides.
    ASSERT_NE(firstClip, nullptr);
    ASSERT_EQ(firstClip, first->resources().audioClip(path));
    {
        Engine second; // both alive, so their clips cannot share an address
        EXPECT_EQ(AudioUtil::getAudioClipByPath(path), second.resources().audioClip(path));
    }
    // Now both earlier engines are gone, the second at the end of its block, so a clip remembered
    // from either must not be returned for the same path.
    first.reset();
    Engine third;
    EXPECT_EQ(AudioUtil::getAudioClipByPath(path), third.resources().audioClip(path));
    resetGameState();
}
