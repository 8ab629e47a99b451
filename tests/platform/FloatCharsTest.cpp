// The portable float conversions stand in for the library's where it has none (the browser build);
// here they are held to the library's own results, text by text.
#include "platform/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace vh {
namespace {

struct Parsed {
    std::errc ec;
    long consumed;
    uint32_t bits;
};

template <class F> Parsed parseWith(F parse, const std::string& text) {
    float value = 12.5f; // kept when the text is refused
    auto [ptr, ec] = parse(text.data(), text.data() + text.size(), value);
    return {ec, static_cast<long>(ptr - text.data()), std::bit_cast<uint32_t>(value)};
}

TEST(FloatChars, ReadsEveryKindOfTextAsTheLibraryDoes) {
    const char* cases[] = {"0", "-0", "1", "-1.5", "0.1", "3.4028235e38", "3.4028236e38", "1e39", "-1e39",
                           "1e-38", "1e-45", "1.4e-45", "1e-46", "0e999", "0.000", "123.456e-2", "1e", "1e+",
                           "1e+5x", "2.5E3", ".5", "5.", ".", "-", "", "+1", " 1", "\t1", "0x1p3", "0x", "12abc",
                           "inf", "-INF", "Infinity", "infinit", "nan", "NaN(123)", "nan(", "-nan", "in", "1.5_2",
                           "16777217", "0.30000001192092896", "99999999999999999999999999", "1.17549435e-38",
                           "000000000000000000000000000000000000000000001.5"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        Parsed ours = parseWith(portable::floatFromChars, c);
        Parsed lib = parseWith([](const char* f, const char* l, float& v) { return std::from_chars(f, l, v); }, c);
        EXPECT_EQ(ours.ec, lib.ec);
        EXPECT_EQ(ours.consumed, lib.consumed);
        // The same float, or the value left untouched on a refusal; any NaN is as good as another.
        if (!std::isnan(std::bit_cast<float>(lib.bits))) {
            EXPECT_EQ(ours.bits, lib.bits);
        }
    }
}

TEST(FloatChars, WritesAnyFloatAsTheLibraryDoes) {
    std::mt19937 gen(1234);
    auto check = [](float f) {
        char ours[64], lib[64];
        auto a = portable::floatToChars(ours, ours + sizeof ours - 1, f);
        auto b = std::to_chars(lib, lib + sizeof lib - 1, f);
        ASSERT_EQ(a.ec, std::errc());
        *a.ptr = '\0';
        *b.ptr = '\0';
        EXPECT_STREQ(ours, lib);
        float back = 0;
        auto r = portable::floatFromChars(ours, a.ptr, back);
        EXPECT_EQ(r.ptr, a.ptr);
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << ours;
    };
    for (float f : {0.0f, -0.0f, 0.1f, 1.0f / 3, 100000000.0f, 1e-5f, 3.4028235e38f, 1.4e-45f, 16777216.0f, 16944227328.0f, 1e10f, 123456.0f, 1234567.0f, 0.001f, 0.0001f,
                    -2.5e-7f, 1e38f, 1e15f, 1e16f, 1e17f})
        check(f);
    for (int i = 0; i < 20000; ++i) {
        float f = std::bit_cast<float>(static_cast<uint32_t>(gen()));
        if (std::isfinite(f)) check(f);
    }
    // And the sizes the game writes: positions, timers, factors.
    std::uniform_real_distribution<float> near(-2000.0f, 2000.0f);
    for (int i = 0; i < 20000; ++i) check(near(gen));
}

TEST(FloatChars, ATooSmallBufferIsRefused) {
    char buf[4];
    auto r = portable::floatToChars(buf, buf + sizeof buf, 0.123456f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
}

} // namespace
} // namespace vh
