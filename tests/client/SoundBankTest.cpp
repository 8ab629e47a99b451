/*
 * Checks rendered sounds, clip lookup, the limiter and the mixer by measuring the samples they
 * give instead of comparing them with stored audio. A buffer is reduced either to its loudest
 * sample or to a spectrum profile, and two profiles are compared by a single distance. Tests that
 * mix build their own Mixer, so no playing state passes from one test to another.
 */
#include "SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vh::client {
namespace {

constexpr int kRate = 48000;

// Energy at 48 frequencies spaced evenly in pitch from 60 Hz to 9.6 kHz (Goertzel), as shares of
// the whole: the rough spectrum of a sound.
std::vector<double> profile(const std::vector<float>& samples) {
    std::vector<double> out;
    double total = 0;
    for (int i = 0; i < 48; ++i) {
        // Each step multiplies the pitch by 160^(1/47), about 1.11: i = 0 gives 60 and i = 47
        // gives 60 * 160 = 9600.
        double f = 60 * std::pow(160.0, i / 47.0);
        double k = 2 * std::cos(2 * M_PI * f / kRate), s1 = 0, s2 = 0;
        for (float x : samples) {
            double s = x + k * s1 - s2;
            // s2 must take the old s1 before s1 is overwritten; the comma operator guarantees that
            // order.
            s2 = s1, s1 = s;
        }
        // The last two filter states are enough for the squared magnitude, so no complex
        // arithmetic is needed.
        double power = s1 * s1 + s2 * s2 - k * s1 * s2;
        out.push_back(power);
        total += power;
    }
    // Dividing by the total takes out loudness and length, leaving only the shape. The input must
    // not be silent, or the total is zero and the shares are NaN.
    for (double& p : out)
        p /= total;
    return out;
}

// Ranges from 0 for equal profiles to 2 for profiles with no frequency in common, since each sums
// to 1. A result of 0.5 means a quarter of the energy lies elsewhere. Both must have the same
// length.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d += std::fabs(a[i] - b[i]);
    return d;
}

float peak(const std::vector<float>& v) {
    float p = 0;
    for (float x : v)
        p = std::max(p, std::fabs(x));
    return p;
}

TEST(SoundBank, EveryFamilyHasASoundOfItsOwnSpectrum) {
    std::vector<std::vector<double>> spectra;
    for (size_t i = 0; i < kSoundCount; ++i) {
        std::vector<float> s = renderSound(static_cast<Sound>(i), kRate);
        // An assertion rather than an expectation, so that a sound too short to profile (1000
        // samples are about 21 ms) ends the test here.
        ASSERT_GT(s.size(), 1000u) << soundName(static_cast<Sound>(i));
        EXPECT_NEAR(peak(s), 0.7f, 0.01f) << soundName(static_cast<Sound>(i));
        spectra.push_back(profile(s));
    }
    for (size_t i = 0; i < kSoundCount; ++i)
        for (size_t j = i + 1; j < kSoundCount; ++j)
            EXPECT_GT(distance(spectra[i], spectra[j]), 0.5)
                << soundName(static_cast<Sound>(i)) << " and " << soundName(static_cast<Sound>(j)) << " sound alike";
}

TEST(SoundBank, TheGamesClipsAreHeardAsTheirFamilies) {
    EXPECT_EQ(soundOfClip("Audio/dragon/Level up"), Sound::LevelUp);
    EXPECT_EQ(soundOfClip("Audio/dragon/Dragon be hitted"), Sound::Hurt);
    EXPECT_EQ(soundOfClip("Audio/dragon/Crush"), Sound::Hit);
    EXPECT_EQ(soundOfClip("Audio/dragon/Blood Sword"), Sound::Swing);
    EXPECT_EQ(soundOfClip("Audio/unknown"), std::nullopt);
    // A clip of no family is a tone of its own pitch, the same every time.
    EXPECT_EQ(tonePitch("Audio/unknown"), tonePitch("Audio/unknown"));
    EXPECT_GE(tonePitch("x"), 220.0f);
    EXPECT_LE(tonePitch("x"), 880.0f);
}

