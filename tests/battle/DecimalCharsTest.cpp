/*
 * Checks that DecimalChars and DecimalText write the same digits, down to the 64-bit minimum,
 * whose magnitude has no signed 64-bit form and so cannot simply be negated.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "battle/DecimalChars.h"
#include "core/NumberText.h"

namespace haldrim::test {
namespace {

TEST(DecimalCharsTest, WritesWhatDecimalTextWrites) {
    for (const std::int64_t n :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-24}, std::int64_t{32025}, std::int64_t{-2147483648},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(DecimalChars(n).view(), DecimalText(n));
    }
}

}  // namespace
}  // namespace haldrim::test
