/*
 * Produces random numbers from a seeded Mersenne Twister, with queued scripted values used up
 * first. Float ranges scale value(), and each draw raises the counter once. The static functions
 * forward to the current engine's generator, so they share its sequence.
 */
#include "platform/Random.h"

#include "platform/Engine.h"

namespace vh {

// Also drops scripted values still queued; the draw count carries on.
void RandomGenerator::seed(uint32_t s) {
    engine_.seed(s);
    scripted_.clear();
}

void RandomGenerator::script(std::vector<float> values) {
    for (float v : values) scripted_.push_back(v);
}

bool RandomGenerator::takeScripted(float& v) {
    ++draws_;
    if (scripted_.empty()) return false;
    v = scripted_.front();
    scripted_.pop_front();
    return true;
}

float RandomGenerator::value() {
    float v;
    if (takeScripted(v)) return v;
    // 2^24 + 1 equally likely steps from 0 to 1 inclusive.
    uint64_t u = engine_();
    uint64_t k = (u * 16777217ull) >> 32;
    return static_cast<float>(k) / 16777216.0f;
}

int RandomGenerator::range(int minInclusive, int maxExclusive) {
    // An empty range counts as a draw but consumes no scripted value or generator output.
    if (maxExclusive <= minInclusive) {
        ++draws_;
        return minInclusive;
    }
    // Widened first, since the full int range would overflow a 32-bit subtraction.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    float v;
    if (takeScripted(v)) {
        uint64_t k = static_cast<uint64_t>(static_cast<double>(v) * static_cast<double>(span));
        // A scripted 1 gives k = span, which would return maxExclusive.
        if (k >= span) k = span - 1;
        return static_cast<int>(minInclusive + static_cast<int64_t>(k));
    }
    uint64_t u = engine_();
    // Scales 32 bits without modulo: u = 2^31 and span = 6 give 3.
    uint64_t k = (u * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(k));
}

float RandomGenerator::range(float minInclusive, float maxInclusive) {
    float v = value();
    return minInclusive + v * (maxInclusive - minInclusive);
}

float Random::value() { return Engine::current().random().value(); }
int Random::range(int a, int b) { return Engine::current().random().range(a, b); }
float Random::range(float a, float b) { return Engine::current().random().range(a, b); }

} // namespace vh
