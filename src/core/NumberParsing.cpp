#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "core/NumberText.h"

namespace haldrim {

namespace {

// Longer plain digit strings could overflow 64 bits; they take the general path.
constexpr std::size_t kMaxPlainDigits = 18;
// Beyond this a decimal exponent only decides between infinity and zero.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;
// Keeps the printed exponent to at most seven characters, which fit the spare room in m_digits,
// yet stays far outside a double's range even with 800 digits in front.
constexpr std::int64_t kPrintedExponentCap = 100'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Applies between digits too, so "1 2" reads as 12. A carriage return is not in the set and ends
// the number.
bool isDropped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Trimmed from both ends of a text by readInLocale; elsewhere a blank makes that reading fail
// unless it is a separator.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// An optional sign and digits, nothing else: the common case of a count or a
// modifier, read without floating point.
bool readPlainInteger(std::string_view text, std::int64_t& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        pos = 1;
    }
    const std::size_t digits = text.size() - pos;
    // An empty text and a lone sign are refused here; parseGeneral then reads them as 0.
    if (digits == 0 || digits > kMaxPlainDigits) {
        return false;
    }
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (!isDigit(c)) {
            return false;
        }
        magnitude = magnitude * 10 + (c - '0');
    }
    // Written on success alone, so a refused text leaves the caller's value as it was.
    value = negative ? -magnitude : magnitude;
    return true;
}

