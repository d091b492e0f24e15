/*
 * Checks number text in both directions: text read into doubles, floats and clamped integers, and
 * numbers written as signed, plain, one-decimal and level text. Most checks are tables, where a
 * case struct pairs an input with its expected result, a parameterised fixture runs one body per
 * row, and the struct's stream operator describes a failing row. Two locale constants that swap
 * the decimal and grouping marks serve both the reading and the writing tests. A few round trips
 * feed written text back to the reader, so a change to one direction can show up as a failure in
 * the other.
 */
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "core/NumberText.h"

namespace haldrim {
namespace {

// The first member is the decimal separator, the second the thousands separator. The SafeSingle
// cases store pointers to these two objects, so they must live as long as the registered tests.
const NumberLocale kDotLocale{".", ","};
const NumberLocale kCommaLocale{",", "."};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

template <typename Value>
struct TextCase {
    // A view does not own its characters, so cases must be built from string literals or other
    // text that outlives the test run.
    std::string_view text;
    Value expected;

    friend std::ostream& operator<<(std::ostream& out, const TextCase& c) {
        // The unary plus promotes narrow integers to int, so even a byte-sized Value would print
        // as a number and not as a character.
        return out << '"' << c.text << "\" -> " << +c.expected;
    }
};

// --- ParseNumber ---

using ParseCase = TextCase<double>;
class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheNumberAtTheStart) {
    const double value = ParseNumber(GetParam().text);
    // NaN is not a legal result, even for text without digits. The comparison below is exact
    // because readings must be correctly rounded, not merely close; it treats 0.0 and -0.0 as
    // equal, so the zero rows do not pin the sign.
    ASSERT_FALSE(std::isnan(value));
    EXPECT_EQ(value, GetParam().expected);
}

// Digits may be missing on one side of the point, and leading zeros carry no octal meaning: "007"
// is 7. The twenty-digit row has more digits than a double can hold, so it must round to the same
// double as the literal beside it.
INSTANTIATE_TEST_SUITE_P(Plain, ParseNumberTest,
                         testing::Values(ParseCase{"17", 17}, ParseCase{"+12", 12}, ParseCase{"-3", -3},
                                         ParseCase{"007", 7}, ParseCase{"0.1", 0.1}, ParseCase{".5", 0.5},
                                         ParseCase{"5.", 5}, ParseCase{"-2.5", -2.5},
                                         ParseCase{"0.30000000000000004", 0.30000000000000004},
                                         ParseCase{"12345678901234567890", 12345678901234567890.0}));

// Text that offers no digit where one is needed reads as 0 and is not an error. Only one sign is
// accepted, so "--5" gives 0 and not 5, and an exponent without a mantissa counts for nothing.
INSTANTIATE_TEST_SUITE_P(NoDigit, ParseNumberTest,
                         testing::Values(ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"-", 0},
                                         ParseCase{"+", 0}, ParseCase{".", 0}, ParseCase{"e5", 0},
                                         ParseCase{"--5", 0}, ParseCase{"+-5", 0}, ParseCase{"   ", 0}));

// Spaces, tabs and line feeds are skipped even inside a number, after the sign, within the
// exponent and within the &H prefix: " 1\t5\n0 " gives 150. A carriage return is not skipped but
// ends the number, so "1\r5" gives 1.
INSTANTIATE_TEST_SUITE_P(Blanks, ParseNumberTest,
                         testing::Values(ParseCase{"1 500", 1500}, ParseCase{" 1\t5\n0 ", 150},
                                         ParseCase{"- 7", -7}, ParseCase{"1 . 5", 1.5},
                                         ParseCase{"1 e 3", 1000}, ParseCase{"& H 1 0", 16},
                                         ParseCase{"1\r5", 1}));