TEST(SoundBank, TheLimiterNeverReachesFullScaleAndLeavesQuietSoundsAlone) {
    for (float x : {0.0f, 0.1f, -0.3f, 0.5f})
        EXPECT_FLOAT_EQ(softLimit(x), x);
    float previous = 0;
    // Growing by 30% a step, x takes 29 values from 0.5 to about 775, so the bound below must hold
    // even where a curve nearing 1 could round up to it in float.
    for (float x = 0.5f; x < 1000; x *= 1.3f) {
        float y = softLimit(x);
        EXPECT_LT(y, 1.0f);
        EXPECT_GE(y, previous); // never folds back
        EXPECT_FLOAT_EQ(softLimit(-x), -y);
        previous = y;
    }
}

TEST(SoundBank, ThirtyTwoVoicesAtOnceStayUnderFullScale) {
    Mixer mixer(kRate);
    mixer.setMusic(4);
    for (size_t i = 0; i < Mixer::kMaxVoices; ++i)
        mixer.play(static_cast<Sound>(i % kSoundCount), 1.0f);
    EXPECT_EQ(mixer.voices(), Mixer::kMaxVoices);
    // A 33rd pushes out the oldest rather than piling up.
    mixer.play(Sound::Hit, 1.0f);
    EXPECT_EQ(mixer.voices(), Mixer::kMaxVoices);
    std::vector<float> out(kRate / 2);
    mixer.mix(out.data(), static_cast<int>(out.size()), 1.0f);
    EXPECT_LT(peak(out), 1.0f);
    EXPECT_GT(peak(out), 0.5f); // loud, and still not clipped
}

TEST(SoundBank, EachChapterHasMusicOfItsOwnThatKeepsPlaying) {
    std::vector<std::vector<double>> spectra;
    for (int chapter = 1; chapter <= 5; ++chapter) {
        Mixer mixer(kRate);
        mixer.setMusic(chapter);
        std::vector<float> out(kRate * 8);
        // Mixing in blocks makes the music carry on across calls. The 384000 samples are exactly
        // 375 blocks of 1024; the min keeps the last block inside the buffer if the rate or length
        // changes.
        for (size_t at = 0; at < out.size(); at += 1024)
            mixer.mix(out.data() + at, static_cast<int>(std::min<size_t>(1024, out.size() - at)), 1.0f);
        // Sound in every second of it.
        for (size_t second = 0; second < 8; ++second) {
            std::vector<float> part(out.begin() + static_cast<long>(second * kRate),
                                    out.begin() + static_cast<long>((second + 1) * kRate));
            EXPECT_GT(peak(part), 0.02f) << "chapter " << chapter << " is silent in second " << second;
        }
        EXPECT_LT(peak(out), 1.0f);
        spectra.push_back(profile(out));
    }
    for (size_t i = 0; i < spectra.size(); ++i)
        for (size_t j = i + 1; j < spectra.size(); ++j)
            EXPECT_GT(distance(spectra[i], spectra[j]), 0.3) << "chapters " << i + 1 << " and " << j + 1;
}

TEST(SoundBank, MutedMusicAndNoVoicesAreSilence) {
    Mixer mixer(kRate);
    mixer.setMusic(2);
    mixer.play(Sound::Heal, 1.0f);
    // Filled with 0.5 so that the zero peak proves mix overwrote the buffer, not that it left it
    // untouched.
    std::vector<float> out(4096, 0.5f);
    mixer.mix(out.data(), 4096, 0.0f); // the master volume at zero, as when muted
    EXPECT_EQ(peak(out), 0.0f);
    mixer.setMusic(0);
    Mixer quiet(kRate);
    quiet.mix(out.data(), 4096, 1.0f);
    EXPECT_EQ(peak(out), 0.0f);
}

} // namespace
} // namespace vh::client
