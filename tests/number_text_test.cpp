// Numbers as text: the same shortest form on every platform, read back exactly,
// and a reader that takes only plain decimals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "engine/number_text.h"

namespace bt {
namespace {

// The table fixes the exact spelling, so a change of rounding or exponent style fails here even if
// the text still reads back. Minus zero loses its sign, whole numbers carry no decimal point, and
// an exponent has a sign and at least two digits, as in 1e-05.
TEST(NumberText, WritesTheShortestFormThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {42, "42"},
        {-7, "-7"},
        {9007199254740991.0, "9007199254740991"},
        {1e16, "1e+16"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {-2.75, "-2.75"},
        {1e-5, "1e-05"},
        {123456.789, "123456.789"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;
}

// The fixed seed gives the same 20000 bit patterns on each run, so a failure can be repeated.
TEST(NumberText, EveryFiniteDoubleComesBackExactlyAndNoLongerThanTheLibrarysShortest) {
    std::mt19937_64 gen(7);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = gen();
        double v;
        // Random bits rather than random reals reach exponents of all sizes, subnormal numbers
        // included; the copy turns them into a double without an aliasing cast.
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaN are left out because the reader refuses their names, and a NaN would
        // not equal itself anyway.
        if (!std::isfinite(v)) continue;
        std::string text = number_text(v);
        double back = 0;
        ASSERT_TRUE(parse_number_text(text, back)) << text;
        ASSERT_EQ(back, v) << text;
#if defined(__cpp_lib_to_chars)
        // Significant digits: never more than the C++ library's shortest form.
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        // Counts digits from the first nonzero one up to the exponent, so 0.0012 and 1.2e-03 both
        // give 2. Zeros after that first digit do count: 100 gives 3.
        auto significant = [](std::string_view s) {
            std::size_t n = 0;
            bool leading = true;
            for (char ch : s) {
                if (ch == 'e') break;
                if (ch < '0' || ch > '9') continue;
                if (leading && ch == '0') continue;
                leading = false;
                ++n;
            }
            return n;
        };
        // to_chars writes no closing zero byte, so the length has to come from the end pointer it
        // returns.
        std::string_view lib(buf, static_cast<std::size_t>(r.ptr - buf));
        ASSERT_LE(significant(text), significant(lib)) << text << " vs " << lib;
#endif
    }
}

TEST(NumberText, ReadsOnlyPlainDecimals) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"0", true, 0},         {"-12", true, -12},       {"3.25", true, 3.25},   {".5", true, 0.5},
        {"5.", true, 5},        {"1e3", true, 1000},      {"2.5E-1", true, 0.25}, {"1e+2", true, 100},
        {"", false, 0},         {"-", false, 0},          {".", false, 0},        {"+1", false, 0},
        {" 1", false, 0},       {"1 ", false, 0},         {"1e", false, 0},       {"1e+", false, 0},
        {"0x10", false, 0},     {"inf", false, 0},        {"nan", false, 0},      {"1e999", false, 0},
        {"-1e999", false, 0},   {"1.2.3", false, 0},      {"12abc", false, 0},    {"--1", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so finding it afterwards shows that a refused text leaves the
        // caller's value alone. An overflow such as 1e999 is a refusal too, not an infinity.
        double out = -99;
        EXPECT_EQ(parse_number_text(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
    // The text need not end in a zero byte: only the view is read.
    double out = 0;
    // The view covers two characters of five, so a reader that ran past its end would give 12345
    // instead of 12.
    std::string_view part("12345", 2);
    EXPECT_TRUE(parse_number_text(part, out));
    EXPECT_EQ(out, 12);
}

}  // namespace
}  // namespace bt