// Reading ends at the first character that cannot continue the number and keeps what came before.
// The comma does not group here, so "1,500" gives 1. An exponent mark without digits is dropped,
// so "1e+" gives 1, and an exponent takes whole digits only, so "1e3.5" gives 1000.
INSTANTIATE_TEST_SUITE_P(Stops, ParseNumberTest,
                         testing::Values(ParseCase{"12abc", 12}, ParseCase{"1,500", 1},
                                         ParseCase{"1.2.3", 1.2}, ParseCase{"3x", 3}, ParseCase{"4-5", 4},
                                         ParseCase{"1e", 1}, ParseCase{"1e+", 1}, ParseCase{"1e-x", 1},
                                         ParseCase{"2.5D", 2.5}, ParseCase{"1e3.5", 1000}));

// D marks an exponent just as E does, in either case. Results out of range become signed infinity
// or 0, and that must also hold for an exponent of twenty digits, which would overflow a 64-bit
// counter. A zero mantissa beats a huge exponent: "0e999999" is 0.
INSTANTIATE_TEST_SUITE_P(Exponent, ParseNumberTest,
                         testing::Values(ParseCase{"1e3", 1000}, ParseCase{"1E3", 1000},
                                         ParseCase{"1d3", 1000}, ParseCase{"1D-2", 0.01},
                                         ParseCase{"2.5e+1", 25}, ParseCase{"-.5e1", -5},
                                         ParseCase{"1e400", kInfinity}, ParseCase{"-1e400", -kInfinity},
                                         ParseCase{"1e-400", 0},
                                         ParseCase{"1e99999999999999999999", kInfinity},
                                         ParseCase{"1e-99999999999999999999", 0}, ParseCase{"0e999999", 0}));

// The letters H and O select base 16 and base 8 in either case. Values are unsigned, so "&HFFFF"
// is 65535 and not -1. A digit outside the base ends the number: "&o8" gives 0 and "&H1G" gives 1.
// Neither a leading sign nor a fraction goes with a prefix, so "-&H10" and "&H.5" give 0.
INSTANTIATE_TEST_SUITE_P(Radix, ParseNumberTest,
                         testing::Values(ParseCase{"&H10", 16}, ParseCase{"&hff", 255},
                                         ParseCase{"&HFFFF", 65535}, ParseCase{"&O17", 15},
                                         ParseCase{"&o8", 0}, ParseCase{"&H1G", 1}, ParseCase{"&H", 0},
                                         ParseCase{"&X1", 0}, ParseCase{"&", 0}, ParseCase{"-&H10", 0},
                                         ParseCase{"&H.5", 0}));

TEST(ParseNumberLongText, DigitsBeyondTheKeptOnesStillRoundCorrectly) {
    // 2^53 + 1 lies halfway between two doubles; only the far tail tips it up.
    const std::string halfway = "9007199254740993";
    // An exact tie goes to the neighbour with the even significand, here the lower one.
    EXPECT_EQ(ParseNumber(halfway), 9007199254740992.0);
    // The deciding 1 follows 16 whole digits and 900 zeros. A reader that keeps a limited number
    // of digits must therefore remember that a non-zero one was dropped, or this would look like
    // the tie above.
    const std::string tipped = halfway + "." + std::string(900, '0') + "1";
    EXPECT_EQ(ParseNumber(tipped), 9007199254740994.0);
}

TEST(ParseNumberLongText, ManyDigitsOverflowOrVanish) {
    EXPECT_EQ(ParseNumber("1" + std::string(400, '0')), kInfinity);
    EXPECT_EQ(ParseNumber("-" + std::string(400, '9')), -kInfinity);
    // The value is 1e-401, far below the smallest positive double of about 4.9e-324.
    EXPECT_EQ(ParseNumber("0." + std::string(400, '0') + "1"), 0.0);
    // A thousand ones are about 1.1e999, beyond any double, but the exponent brings them back to
    // 1.11. Overflow may only be judged once digits and exponent are combined.
    EXPECT_EQ(ParseNumber(std::string(1000, '1') + "e-999"), 1.111111111111111111);
}

// --- SafeInt and SafeLong ---

