/*
 * Reads the number a user types as the limit a loss must exceed and turns it into whole steps,
 * hundredths of a percent or soldiers, using integers throughout so that nothing is rounded. Both
 * readers trim blanks, accept plain digits and cap the number while reading it. The result holds
 * either the steps with the number rewritten in normal form, or no steps and a message saying what
 * to type.
 */
#include "session/LossThreshold.h"

#include <algorithm>

#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr std::int64_t kHundredths = 100;
// Casualties are counted in hundredths; finer thresholds would mean nothing.
constexpr std::size_t kMostDecimals = 2;
constexpr std::string_view kBlanks = " \t";
constexpr char kPercentProblem[] =
    "type a percentage from 0 to %1 with at most two decimals, such as 33 or %2";
constexpr char kSoldiersProblem[] = "type a whole number of soldiers from 0 to %1";

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits' number, or none when it exceeds most.
std::optional<std::int64_t> wholeNumber(std::string_view digits, std::int64_t most) {
    std::int64_t number = 0;
    for (const char digit : digits) {
        number = number * 10 + (digit - '0');
        // Checking after every digit stops a long run of digits early, before number can grow past
        // ten times most plus 9.
        if (number > most) {
            return std::nullopt;
        }
    }
    // No digits at all give 0, which percentThreshold relies on for ".5".
    return number;
}

std::string percentProblem(const NumberLocale& locale) {
    return lookUpComposed(textContext::kReport, kPercentProblem,
                          {decimalText(kMostThresholdPercent), "12" + locale.decimalSeparator + "5"});
}

}  // namespace

LossThreshold percentThreshold(std::string_view text, const NumberLocale& locale) {
    const std::string_view number = trimmed(text);
    const std::string& separator = locale.decimalSeparator;
    // An empty separator would be found at position 0, so it counts as no separator.
    const std::size_t at = separator.empty() ? std::string_view::npos : number.find(separator);
    const std::string_view whole = number.substr(0, at);
    const std::string_view fraction =
        at == std::string_view::npos ? std::string_view{} : number.substr(at + separator.size());
    // One side of the separator may be empty, but not both: ".5" and "5." are read, "." is
    // refused.
    const std::optional<std::int64_t> percent =
        allDigits(whole) && allDigits(fraction) && !(whole.empty() && fraction.empty())
            ? wholeNumber(whole, kMostThresholdPercent)
            : std::nullopt;
    // Zeros at the end go before the decimals are counted, so "12.500" keeps "5". For zeros alone
    // npos + 1 wraps to 0 and nothing is kept.
    const std::string_view kept = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    // wholeNumber caps the whole part alone, so 1000.5 has to be refused here, while 1000.00
    // passes.
    if (!percent || kept.size() > kMostDecimals || (*percent == kMostThresholdPercent && !kept.empty())) {
        return {std::nullopt, percentProblem(locale), {}};
    }
    std::int64_t hundredths = *percent * kHundredths;
    for (std::size_t i = 0; i < kMostDecimals; ++i) {
        // The first decimal is worth ten hundredths: "12.5" gives 1200 + 50 + 0 = 1250.
        hundredths += (i < kept.size() ? kept[i] - '0' : 0) * (i == 0 ? 10 : 1);
    }
    return {hundredths, {}, decimalText(*percent) + (kept.empty() ? "" : separator + std::string(kept))};
}

LossThreshold soldierThreshold(std::string_view text) {
    const std::string_view number = trimmed(text);
    // allDigits holds for an empty text, which would then read as 0 soldiers.
    const std::optional<std::int64_t> soldiers =
        !number.empty() && allDigits(number) ? wholeNumber(number, kMostSideLosses) : std::nullopt;
    if (!soldiers) {
        return {std::nullopt,
                lookUpComposed(textContext::kReport, kSoldiersProblem, {decimalText(kMostSideLosses)}),
                {}};
    }
    return {soldiers, {}, decimalText(*soldiers)};
}

}  // namespace haldrim
