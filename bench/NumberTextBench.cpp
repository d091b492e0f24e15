/*
 * Times the conversions between text and numbers, one benchmark for each function or kind of
 * input. The parsing runs go through fixed lists of texts, while the formatting runs step a number
 * through a range so that successive calls see different values. Items processed count single
 * conversions, which makes runs over lists of different length comparable.
 */
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string_view>

#include "core/NumberText.h"

namespace haldrim {
namespace {

// What a battle reads: modifiers, die results, percentages, counts.
constexpr std::array<std::string_view, 8> kTypicalTexts = {"17", "-3", "+12", "45", "0", "+0", "250", "100"};
// Texts that are not plain whole numbers: a fraction, trailing letters, a space inside and an &H
// prefix. They are timed apart from the typical ones so that neither cost hides in the other.
constexpr std::array<std::string_view, 4> kOddTexts = {"2.5", "12abc", "1 500", "&H10"};

void BM_SafeIntTypical(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : kTypicalTexts) {
            benchmark::DoNotOptimize(SafeInt(text));
        }
    }
    // One pass of the outer loop converts the whole list, so it counts as eight items, not one.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTypicalTexts.size()));
}
BENCHMARK(BM_SafeIntTypical);

void BM_SafeIntOdd(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : kOddTexts) {
            benchmark::DoNotOptimize(SafeInt(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kOddTexts.size()));
}
BENCHMARK(BM_SafeIntOdd);

void BM_SafeLong(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SafeLong("1250"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SafeLong);

void BM_DecimalText(benchmark::State& state) {
    std::int64_t n = -20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decimalText(n));
        // Walks from -20 up to 120 and starts over, covering negative numbers and one to three
        // digits.
        n = n < 120 ? n + 1 : -20;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalText);

template <typename T>
void BM_FormatOneDecimal(benchmark::State& state) {
    const NumberLocale locale;
    T x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatOneDecimal(x, locale));
        // Steps by 0.37 so that the decimals vary, and returns to 0 after the first value at or
        // above 100. The casts to T keep the float run in float arithmetic.
        x = x < T(100) ? x + T(0.37) : T(0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_FormatOneDecimal, double);
BENCHMARK_TEMPLATE(BM_FormatOneDecimal, float);

void BM_FormatHundredthsOneDecimal(benchmark::State& state) {
    const NumberLocale locale;
    std::int64_t hundredths = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatHundredthsOneDecimal(hundredths, locale));
        // The same walk in whole hundredths: 0, 37, 74 and so on to 9990 and 10027, then back to
        // 0.
        hundredths = hundredths < 10000 ? hundredths + 37 : 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatHundredthsOneDecimal);

}  // namespace
}  // namespace haldrim