using IntCase = TextCase<std::int16_t>;
class SafeIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(SafeIntTest, ClampsAndRoundsHalvesToEven) {
    EXPECT_EQ(SafeInt(GetParam().text), GetParam().expected);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Partial and empty texts follow
// ParseNumber's rules, so "12abc" gives 12 and "" gives 0.
INSTANTIATE_TEST_SUITE_P(Table, SafeIntTest,
                         testing::Values(IntCase{"+5", 5}, IntCase{"-3", -3}, IntCase{"", 0},
                                         IntCase{"abc", 0}, IntCase{"12abc", 12}, IntCase{"1,500", 1},
                                         IntCase{"1 500", 1500}, IntCase{"1e3", 1000}, IntCase{"&H10", 16},
                                         IntCase{"2.5", 2}, IntCase{"3.5", 4}, IntCase{"-2.5", -2},
                                         IntCase{"0.5", 0}, IntCase{"40000", 32000},
                                         IntCase{"-99999", -32000}));

// The limits of 32000 and -32000 are tighter than the type's: 32767 would fit but still gives
// 32000. Infinity, as from "1e400", is clamped too, so the clamp has to come before the
// conversion, which is undefined in C++ for a double outside the integer's range. "&HFFFF" is
// clamped from 65535 and does not wrap to -1.
INSTANTIATE_TEST_SUITE_P(Edges, SafeIntTest,
                         testing::Values(IntCase{"-3.5", -4}, IntCase{"4.5", 4}, IntCase{"2.51", 3},
                                         IntCase{"-0.5", 0}, IntCase{"-0", 0}, IntCase{"32000", 32000},
                                         IntCase{"32000.5", 32000}, IntCase{"-32000.5", -32000},
                                         IntCase{"32767", 32000}, IntCase{"-32768", -32000},
                                         IntCase{"1234567890123456789012", 32000},
                                         IntCase{"-999999999999999999", -32000}, IntCase{"1e400", 32000},
                                         IntCase{"-1e400", -32000}, IntCase{"&HFFFF", 32000}));

using LongCase = TextCase<std::int32_t>;
class SafeLongTest : public testing::TestWithParam<LongCase> {};

TEST_P(SafeLongTest, ClampsAndRoundsHalvesToEven) {
    EXPECT_EQ(SafeLong(GetParam().text), GetParam().expected);
}

// The limits here are 2000000000 either way, again inside the type's range. 1999999999.5 reaches
// the upper limit by rounding to even, while -1999999998.5 moves toward zero because -1999999998
// is the even neighbour. 40000 passes unchanged, where SafeInt would give 32000.
INSTANTIATE_TEST_SUITE_P(
    Table, SafeLongTest,
    testing::Values(LongCase{"3000000000", 2000000000}, LongCase{"-3000000000", -2000000000},
                    LongCase{"7.5", 8}, LongCase{"6.5", 6}, LongCase{"250", 250}, LongCase{"12abc", 12},
                    LongCase{"40000", 40000}, LongCase{"1999999999.5", 2000000000},
                    LongCase{"-1999999998.5", -1999999998}, LongCase{"2000000000.5", 2000000000},
                    LongCase{"999999999999999999", 2000000000}, LongCase{"99999999999999999999", 2000000000},
                    LongCase{"-1e400", -2000000000}));

// --- SafeSingle ---

struct SingleCase {
    std::string_view text;
    // Must not be null: the test body and the stream operator both dereference it.
    const NumberLocale* locale;
    float expected;

