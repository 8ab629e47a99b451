// The sound device path, through SDL's disk audio driver: what the client sends the device is
// written to a file, read back here.
#include "ToneSynth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace vh::client {
namespace {

std::vector<float> recorded(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

TEST(SoundDevice, ThirtyTwoVoicesThroughTheDeviceStayUnderFullScale) {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("vh_sound_" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1); // as fast as it can, not in real time
    {
        ToneSynth synth;
        std::string error;
        ASSERT_TRUE(synth.open(error)) << error;
        synth.volume = 1.0f;
        synth.setMusic(4);
        for (int i = 0; i < 32; ++i)
            synth.play(static_cast<Sound>(i % kSoundCount), 1.0f);
        synth.play("Audio/dragon/Level up", 1.0f);
        SDL_Delay(400);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::vector<float> samples = recorded(file);
    std::filesystem::remove(file);
    ASSERT_GT(samples.size(), 4800u) << "the device wrote almost nothing";
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.0f);
}

} // namespace
} // namespace vh::client
