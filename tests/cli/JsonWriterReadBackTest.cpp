/*
 * Writes strings and numbers with JsonWriter and reads them back with a different JSON library, so
 * an error in the writer cannot be hidden by the same error in a reader. Strings go through as
 * keys and as values, doubles through both ways of writing them. Finite numbers must come back
 * unchanged, the others as null.
 */
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "JsonReading.h"

#include "core/JsonWriter.h"

namespace haldrim::test {
namespace {

// Every byte below a blank, and DEL, which JSON leaves as it is.
std::string controlCharacters() {
    // The text starts with a NUL byte, so it must be handled by its length: 32 control characters
    // and DEL make 33 bytes.
    std::string text;
    for (char c = '\0'; c < ' '; ++c) {
        text += c;
    }
    return text + '\x7f';
}

// The values in an array by numbers(), then each by number().
std::string writtenBothWays(std::span<const double> values) {
    std::ostringstream out;
    JsonWriter json(out);
    // numbers() adds one inner array to the outer one, and each number() adds a plain element: 1
    // and 2 give [[1,2],1,2].
    json.beginArray().numbers(values);
    for (const double x : values) {
        json.number(x);
    }
    json.endArray();
    return out.str();
}

TEST(JsonWriterReadBackTest, StringsReadBackAsWrittenAsKeysAndAsValues) {
    const std::string texts[] = {
        "",
        R"(say "hi")",
        R"(C:\armies\)",
        R"(\"\\)",
        // Must stay six characters, not become the letter A.
        R"(\u0041)",
        controlCharacters(),
        "Bj\xC3\xB8rn H\xC3\xB4st \xE2\x82\xAC 12",
        "\xF0\x9D\x84\x9E clef, \xE4\xB8\xAD, \xEF\xBB\xBF after a byte-order mark",
        // U+0080 to U+009F are control characters too, but JSON takes them raw.
        "\xC2\x80\xC2\x9F",
    };
    for (const std::string& text : texts) {
        std::ostringstream out;
        JsonWriter json(out);
        // The text is tried as a key, as a member's value and as an array element. None of the
        // texts may be "list", or the object would have that key twice and readJson would fail the
        // test.
        json.beginObject()
            .key(text)
            .string(text)
            .key("list")
            .beginArray()
            .string(text)
            .endArray()
            .endObject();
        const Json read = readJson(out.str());
        ASSERT_TRUE(read.is_object()) << out.str();
        ASSERT_EQ(read.size(), 2U) << out.str();
        EXPECT_EQ(read.begin().key(), text) << out.str();
        EXPECT_EQ(read.front(), text) << out.str();
        EXPECT_EQ(read["list"][0], text) << out.str();
    }
}

TEST(JsonWriterReadBackTest, NumbersReadBackBitForBit) {
    const std::vector<double> values = {
        0.1,
        1e-7,
        5e-324,
        2.2250738585072009e-308,  // the largest subnormal
        2.2250738585072014e-308,  // the smallest normal
        1.7976931348623157e308,
        -1.7976931348623157e308,
        123456789012345678.0,
        99999999999999984.0,  // the last whole number written out in full
        9007199254740993.0,   // one past 2^53, so 2^53 itself
        18446744073709551616.0,
        1e16,
        34.0,
        0.0,
        -0.0,
        -12.5,
        0.0001,
        0.00009999999999999999,
        2.0 / 3.0,
        61.785999999999994,
        4.35,
    };
    const std::string written = writtenBothWays(values);
    const Json read = readJson(written);
    ASSERT_TRUE(read.is_array()) << written;
    // One inner array and then each value on its own.
    ASSERT_EQ(read.size(), values.size() + 1) << written;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (const Json& number : {read[0][i], read[i + 1]}) {
            ASSERT_TRUE(number.is_number()) << number;
            // The bits are compared because 0.0 == -0.0 holds, so a lost sign of zero would pass a
            // comparison of the values.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(number.get<double>()),
                      std::bit_cast<std::uint64_t>(values[i]))
                << "wrote " << values[i] << " as " << number.dump() << " in " << written;
        }
    }
}

TEST(JsonWriterReadBackTest, WholeNumbersReadBackExactlyToTheirEnds) {
    // The last one is 2^53 + 1, which a double cannot hold: written by way of a double it would
    // end in 992.
    const std::int64_t values[] = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max(), 9007199254740993};
    for (const std::int64_t n : values) {
        std::ostringstream out;
        JsonWriter(out).integer(n);
        const Json read = readJson(out.str());
        // Rules out a form with a fraction or an exponent, which would be read as a floating-point
        // number.
        ASSERT_TRUE(read.is_number_integer()) << out.str();
        EXPECT_EQ(read.get<std::int64_t>(), n);
    }
}

TEST(JsonWriterReadBackTest, NumbersThatAreNotFiniteReadBackAsNull) {
    const double values[] = {
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    const std::string written = writtenBothWays(values);
    // JSON has no way to write infinity or NaN. The first four nulls come from numbers(), the
    // others from number().
    EXPECT_EQ(readJson(written), Json::parse("[[null,null,null,null],null,null,null,null]")) << written;
}

}  // namespace
}  // namespace haldrim::test