    // The separator is printed because the same text reads differently by locale: "2.5" is 2.5
    // with a dot and 25 with a comma.
    friend std::ostream& operator<<(std::ostream& out, const SingleCase& c) {
        return out << '"' << c.text << "\" with decimal \"" << c.locale->decimalSeparator << "\" -> "
                   << c.expected;
    }
};

class SafeSingleTest : public testing::TestWithParam<SingleCase> {};

// Two readings compete: the locale's reading of the whole text, and ParseNumber's reading of its
// leading part. The locale's wins if it succeeds and is not zero; otherwise the parse's stands.
TEST_P(SafeSingleTest, PrefersANonZeroLocaleReading) {
    EXPECT_EQ(SafeSingle(GetParam().text, *GetParam().locale), GetParam().expected);
}

// Group sizes are not checked, so "1,5" gives 15, but a thousands separator must stand between
// whole digits. "1,,5", "1,5," and "1.5,0" therefore fail as locale numbers and fall back to the
// parse, which stops at the comma and gives 1, 1 and 1.5. For ",5" the parse finds no digit and
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    DotLocale, SafeSingleTest,
    testing::Values(SingleCase{"0.5", &kDotLocale, 0.5F}, SingleCase{"3x", &kDotLocale, 3.0F},
                    SingleCase{"abc", &kDotLocale, 0.0F}, SingleCase{"", &kDotLocale, 0.0F},
                    SingleCase{" 2.5 ", &kDotLocale, 2.5F}, SingleCase{"-0.5", &kDotLocale, -0.5F},
                    SingleCase{"0.1", &kDotLocale, 0.1F}, SingleCase{"1e1", &kDotLocale, 10.0F},
                    // The locale knows the thousands separator that the parse stops at.
                    SingleCase{"1,500", &kDotLocale, 1500.0F}, SingleCase{"1,5", &kDotLocale, 15.0F},
                    SingleCase{"1,,5", &kDotLocale, 1.0F}, SingleCase{",5", &kDotLocale, 0.0F},
                    SingleCase{"1,5,", &kDotLocale, 1.0F}, SingleCase{"1.5,0", &kDotLocale, 1.5F},
                    SingleCase{"1 5", &kDotLocale, 15.0F}, SingleCase{"&H10", &kDotLocale, 16.0F}));

// The parse alone would give 0 for "0,5", so the locale reading is what makes fractions work here.
// Anything left over spoils that reading: "2,5x", "1,5e" and the second decimal comma in "1,2,3"
// leave only the parse's 2, 1 and 1.
INSTANTIATE_TEST_SUITE_P(
    CommaLocale, SafeSingleTest,
    testing::Values(SingleCase{"0,5", &kCommaLocale, 0.5F}, SingleCase{"2,5", &kCommaLocale, 2.5F},
                    // Both readings succeed and differ, so the locale's grouped 25 wins.
                    SingleCase{"2.5", &kCommaLocale, 25.0F}, SingleCase{"1.234,5", &kCommaLocale, 1234.5F},
                    SingleCase{"2,5x", &kCommaLocale, 2.0F}, SingleCase{"0,0", &kCommaLocale, 0.0F},
                    SingleCase{"7", &kCommaLocale, 7.0F}, SingleCase{"1,5e1", &kCommaLocale, 15.0F},
                    SingleCase{"1,5e", &kCommaLocale, 1.0F}, SingleCase{"1,2,3", &kCommaLocale, 1.0F}));

TEST(SafeSingleSeparators, MultiByteSeparatorsAreWholeUnits) {
    const NumberLocale locale{",", "\xC2\xA0"};  // no-break space groups thousands
    // The literal is split because a hex escape swallows every hex digit that follows, so
    // "\xA0234" would be taken as a single escape.
    EXPECT_EQ(SafeSingle("1\xC2\xA0"
                         "234,5",
                         locale),
              1234.5F);
    // Half a separator is no separator: the parse's reading stands.
    EXPECT_EQ(SafeSingle("1\xC2"
                         "234",
                         locale),
              1.0F);
}

TEST(SafeSingleSeparators, OutOfRangeLocaleReadingCountsAsFailed) {
    // 1e50 fits a double but not a float, whose limit is about 3.4e38; the result is infinity and
    // not the largest float.
    EXPECT_TRUE(std::isinf(SafeSingle("1e50", kDotLocale)));
    // 1e-50 lies below the smallest positive float of about 1.4e-45, so nothing but 0 is left.
    EXPECT_EQ(SafeSingle("1e-50", kDotLocale), 0.0F);
}

// --- SignedText and decimalText ---

struct IntegerTextCase {
    std::int64_t n;
    std::string_view signedText;
    std::string_view decimalText;
};

