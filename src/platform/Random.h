#pragma once
// The engine's one seeded random generator. value() is uniform in [0, 1] with both ends included
// (single precision); range(int a, int b) excludes b; range(float a, float b) includes both ends.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace vh {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 1) : engine_(seed) {}
    void seed(uint32_t s);

    float value();
    int range(int minInclusive, int maxExclusive);
    float range(float minInclusive, float maxInclusive);

    // Test support: the next draws take these values (each in [0, 1]) in order, whatever their kind;
    // an integer draw maps v to min + floor(v * (max - min)), kept below max.
    void script(std::vector<float> values);
    bool scripted() const { return !scripted_.empty(); }
    uint64_t drawCount() const { return draws_; }

private:
    bool takeScripted(float& v);
    std::mt19937 engine_;
    std::deque<float> scripted_;
    uint64_t draws_ = 0;
};

// Facade over the running engine's generator.
class Random {
public:
    static float value();
    static int range(int minInclusive, int maxExclusive);
    static float range(float minInclusive, float maxInclusive);
};

} // namespace vh
