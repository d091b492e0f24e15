/*
 * Writes integers, one-decimal values and levels as text, without grouping thousands. Finite
 * floating-point values are first reduced by decimalForm to decimal digits and a point position;
 * later rounding and layout work on those characters, not in binary arithmetic. One-decimal
 * results then meet in oneDecimalText, which settles the sign, while levels go through
 * plainDecimalText, which writes no exponent.
 */
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DecimalChars.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

// The view points into the caller's buffer and lasts no longer than it.
std::string_view digitsOf(char* first, char* last, std::uint64_t n) {
    const auto result = std::to_chars(first, last, n);
    return {first, static_cast<std::size_t>(result.ptr - first)};
}

std::string oneDecimalText(bool negative, std::string_view whole, char tenth, const NumberLocale& locale) {
    std::string text;
    text.reserve(whole.size() + locale.decimalSeparator.size() + 2);
    // A value that rounds to zero has no sign.
    if (negative && (tenth != '0' || whole.find_first_not_of('0') != std::string_view::npos)) {
        text += '-';
    }
    text += whole;
    text += locale.decimalSeparator;
    text += tenth;
    return text;
}

constexpr std::string_view kInfinityText = "inf";
constexpr std::string_view kNegativeInfinityText = "-inf";

// A magnitude as 0.d1d2...dn times 10^pointPosition.
struct DecimalForm {
    // Not NUL-terminated; count is the length. A double's shortest form has at most 17 digits.
    char digits[24];
    std::size_t count = 0;
    int pointPosition = 0;

    // Positions outside the stored digits read as zero on either side, so callers need no padding.
    char digitAt(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < count ? digits[index] : '0';
    }
};

// The shortest digits that read back as the same value, or, given a count,
// that many significant digits correctly rounded.
template <typename T>
DecimalForm decimalForm(T magnitude, int significantDigits = 0) {
    char buffer[48];
    char* const end = buffer + sizeof(buffer);
    // The precision counts digits after the point, hence one less than asked for.
    const char* const last =
        significantDigits > 0
            ? std::to_chars(buffer, end, magnitude, std::chars_format::scientific, significantDigits - 1).ptr
            : std::to_chars(buffer, end, magnitude, std::chars_format::scientific).ptr;
    // "d[.ddd]e+XX"
    DecimalForm form;
    const char* p = buffer;
    form.digits[form.count++] = *p++;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p) {
            form.digits[form.count++] = *p;
        }
    }
    ++p;
    // from_chars accepts a minus but no plus sign.
    if (*p == '+') {
        ++p;
    }
    std::from_chars(p, last, form.pointPosition);
    // Moves the point before the first digit: 12.5 is written "1.25e+01", giving digits 125 and
    // pointPosition 2.
    ++form.pointPosition;
    return form;
}

// Rounds halves away from zero on the shortest digits, so 0.15 gives 0.2 although the double lies
// slightly below 0.15.
template <typename T>
std::string roundedToOneDecimal(T x, const NumberLocale& locale) {
    if (std::isnan(x)) {
        return oneDecimalText(false, "0", '0', locale);
    }
    if (std::isinf(x)) {
        return std::string(x < 0 ? kNegativeInfinityText : kInfinityText);
    }
    const DecimalForm form = decimalForm(std::abs(x));
    // Whole digits of every finite double, after a slot for a carry.
    char buffer[320];
    buffer[0] = '1';
    char* const first = buffer + 1;
    char* last = first;
    for (int i = 0; i < form.pointPosition; ++i) {
        *last++ = form.digitAt(i);
    }
    // Nonzero values below 1 have no whole digits: 0.05 has the digit 5 and pointPosition -1, so
    // its tenth reads as 0 and the 5 after it raises that to 0.1.
    if (last == first) {
        *last++ = '0';
    }
    char* wholeBegin = first;
    char tenth = form.digitAt(form.pointPosition);
    if (form.digitAt(form.pointPosition + 1) >= '5') {
        if (tenth != '9') {
            ++tenth;
        } else {
            // The carry runs left through the nines: 19.96 becomes 20.0, while 99.95 uses up both
            // digits and takes in the slot before them to give 100.0.
            tenth = '0';
            char* digit = last - 1;
            while (digit >= first && *digit == '9') {
                *digit-- = '0';
            }
            if (digit < first) {
                wholeBegin = buffer;
            } else {
                ++*digit;
            }
        }
    }
    return oneDecimalText(std::signbit(x),
                          std::string_view(wholeBegin, static_cast<std::size_t>(last - wholeBegin)), tenth,
                          locale);
}

