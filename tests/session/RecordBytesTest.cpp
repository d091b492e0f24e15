/*
 * RecordWriter and RecordReader are tested as a pair: what one writes, the other must give back in
 * the same order and with nothing left over. Further tests hold the writer to its size promises
 * for small numbers and repeated long texts. The last ones feed the reader broken bytes and check
 * that it fails for good and does not return made-up values.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "session/RecordBytes.h"

namespace haldrim {
namespace {

TEST(RecordBytes, NumbersAndTextsReadBackInTheOrderWritten) {
    // The values sit on both sides of the one-byte limits, with 63 and -64 inside and 64 and -65
    // just past them, and go on to the ends of the 64-bit range.
    const std::vector<std::int64_t> numbers{0,
                                            1,
                                            -1,
                                            63,
                                            -64,
                                            64,
                                            -65,
                                            127,
                                            128,
                                            300,
                                            -300,
                                            std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int64_t>::max(),
                                            std::numeric_limits<std::int64_t>::min()};
    // The length of 3 is needed because the literal would otherwise stop at its zero byte. The 300
    // repeated bytes are not valid UTF-8, so texts must come back byte for byte.
    const std::vector<std::string> texts{"", "Ironguard", std::string("a\0b", 3), std::string(300, '\xE2')};
    RecordWriter out;
    for (const std::int64_t number : numbers) {
        out.number(number);
    }
    for (const std::string& text : texts) {
        out.text(text);
    }

    RecordReader in(out.bytes());
    for (const std::int64_t number : numbers) {
        EXPECT_EQ(in.number(), number);
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(in.text(), text);
    }
    EXPECT_FALSE(in.failed());
    // Without this check, bytes written but never read would go unnoticed.
    EXPECT_TRUE(in.atEnd());
}

// The snapshots of a history hold the same long texts again and again.
TEST(RecordBytes, ALongTextWrittenAgainTakesItsBytesOnce) {
    // This text has exactly the length at which sharing begins, and shortName is one byte under
    // it, so the pair pins down the limit.
    const std::string name(kSharedTextBytes, 'n');
    const std::string type(5000, 't');
    const std::string shortName(kSharedTextBytes - 1, 's');
    RecordWriter out;
    for (int time = 0; time < 3; ++time) {
        out.text(name);
        out.text(type);
        out.text(shortName);
    }
    // The long texts may count once and the short one three times. The 20 bytes left over must
    // cover the lengths and back references of all nine writes.
    EXPECT_LT(out.bytes().size(), name.size() + type.size() + 3 * shortName.size() + 20);

    RecordReader in(out.bytes());
    for (int time = 0; time < 3; ++time) {
        EXPECT_EQ(in.text(), name);
        EXPECT_EQ(in.text(), type);
        EXPECT_EQ(in.text(), shortName);
    }
    EXPECT_FALSE(in.failed());
    EXPECT_TRUE(in.atEnd());
}

TEST(RecordBytes, SmallNumbersTakeOneByte) {
    RecordWriter out;
    // -64 and 63 are the ends of the range that fits in one byte, so five numbers must make five
    // bytes.
    for (const std::int64_t number : {0, -1, 1, -64, 63}) {
        out.number(number);
    }
    EXPECT_EQ(out.bytes().size(), 5U);
}

TEST(RecordBytes, BytesThatEndEarlyOrMakeNoSenseFailTheReading) {
    RecordWriter text;
    text.text("Saltmarsh");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"a number cut short", "\x80"},
        {"a number longer than any", std::string(11, '\xFF') + '\x01'},
        {"a text cut short", text.bytes().substr(0, 4)},
        {"a long text never written", "\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordReader in(c.bytes);
        // The returned text does not matter here; the read is made only to bring on the failure.
        in.text();
        EXPECT_TRUE(in.failed());
        // Once failed, every read gives nothing.
        EXPECT_EQ(in.number(), 0);
        EXPECT_EQ(in.text(), "");
        EXPECT_TRUE(in.failed());
    }
}

// A count says how many things follow, each a byte at least, so bytes that
// cannot hold them are refused before anything is made for them.
TEST(RecordBytes, ACountOfMoreThanTheBytesLeftFails) {
    // Two one-byte numbers follow the count, so 2 just fits and 3 is one too many. The count of 2
    // to the power 40 would be a huge allocation if it were believed.
    for (const std::size_t count : {std::size_t{2}, std::size_t{3}, std::size_t{1} << 40U}) {
        SCOPED_TRACE(count);
        RecordWriter out;
        out.count(count);
        out.number(1);
        out.number(2);
        RecordReader in(out.bytes());
        // A refused count reads as 0, so a caller that loops or reserves by it does nothing.
        EXPECT_EQ(in.count(), count <= 2 ? count : 0U);
        EXPECT_EQ(in.failed(), count > 2);
    }
}

}  // namespace
}  // namespace haldrim