// SignedText puts a plus on zero and on positive numbers, while decimalText marks negatives only.
// The smallest value is the hard row: its magnitude, 9223372036854775808, does not fit the signed
// type, so its digits cannot be had by negating it there.
TEST(IntegerText, SignAndDigits) {
    const IntegerTextCase cases[] = {
        {0, "+0", "0"},
        {7, "+7", "7"},
        {-2, "-2", "-2"},
        {32000, "+32000", "32000"},
        {-2000000000, "-2000000000", "-2000000000"},
        {std::numeric_limits<std::int64_t>::max(), "+9223372036854775807", "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808", "-9223372036854775808"},
    };
    for (const IntegerTextCase& c : cases) {
        // Names the number in a failure message, since all rows fail at the same source line.
        SCOPED_TRACE(c.n);
        EXPECT_EQ(SignedText(c.n), c.signedText);
        EXPECT_EQ(decimalText(c.n), c.decimalText);
    }
}

// The reader has to accept the plus sign that SignedText writes. The range stays well inside
// SafeInt's clamp, so each value must come back exactly.
TEST(IntegerText, SignedTextReadsBack) {
    for (int n = -40; n <= 40; ++n) {
        EXPECT_EQ(SafeInt(SignedText(n)), n);
    }
}

// --- The "0.0" pattern ---

template <typename Value>
struct OneDecimalCase {
    // In the int64 cases this counts hundredths, so 1665 stands for 16.65.
    Value x;
    std::string_view expected;

    friend std::ostream& operator<<(std::ostream& out, const OneDecimalCase& c) {
        // The stream's default of six significant digits can show less than the value tested:
        // 1234567.0F prints as 1.23457e+06.
        return out << c.x << " -> " << c.expected;
    }
};

using DoubleCase = OneDecimalCase<double>;
class OneDecimalDoubleTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(OneDecimalDoubleTest, RoundsShortestDigitsHalfAwayFromZero) {
    EXPECT_EQ(formatOneDecimal(GetParam().x, kDotLocale), GetParam().expected);
}

// A carry may run through the nines and lengthen the text: 99.95 gives "100.0". Rounding happens
// once, from all the digits: 1.449 gives "1.4", though going by way of 1.45 would give "1.5". A
// negative that rounds to zero loses its minus, so -0.04 gives "0.0" while -0.05 gives "-0.1".
INSTANTIATE_TEST_SUITE_P(
    Values, OneDecimalDoubleTest,
    testing::Values(DoubleCase{6.25, "6.3"}, DoubleCase{1.49, "1.5"}, DoubleCase{1.449, "1.4"},
                    DoubleCase{-2.25, "-2.3"}, DoubleCase{0.0, "0.0"}, DoubleCase{-0.0, "0.0"},
                    DoubleCase{0.04, "0.0"}, DoubleCase{-0.04, "0.0"}, DoubleCase{0.05, "0.1"},
                    DoubleCase{-0.05, "-0.1"}, DoubleCase{0.95, "1.0"}, DoubleCase{9.95, "10.0"},
                    DoubleCase{99.95, "100.0"}, DoubleCase{-99.95, "-100.0"}, DoubleCase{99.94, "99.9"},
                    DoubleCase{99.0, "99.0"}, DoubleCase{1.0 / 3.0, "0.3"}, DoubleCase{2.0 / 3.0, "0.7"},
                    // Below their decimal texts in binary; the shortest digits decide.
                    DoubleCase{1.45, "1.5"}, DoubleCase{0.15, "0.2"}, DoubleCase{2.675, "2.7"},
                    DoubleCase{1e20, "100000000000000000000.0"},
                    // Exactly 99999999999999991611392, but its shortest digits are 1e23.
                    DoubleCase{1e23, "100000000000000000000000.0"}, DoubleCase{5e-324, "0.0"},
                    DoubleCase{-5e-324, "0.0"}, DoubleCase{999.0, "999.0"}));

using FloatCase = OneDecimalCase<float>;
class OneDecimalFloatTest : public testing::TestWithParam<FloatCase> {};

TEST_P(OneDecimalFloatTest, RoundsTheFloatsOwnShortestDigits) {
    EXPECT_EQ(formatOneDecimal(GetParam().x, kDotLocale), GetParam().expected);
}