// The ordinary notation of the number 0.d1d2...dn times 10^exponent.
std::string plainDecimalText(bool negative, std::string_view digits, int exponent,
                             const NumberLocale& locale) {
    std::string text;
    if (negative) {
        text += '-';
    }
    const auto count = static_cast<int>(digits.size());
    // Three places for the point: digits 5 with exponent -1 give 0.05, digits 12 with exponent 4
    // give 1200, and digits 125 with exponent 2 give 12.5.
    if (exponent <= 0) {
        text += '0';
        text += locale.decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    } else if (exponent >= count) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent - count), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(exponent));
        text += locale.decimalSeparator;
        text += digits.substr(static_cast<std::size_t>(exponent));
    }
    return text;
}

constexpr int kLevelDigits = 7;
// Past every float, so the text reads back as an infinite level again.
constexpr int kInfiniteLevelExponent = 40;

}  // namespace

// Zero gets a plus, "+0"; for negative numbers to_chars writes the minus itself.
std::string SignedText(std::int64_t n) {
    char buffer[24];
    char* first = buffer;
    if (n >= 0) {
        *first++ = '+';
    }
    const auto result = std::to_chars(first, buffer + sizeof(buffer), n);
    return {buffer, result.ptr};
}

std::string decimalText(std::int64_t n) {
    return std::string(DecimalChars(n).view());
}

std::string formatOneDecimal(double x, const NumberLocale& locale) {
    return roundedToOneDecimal(x, locale);
}

// Stays in float: 0.35F has the shortest digits 35 and gives 0.4, but widened to double it would
// start 0.3499 and give 0.3.
std::string formatOneDecimal(float x, const NumberLocale& locale) {
    return roundedToOneDecimal(x, locale);
}

std::string formatHundredthsOneDecimal(std::int64_t hundredths, const NumberLocale& locale) {
    const bool negative = hundredths < 0;
    // Negating as unsigned also works for the lowest int64, whose magnitude no int64 can hold.
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(hundredths)
                                             : static_cast<std::uint64_t>(hundredths);
    // Half a tenth rounds away from zero: -1995 gives 199 + 1 = 200 tenths, written as -20.0.
    const std::uint64_t tenths = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
    char buffer[24];
    const std::string_view whole = digitsOf(buffer, buffer + sizeof(buffer), tenths / 10);
    return oneDecimalText(negative, whole, static_cast<char>('0' + tenths % 10), locale);
}

std::string formatLevel(float level, const NumberLocale& locale) {
    if (std::isnan(level)) {
        return "0";
    }
    const bool negative = std::signbit(level);
    if (std::isinf(level)) {
        // Gives a 1 and 39 zeros, while the largest float is about 3.4 times 10^38.
        return plainDecimalText(negative, "1", kInfiniteLevelExponent, locale);
    }
    const DecimalForm form = decimalForm(std::abs(level), kLevelDigits);
    std::size_t count = form.count;
    // A fixed count of digits brings trailing zeros: 12.5 arrives as 1250000 and is cut to 125.
    // Zero of either sign loses all its digits and becomes "0" below.
    while (count > 0 && form.digits[count - 1] == '0') {
        --count;
    }
    if (count == 0) {
        return "0";
    }
    return plainDecimalText(negative, std::string_view(form.digits, count), form.pointPosition, locale);
}

}  // namespace haldrim
