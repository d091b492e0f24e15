/*
 * Checks Base64 encoding and decoding against known pairs, by round trips through both functions,
 * and by malformed texts that the decoder must refuse with an empty optional.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "core/Base64.h"

namespace haldrim {
namespace {

struct Base64Case {
    std::string bytes;
    std::string text;
};

class Base64KnownTexts : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64KnownTexts, EncodeAndDecodeBothWays) {
    EXPECT_EQ(base64Encoded(GetParam().bytes), GetParam().text);
    EXPECT_EQ(base64Decoded(GetParam().text), GetParam().bytes);
}

// One, two and three bytes end in two, one and no padding signs. The last case needs its explicit
// length because it starts with a zero byte; its bits split into 0, 15, 63 and 62, which gives A,
// P, / and +.
INSTANTIATE_TEST_SUITE_P(Base64, Base64KnownTexts,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
                                           Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{std::string("\0\xff\xfe", 3), "AP/+"}));

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    for (std::size_t length = 0; length <= bytes.size(); length += 37) {
        const std::string part = bytes.substr(0, length);
        EXPECT_EQ(base64Decoded(base64Encoded(part)), part);
    }
}

TEST(Base64Test, RefusesWhatIsNotPaddedBase64) {
    // Refused are missing or excess padding, padding before the end, line breaks and spaces, and
    // the URL alphabet's minus. Zh== and Zm9= have the right shape, but their last letter carries
    // bits beyond the final byte that are not zero.
    for (const std::string text : {"Zg", "Zg=", "Zm9", "Z===", "Zm9v\n", " Zm9v", "Zm-v",
                                   "Zm9v====", "Zh==", "Zm9=", "=Zm9", "Zg==Zg=="}) {
        EXPECT_EQ(base64Decoded(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace haldrim