// The largest float is written as its eight shortest digits followed by zeros, not as the exact
// integer it stores.
INSTANTIATE_TEST_SUITE_P(
    Values, OneDecimalFloatTest,
    testing::Values(FloatCase{16.65F, "16.7"}, FloatCase{-16.65F, "-16.7"}, FloatCase{0.05F, "0.1"},
                    FloatCase{0.04F, "0.0"}, FloatCase{10.0F, "10.0"}, FloatCase{0.15F, "0.2"},
                    FloatCase{12.25F, "12.3"}, FloatCase{-0.0F, "0.0"}, FloatCase{-0.01F, "0.0"},
                    FloatCase{99.95F, "100.0"},
                    FloatCase{3.4028235e38F, "340282350000000000000000000000000000000.0"}));

// Seventeen shortest digits and 292 zeros make up the 309 whole digits of about 1.8e308, so the
// formatter must have room for a text this long.
TEST(OneDecimal, LargestDoubleKeepsAllItsWholeDigits) {
    EXPECT_EQ(formatOneDecimal(std::numeric_limits<double>::max(), kDotLocale),
              "17976931348623157" + std::string(292, '0') + ".0");
}

TEST(OneDecimal, FloatDiffersFromItsWidenedDouble) {
    // 16.65f is 16.6499996... exactly, so rounding the widened value would say 16.6.
    EXPECT_EQ(formatOneDecimal(static_cast<double>(16.65F), kDotLocale), "16.6");
    // Turning the value into a double before its digits are made would lose this result.
    EXPECT_EQ(formatOneDecimal(16.65F, kDotLocale), "16.7");
}

TEST(OneDecimal, UsesTheLocaleSeparator) {
    EXPECT_EQ(formatOneDecimal(16.65F, kCommaLocale), "16,7");
    EXPECT_EQ(formatOneDecimal(-2.25, kCommaLocale), "-2,3");
    EXPECT_EQ(formatOneDecimal(0.0, kCommaLocale), "0,0");
    // The decimal separator may take several bytes, here the two UTF-8 bytes of the Arabic one.
    // The expected literal is split so that the 5 does not join the hex escape.
    const NumberLocale arabic{"\xD9\xAB", ""};
    EXPECT_EQ(formatOneDecimal(1.5, arabic),
              "1\xD9\xAB"
              "5");
}

// NaN is written as zero, with the locale's separator, while the infinities get words. The float
// and double overloads must agree on this.
TEST(OneDecimal, NonFiniteValuesGiveFixedTexts) {
    EXPECT_EQ(formatOneDecimal(kInfinity, kDotLocale), "inf");
    EXPECT_EQ(formatOneDecimal(-kInfinity, kDotLocale), "-inf");
    EXPECT_EQ(formatOneDecimal(std::numeric_limits<double>::quiet_NaN(), kCommaLocale), "0,0");
    EXPECT_EQ(formatOneDecimal(std::numeric_limits<float>::infinity(), kDotLocale), "inf");
    EXPECT_EQ(formatOneDecimal(std::numeric_limits<float>::quiet_NaN(), kDotLocale), "0.0");
}

// The input is a whole count, so halves are true halves: 1665 is 166.5 tenths, which rounds away
// from zero to 167 and gives "16.7". At the two extremes, adding a rounding offset to the largest
// value or negating the smallest would overflow the signed type.
TEST(OneDecimal, HundredthsAreExact) {
    const OneDecimalCase<std::int64_t> cases[] = {
        {1665, "16.7"},
        {5, "0.1"},
        {4, "0.0"},
        {1000, "10.0"},
        {-1665, "-16.7"},
        {-4, "0.0"},
        {-5, "-0.1"},
        {0, "0.0"},
        {95, "1.0"},
        {9995, "100.0"},
        {1649, "16.5"},
        {std::numeric_limits<std::int64_t>::max(), "92233720368547758.1"},
        {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatHundredthsOneDecimal(c.x, kDotLocale), c.expected) << c.x;
    }
    EXPECT_EQ(formatHundredthsOneDecimal(-1665, kCommaLocale), "-16,7");
}

// --- Level text ---

