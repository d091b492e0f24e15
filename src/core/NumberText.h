#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace haldrim {

// The user's separators, as the platform reports them.
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";

    bool operator==(const NumberLocale&) const = default;
};

// The range SafeLong reads back. Head counts, losses and their sums are kept
// within it, so that what a box shows is what is applied and stored.
inline constexpr std::int32_t kLongLimit = 2000000000;

constexpr std::int32_t clampToLongRange(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kLongLimit, kLongLimit));
}

// The range SafeInt reads back; the combat tab's totals and results lie within it.
inline constexpr std::int16_t kIntLimit = 32000;

// Reading, in NumberParsing.cpp.

// The number at the start of a text; the rest is ignored. Never fails: a text
// without a digit reads as 0.
double ParseNumber(std::string_view text);

// A text read as a whole number, clamped to +-32000, halves to even.
std::int16_t SafeInt(std::string_view text);
// A text read as a whole number, clamped to +-2000000000, halves to even.
std::int32_t SafeLong(std::string_view text);
// SafeInt with the user's decimal separator standing for the full stop, so
// that a "0.0" text reads back as the number it shows in every locale.
std::int16_t safeIntWithSeparator(std::string_view text, std::string_view separator);
// Inline: every simulated battle reads its victor's percentage through it.
inline std::int16_t safeIntInLocale(std::string_view text, const NumberLocale& locale) {
    const std::string& separator = locale.decimalSeparator;
    if (separator.size() == 1 && separator[0] == '.') {
        return SafeInt(text);
    }
    return safeIntWithSeparator(text, separator);
}
// A level: the locale's reading when that is a non-zero number, else ParseNumber's.
float SafeSingle(std::string_view text, const NumberLocale& locale);

// Writing, in NumberFormatting.cpp.

// "+0", "+7", "-2".
std::string SignedText(std::int64_t n);
// Plain decimal digits with a leading "-" when negative.
std::string decimalText(std::int64_t n);

// The pattern "0.0": one decimal, halves away from zero, the user's separator.
// Floats are rounded from their shortest decimal form (16.65f gives 16.7),
// doubles from theirs. Infinities give "inf" and "-inf", NaN gives 0.0.
std::string formatOneDecimal(double x, const NumberLocale& locale);
std::string formatOneDecimal(float x, const NumberLocale& locale);
// The same pattern for an exact number of hundredths (1665 gives 16.7).
std::string formatHundredthsOneDecimal(std::int64_t hundredths, const NumberLocale& locale);

// A level in ordinary decimal notation: at most seven significant digits, no
// trailing zeros, no exponent (1 as "1", 2.5 as "2.5"). An infinite level is
// written as 1 followed by 39 zeros, which reads back as infinite.
std::string formatLevel(float level, const NumberLocale& locale);

}  // namespace haldrim