// Walks a text while skipping the blanks, tabs and line feeds that the reading
// ignores wherever they stand.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    // The next kept character, or '\0' at the end.
    char peek() {
        while (m_pos < m_text.size() && isDropped(m_text[m_pos])) {
            ++m_pos;
        }
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    // Call it after peek(), which has moved past dropped characters; otherwise the step may land
    // on a blank instead of the character just seen.
    void advance() { ++m_pos; }

private:
    // A view, not a copy: the text must outlive the cursor, and copying a cursor to look ahead is
    // cheap.
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The significant digits of a decimal number and its power of ten, gathered on
// the stack and converted with correct rounding.
class DecimalDigits {
public:
    // The number is the kept digits times ten to m_exponent. For "0.05" the first zero changes
    // nothing, the zero after the point gives -1, and the 5 is kept with -2: 5e-2.
    void addDigit(char digit, bool afterPoint) {
        m_anyDigit = true;
        if (m_count == 0 && digit == '0') {
            if (afterPoint) {
                --m_exponent;
            }
            return;
        }
        if (m_count < kKeptDigits) {
            m_digits[m_count++] = digit;
            if (afterPoint) {
                --m_exponent;
            }
            return;
        }
        // The buffer is full. A further digit before the point still makes the number ten times
        // larger; one after it matters just for rounding.
        m_dropped = m_dropped || digit != '0';
        if (!afterPoint) {
            ++m_exponent;
        }
    }

    void addExponent(std::int64_t exponent) { m_exponent += exponent; }

    // Tells "0" from a text without digits, as m_count is 0 for both.
    bool anyDigit() const { return m_anyDigit; }

    // False when the value lies outside T's range; then growsBeyondRange()
    // tells overflow from underflow.
    template <typename T>
    bool convert(bool negative, T& value) {
        // Leading zeros are not stored, so a zero has no digits to convert. Its sign survives:
        // "-0.0" gives negative zero.
        if (m_count == 0) {
            value = negative ? -T(0) : T(0);
            return true;
        }
        std::size_t length = m_count;
        std::int64_t exponent = m_exponent;
        if (m_dropped) {
            // One non-zero digit past the last kept one keeps the rounding right.
            m_digits[length++] = '1';
            // The extra digit stands one place lower: 12e5 becomes 121e4.
            --exponent;
        }
        exponent = std::clamp(exponent, -kPrintedExponentCap, kPrintedExponentCap);
        m_digits[length++] = 'e';
        // "1.5e3" arrives as digits 15 and exponent 2, and is printed as "15e2". Only the space
        // after the kept digits is written and the members stay unchanged, so growsBeyondRange()
        // still works afterwards.
        const auto printed = std::to_chars(m_digits + length, m_digits + sizeof(m_digits), exponent);
        const auto result = std::from_chars(m_digits, printed.ptr, value);
        if (result.ec != std::errc{}) {
            return false;
        }
        if (negative) {
            value = -value;
        }
        return true;
    }

    // The sum is the place of the decimal point relative to the first digit: 1e400 gives 401, an
    // overflow, and 1e-400 gives -399, an underflow.
    bool growsBeyondRange() const { return m_exponent + static_cast<std::int64_t>(m_count) > 0; }

private:
    // Enough for a correctly rounded double, whatever follows.
    static constexpr std::size_t kKeptDigits = 800;

    // Left uninitialised: it is written before it is read, and clearing it
    // would cost more than the parse.
    char m_digits[kKeptDigits + 32];
    std::size_t m_count = 0;
    std::int64_t m_exponent = 0;
    bool m_dropped = false;
    bool m_anyDigit = false;
};

// Capping after each digit keeps the next multiplication by ten within 64 bits, however long the
// exponent is.
std::int64_t addExponentDigit(std::int64_t exponent, char digit) {
    return std::min(exponent * 10 + (digit - '0'), kExponentCap);
}

// &H and &O whole numbers; the cursor stands on the '&'.
double parseRadix(Cursor& cursor) {
    cursor.advance();
    const char marker = cursor.peek();
    int base = 0;
    if (marker == 'H' || marker == 'h') {
        base = 16;
    } else if (marker == 'O' || marker == 'o') {
        base = 8;
    } else {
        return 0.0;
    }
    cursor.advance();
    // A double, so a long number loses low bits instead of wrapping round.
    double value = 0.0;
    for (;;) {
        const char c = cursor.peek();
        int digit = -1;
        if (isDigit(c)) {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        // The end of the text and foreign characters leave digit at -1. "&O18" stops at the 8 and
        // gives 1; "&H1F" gives 1 * 16 + 15 = 31.
        if (digit < 0 || digit >= base) {
            return value;
        }
        value = value * base + digit;
        cursor.advance();
    }
}

// After E or D: an optional sign and at least one digit, else the letter is
// not part of the number.
void readExponent(Cursor& cursor, DecimalDigits& digits) {
    // Looks ahead on a copy, so "2e+" simply stays 2. The caller's cursor is not moved, which is
    // fine because nothing is read after the exponent.
    Cursor look = cursor;
    look.advance();
    bool negative = false;
    char c = look.peek();
    if (c == '+' || c == '-') {
        negative = c == '-';
        look.advance();
        c = look.peek();
    }
    if (!isDigit(c)) {
        return;
    }
    std::int64_t exponent = 0;
    for (; isDigit(c); c = look.peek()) {
        exponent = addExponentDigit(exponent, c);
        look.advance();
    }
    digits.addExponent(negative ? -exponent : exponent);
}

double parseGeneral(std::string_view text) {
    Cursor cursor(text);
    char c = cursor.peek();
    // Tested before the sign, so the prefix counts just as the first kept character.
    if (c == '&') {
        return parseRadix(cursor);
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        cursor.advance();
        c = cursor.peek();
    }
    DecimalDigits digits;
    bool afterPoint = false;
    // The step reloads c, so after the break it still holds the stopping character that the
    // exponent test needs. A second point stops the loop: "1.2.3" reads as 1.2.
    for (;; c = cursor.peek()) {
        if (isDigit(c)) {
            digits.addDigit(c, afterPoint);
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        cursor.advance();
    }
    if (!digits.anyDigit()) {
        return 0.0;
    }
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        readExponent(cursor, digits);
    }
    double value = 0.0;
    if (!digits.convert(negative, value)) {
        value = digits.growsBeyondRange() ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) {
            value = -value;
        }
    }
    return value;
}

// The limit must be a whole number that fits T, because both paths cast to T right after clamping
// to it.
template <typename T>
T clampAndRound(std::string_view text, double limit) {
    std::int64_t plain = 0;
    if (readPlainInteger(text, plain)) {
        const auto whole = static_cast<std::int64_t>(limit);
        return static_cast<T>(std::clamp(plain, -whole, whole));
    }
    double x = parseGeneral(text);
    // Clamped before the cast, since converting a double outside T's range is undefined. An
    // infinity from parseGeneral ends at the limit as well.
    if (x > limit) {
        x = limit;
    }
    if (x < -limit) {
        x = -limit;
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<T>(std::nearbyint(x));
}

// The locale's own strict reading of a whole text; false when it is no number.
bool readInLocale(std::string_view text, const NumberLocale& locale, float& value) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    const std::string_view body = text.substr(begin, end - begin);
    const std::string_view decimal = locale.decimalSeparator;
    const std::string_view thousands = locale.thousandsSeparator;
    auto opensWith = [&](std::size_t pos, std::string_view separator) {
        // An empty separator would match at every position, so it is ruled out first.
        return !separator.empty() && body.substr(pos).starts_with(separator);
    };

    std::size_t pos = 0;
    bool negative = false;
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
        negative = body[pos] == '-';
        ++pos;
    }
    DecimalDigits digits;
    bool afterPoint = false;
    while (pos < body.size()) {
        if (isDigit(body[pos])) {
            digits.addDigit(body[pos], afterPoint);
            ++pos;
        } else if (!afterPoint && opensWith(pos, decimal)) {
            // Tested before the thousands separator, so if both are the same text its first
            // occurrence is the decimal point.
            afterPoint = true;
            pos += decimal.size();
        } else if (!afterPoint && pos > 0 && isDigit(body[pos - 1]) && opensWith(pos, thousands) &&
                   pos + thousands.size() < body.size() && isDigit(body[pos + thousands.size()])) {
            // Skipped between two digits before the point, whatever the group sizes: with "," as
            // thousands separator "1,23" reads as 123.
            pos += thousands.size();
        } else {
            break;
        }
    }
    if (!digits.anyDigit()) {
        return false;
    }
    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            negativeExponent = body[pos] == '-';
            ++pos;
        }
        // Stricter than readExponent: an E without digits makes the whole text no number.
        if (pos >= body.size() || !isDigit(body[pos])) {
            return false;
        }
        std::int64_t exponent = 0;
        for (; pos < body.size() && isDigit(body[pos]); ++pos) {
            exponent = addExponentDigit(exponent, body[pos]);
        }
        digits.addExponent(negativeExponent ? -exponent : exponent);
    }
    // Leftover text fails before convert() runs. A value outside float's range fails too.
    return pos == body.size() && digits.convert(negative, value);
}

}  // namespace