using LevelCase = OneDecimalCase<float>;
class FormatLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(FormatLevelTest, SevenSignificantDigitsWithoutExponent) {
    EXPECT_EQ(formatLevel(GetParam().x, kDotLocale), GetParam().expected);
}

// An eighth digit is rounded off and its place filled with a zero: 12345678 gives "12345680".
// Trailing fraction zeros are dropped. Rounding starts from the exact value, unlike the
// one-decimal text: the largest float is 3.40282346...e38 and gives 3402823 and zeros, whereas its
// shortest digits 3.4028235 would round up to 3402824.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatLevelTest,
    testing::Values(LevelCase{1.0F, "1"}, LevelCase{2.5F, "2.5"}, LevelCase{0.1F, "0.1"},
                    LevelCase{0.3F, "0.3"}, LevelCase{16.65F, "16.65"}, LevelCase{20.0F, "20"},
                    LevelCase{0.0F, "0"}, LevelCase{-0.0F, "0"}, LevelCase{-2.5F, "-2.5"},
                    LevelCase{1234567.0F, "1234567"}, LevelCase{12345678.0F, "12345680"},
                    LevelCase{123.4567F, "123.4567"}, LevelCase{1.0F / 3.0F, "0.3333333"},
                    LevelCase{2.0F / 3.0F, "0.6666667"}, LevelCase{9999999.0F, "9999999"},
                    LevelCase{99999999.0F, "100000000"}, LevelCase{1e20F, "100000000000000000000"},
                    LevelCase{1e-10F, "0.0000000001"}, LevelCase{-1e-10F, "-0.0000000001"},
                    LevelCase{3.4028235e38F, "340282300000000000000000000000000000000"}));

// The value is about 1.401298e-45, so its first digit stands in the 45th decimal place, after 44
// zeros.
TEST(FormatLevelText, SmallestFloatHasAllItsLeadingZeros) {
    EXPECT_EQ(formatLevel(std::numeric_limits<float>::denorm_min(), kDotLocale),
              "0." + std::string(44, '0') + "1401298");
}

TEST(FormatLevelText, UsesTheLocaleSeparatorAndNoGrouping) {
    EXPECT_EQ(formatLevel(2.5F, kCommaLocale), "2,5");
    EXPECT_EQ(formatLevel(1e-10F, kCommaLocale), "0,0000000001");
    EXPECT_EQ(formatLevel(1234567.0F, kCommaLocale), "1234567");
}

TEST(FormatLevelText, TypicalLevelsReadBackUnchanged) {
    for (const NumberLocale* locale : {&kDotLocale, &kCommaLocale}) {
        // Quarters from -2 to 25 are exact in binary and need at most four digits, so seven-digit
        // text loses nothing and exact equality can be asked for.
        for (int quarter = -8; quarter <= 100; ++quarter) {
            const float level = static_cast<float>(quarter) / 4.0F;
            EXPECT_EQ(SafeSingle(formatLevel(level, *locale), *locale), level) << level;
        }
        for (const float level : {0.1F, 1.0F / 3.0F, 7.7F, 1e-10F, 1e20F}) {
            // Seven digits do not always identify a float, so a third may come back as a close
            // neighbour. This comparison allows a difference of four units in the last place.
            EXPECT_FLOAT_EQ(SafeSingle(formatLevel(level, *locale), *locale), level) << level;
        }
    }
}

TEST(FormatLevelText, NonFiniteLevels) {
    const float infinity = std::numeric_limits<float>::infinity();
    const std::string text = formatLevel(infinity, kDotLocale);
    // Infinity is written as 1e39, a number just beyond the float range, so that reading the text
    // back overflows to infinity again.
    EXPECT_EQ(text, "1" + std::string(39, '0'));
    EXPECT_EQ(SafeSingle(text, kDotLocale), infinity);
    EXPECT_EQ(formatLevel(-infinity, kDotLocale), "-1" + std::string(39, '0'));
    EXPECT_EQ(formatLevel(std::numeric_limits<float>::quiet_NaN(), kDotLocale), "0");
}

}  // namespace
}  // namespace haldrim