double ParseNumber(std::string_view text) {
    std::int64_t plain = 0;
    if (readPlainInteger(text, plain)) {
        return static_cast<double>(plain);
    }
    return parseGeneral(text);
}

std::int16_t SafeInt(std::string_view text) {
    return clampAndRound<std::int16_t>(text, static_cast<double>(kIntLimit));
}

std::int32_t SafeLong(std::string_view text) {
    return clampAndRound<std::int32_t>(text, static_cast<double>(kLongLimit));
}

std::int16_t safeIntWithSeparator(std::string_view text, std::string_view separator) {
    // Searching for an empty separator would match at 0 and turn "25" into ".25".
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    if (at == std::string_view::npos) {
        return SafeInt(text);
    }
    // Replaces the first separator alone: "2,5" with "," becomes "2.5", which SafeInt rounds to 2.
    std::string read(text.substr(0, at));
    read += '.';
    read += text.substr(at + separator.size());
    return SafeInt(read);
}

float SafeSingle(std::string_view text, const NumberLocale& locale) {
    const auto a = static_cast<float>(ParseNumber(text));
    float b = 0.0F;
    if (!readInLocale(text, locale, b)) {
        b = 0.0F;
    }
    // With "," as decimal separator "1,5" gives a = 1 and b = 1.5, so 1.5 is returned.
    return b != 0.0F && b != a ? b : a;
}

}  // namespace haldrim
