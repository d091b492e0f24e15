/*
 * Checks that an ArmyRecord and its file bytes turn into each other without loss, and that damaged
 * bytes are refused at a known place. The layout has fixed-size fields in a fixed order, mixed
 * with texts and lists that start with a 16-bit count, so each character or list element pushes
 * the later fields back. Most inputs start from the all-zero bytes of an empty army, with a field,
 * count or list put in at its offset. Further tests bound the memory lists may take, and random
 * armies make the round trip through encodeArmy and decodeArmy.
 */
#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Windows1252.h"
#include "files/ArmyFileCodec.h"

namespace haldrim {
namespace {

std::string zeros(std::size_t n) {
    return std::string(n, '\0');
}

// Overwrites bytes that must already exist; the string does not grow. Each value gives one byte,
// its low eight bits.
void putBytes(std::string& bytes, std::size_t offset, std::initializer_list<int> values) {
    for (const int value : values) {
        bytes[offset++] = static_cast<char>(value);
    }
}

// An empty army's bytes with one 16-bit count changed.
std::string emptyArmyWithCount(std::size_t offset, std::uint16_t count) {
    std::string bytes = zeros(kEmptyArmyFileSize);
    // The low byte goes first: 60000 is 0xEA60 and is written as 60 EA. Nothing is added behind
    // the count, so it promises data the bytes do not hold.
    putBytes(bytes, offset, {count & 0xFF, count >> 8});
    return bytes;
}

// Offsets that hold only while every earlier text and list is empty and so takes just its two-byte
// count.
constexpr std::size_t kReserved4At = 1792;
constexpr std::size_t kReserved8At = 1802;

TEST(ArmyFileCodecTest, EmptyArmyIsAllZeroBytes) {
    const EncodedArmy encoded = encodeArmy(ArmyRecord{});
    EXPECT_EQ(encoded.bytes, zeros(kEmptyArmyFileSize));
    EXPECT_TRUE(encoded.lossyFields.empty());
    EXPECT_TRUE(encoded.tooLongField.empty());
}

TEST(ArmyFileCodecTest, NamePushesTheRestBackByItsLength) {
    ArmyRecord army;
    army.ArmyName = "Orcs";
    const std::string bytes = encodeArmy(army).bytes;
    // The empty record takes 1854 bytes and the four letters make it 1858. After the count and the
    // name, 1852 zero bytes remain.
    ASSERT_EQ(bytes.size(), 1858U);
    // The length is given because the count's second byte is zero and would end a plain literal.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x04\x00Orcs", 6));
    EXPECT_EQ(bytes.substr(6), zeros(1852));
}

// One field set to a marker: its bytes stand at the offset of the layout and
// every other byte stays zero.
struct FieldCase {
    // Also serves as the name of the generated test, so it must be unique and hold only letters,
    // digits or underscores.
    const char* field;
    std::function<void(ArmyRecord&)> set;
    // Counted from the start of the file with all other fields empty.
    std::size_t offset;
    std::string expected;
};

// Takes ints so that zero bytes and values above 0x7F can be written without escapes or a separate
// length.
std::string raw(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

class FieldOffsetTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldOffsetTest, StandsAtItsOffset) {
    const FieldCase& c = GetParam();
    ArmyRecord army;
    c.set(army);
    const std::string bytes = encodeArmy(army).bytes;
    ASSERT_GE(bytes.size(), kEmptyArmyFileSize);
    EXPECT_EQ(bytes.substr(c.offset, c.expected.size()), c.expected);
    // Cutting the expected bytes out must leave only zeros. This catches a field that is written
    // twice, spills into its neighbour or lands in a second place.
    std::string rest = bytes;
    rest.erase(c.offset, c.expected.size());
    EXPECT_EQ(rest, zeros(rest.size()));
    // Reading the bytes back checks that the decoder uses the same layout as the encoder.
    const DecodedArmy decoded = decodeArmy(bytes);
    ASSERT_TRUE(decoded.complete);
    EXPECT_EQ(decoded.army, army);
}

// First and last elements are both listed, which fixes an array's element size and length: UnitNum
// starts at 64, and its element 30 stands at 64 + 30 * 4 = 184. Numbers are stored low byte first,
// negative ones in two's complement: -300 is 0xFFFFFED4 and gives D4 FE FF FF. Floats are stored
// by their bits, so 1.0 is 0x3F800000 and gives 00 00 80 3F.
INSTANTIATE_TEST_SUITE_P(
    Layout, FieldOffsetTest,
    ::
        testing::
            Values(
                FieldCase{"ArmyName", [](ArmyRecord& a) { a.ArmyName = "Z"; }, 0, raw({1, 0, 'Z'})},
                FieldCase{"UnitType0", [](ArmyRecord& a) { a.UnitType[0] = "Z"; }, 2, raw({1, 0, 'Z'})},
                FieldCase{"UnitType30", [](ArmyRecord& a) { a.UnitType[30] = "Z"; }, 62, raw({1, 0, 'Z'})},
                FieldCase{"UnitNum0", [](ArmyRecord& a) { a.UnitNum[0] = 0x01020304; }, 64,
                          raw({4, 3, 2, 1})},
                FieldCase{"UnitNum30", [](ArmyRecord& a) { a.UnitNum[30] = -2; }, 184,
                          raw({0xFE, 0xFF, 0xFF, 0xFF})},
                FieldCase{"Reserved1First", [](ArmyRecord& a) { a.Reserved1[0] = 0xAA; }, 188, raw({0xAA})},
                FieldCase{"Reserved1Last", [](ArmyRecord& a) { a.Reserved1[371] = 0xAB; }, 559, raw({0xAB})},
                FieldCase{"TotalNo", [](ArmyRecord& a) { a.TotalNo = 0x7FFFFFFF; }, 560,
                          raw({0xFF, 0xFF, 0xFF, 0x7F})},
                FieldCase{"OptVal0", [](ArmyRecord& a) { a.OptVal[0] = -1; }, 564, raw({0xFF, 0xFF})},
                FieldCase{"OptVal100", [](ArmyRecord& a) { a.OptVal[100] = 0x0102; }, 764, raw({2, 1})},
                FieldCase{"OptResult0", [](ArmyRecord& a) { a.OptResult[0] = 5; }, 766, raw({5, 0, 0, 0})},
                FieldCase{"OptResult100", [](ArmyRecord& a) { a.OptResult[100] = 6; }, 1166,
                          raw({6, 0, 0, 0})},
                FieldCase{"MiscChk0", [](ArmyRecord& a) { a.MiscChk[0] = 1; }, 1170, raw({1, 0})},
                FieldCase{"MiscChk100", [](ArmyRecord& a) { a.MiscChk[100] = 1; }, 1370, raw({1, 0})},
                FieldCase{
                    "MiscVal0",
                    [](ArmyRecord& a) { a.MiscVal[0] = -3; }, 1372, raw({0xFD, 0xFF, 0xFF, 0xFF})},
                FieldCase{"MiscVal100", [](ArmyRecord& a) { a.MiscVal[100] = 7; }, 1772, raw({7, 0, 0, 0})},
                FieldCase{
                    "Reserved2",
                    [](ArmyRecord& a) {
                        a.Reserved2 = {1, 2, 3, 4};
                    },
                    1776, raw({1, 2, 3, 4})},
                FieldCase{"RatioBonus", [](ArmyRecord& a) { a.RatioBonus = 20; }, 1780, raw({20, 0})},
                FieldCase{"TotalMod", [](ArmyRecord& a) { a.TotalMod = -300; }, 1782,
                          raw({0xD4, 0xFE, 0xFF, 0xFF})},
                FieldCase{"Reserved3", [](ArmyRecord& a) { a.Reserved3 = {1, 2, 3, 4, 5, 6}; }, 1786,
                          raw({1, 2, 3, 4, 5, 6})},
                FieldCase{"Reserved7", [](ArmyRecord& a) { a.Reserved7 = {9, 8, 7, 6}; }, 1798,
                          raw({9, 8, 7, 6})},
                FieldCase{"LevelBonus", [](ArmyRecord& a) { a.LevelBonus = 13; }, 1806, raw({13, 0})},
                FieldCase{"Reserved10", [](ArmyRecord& a) { a.Reserved10[13] = 0xEE; }, 1821, raw({0xEE})},
                FieldCase{"AvgLevel", [](ArmyRecord& a) { a.AvgLevel = 1.0F; }, 1822,
                          raw({0, 0, 0x80, 0x3F})},
                FieldCase{"OtherLevel", [](ArmyRecord& a) { a.OtherLevel = -2.5F; }, 1826,
                          raw({0, 0, 0x20, 0xC0})},
                FieldCase{"Reserved11", [](ArmyRecord& a) { a.Reserved11[0] = 0x11; }, 1830, raw({0x11})},
                FieldCase{"Reserved12", [](ArmyRecord& a) { a.Reserved12 = "Z"; }, 1846, raw({1, 0, 'Z'})},
                FieldCase{"Reserved15", [](ArmyRecord& a) { a.Reserved15 = "Z"; }, 1852, raw({1, 0, 'Z'})}),
    [](const ::testing::TestParamInfo<FieldCase>& param) { return std::string(param.param.field); });

TEST(ArmyFileCodecTest, GrowableArraysGoBackAsTheyWereRead) {
    std::string bytes = zeros(kReserved4At);
    // Two dimensions (2 from 0, 3 from 1), then six raw numbers.
    bytes += raw({2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0});
    // Six numbers of four bytes each. Counting upwards makes each element distinct, so a wrong
    // order or a skipped byte shows.
    for (int i = 0; i < 24; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    // The list's own count has replaced the two zero bytes at this offset, hence the 2 taken off.
    // The 8 bytes left are the empty counts of Reserved5 and Reserved6 and the four bytes of
    // Reserved7.
    bytes += zeros(kReserved8At - kReserved4At - 2);
    // One dimension of two texts, the second in Windows-1252.
    bytes += raw({1, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 'a', 2, 0, 0xC6, 0x80});
    bytes += zeros(kEmptyArmyFileSize - kReserved8At - 2);

    const DecodedArmy decoded = decodeArmy(bytes);
    ASSERT_TRUE(decoded.complete);
    const auto& numbers = decoded.army.Reserved4;
    ASSERT_EQ(numbers.bounds.size(), 2U);
    // A bound holds the element count first and the lowest index second, in the order of the file.
    EXPECT_EQ(numbers.bounds[1], (ArrayBound{3, 1}));
    ASSERT_EQ(numbers.elements.size(), 6U);
    EXPECT_EQ(numbers.elements[5], (RawNumber{20, 21, 22, 23}));
    const auto& texts = decoded.army.Reserved8;
    ASSERT_EQ(texts.bounds.size(), 1U);
    // The four FF bytes are a lowest index of -1, so this value must be read as signed.
    EXPECT_EQ(texts.bounds[0], (ArrayBound{2, -1}));
    EXPECT_EQ(texts.elements, (std::vector<std::string>{"a", "Æ€"}));
    EXPECT_EQ(encodeArmy(decoded.army).bytes, bytes);
}

TEST(ArmyFileCodecTest, DimensionOfNoElementsKeepsItsBounds) {
    std::string bytes = zeros(kEmptyArmyFileSize);
    // One dimension of 0 elements from 5. The bounds go in behind the two-byte count, which is
    // then set to 1; no element bytes follow.
    bytes.insert(kReserved4At + 2, raw({0, 0, 0, 0, 5, 0, 0, 0}));
    putBytes(bytes, kReserved4At, {1, 0});
    const DecodedArmy decoded = decodeArmy(bytes);
    ASSERT_TRUE(decoded.complete);
    EXPECT_EQ(decoded.army.Reserved4.bounds, (std::vector<ArrayBound>{{0, 5}}));
    EXPECT_TRUE(decoded.army.Reserved4.elements.empty());
    // A list without elements may still have dimensions, so the encoder must write the bounds and
    // not treat the list as having none.
    EXPECT_EQ(encodeArmy(decoded.army).bytes, bytes);
}

TEST(ArmyFileCodecTest, BytesAfterTheRecordAreIgnored) {
    ArmyRecord army;
    army.ArmyName = "Orcs";
    army.UnitNum[2] = 40;
    // The tail begins right after the last field, so the decoder has to stop there and still
    // report a complete record.
    const DecodedArmy decoded = decodeArmy(encodeArmy(army).bytes + "an older, longer file's tail");
    ASSERT_TRUE(decoded.complete);
    EXPECT_EQ(decoded.army, army);
}

// Bytes that hold no whole record, where the field that breaks starts, and
// whether it broke the lists' memory rather than the file's end.
struct BadBytesCase {
    const char* name;
    std::string bytes;
    // For a number array this is the element that breaks, not the start of the whole array.
    std::size_t failedAt;
    bool listsTooLarge = false;
};

// Takes the bounds as raw bytes, eight for each dimension: four for the count, four for the lowest
// index. No elements are added, so only the zero bytes of the later fields follow, 60 of them for
// Reserved4.
std::string withDimensions(std::initializer_list<int> bounds, std::size_t offset = kReserved4At) {
    std::string bytes = zeros(kEmptyArmyFileSize);
    bytes.insert(offset + 2, raw(bounds));
    const auto dimensions = static_cast<std::uint16_t>(bounds.size() / 8);
    putBytes(bytes, offset, {dimensions, 0});
    return bytes;
}

class BadBytesTest : public ::testing::TestWithParam<BadBytesCase> {};

TEST_P(BadBytesTest, FailsWhereTheFieldStarts) {
    const DecodedArmy decoded = decodeArmy(GetParam().bytes);
    EXPECT_FALSE(decoded.complete);
    EXPECT_EQ(decoded.failedAt, GetParam().failedAt);
    EXPECT_EQ(decoded.listsTooLarge, GetParam().listsTooLarge);
}

// UnitNum is read number by number, so 102 bytes fail at 100, the tenth number; Reserved1 fails as
// a whole at 188. The text count 0x8000 is refused although 40000 bytes follow it, so the limit is
// checked apart from the file's end. Three dimensions of 65536 multiply to 2^48, which 32 bits
// cannot hold. A negative count behind a dimension of 0 must still be refused, though the product
// is 0. Lists that ask for too much memory set listsTooLarge; those that merely run past the end
// do not.
INSTANTIATE_TEST_SUITE_P(
    Truncated, BadBytesTest,
    ::testing::Values(
        BadBytesCase{"Empty", "", 0}, BadBytesCase{"OneByte", raw({0}), 0},
        BadBytesCase{"OneShortOfARecord", zeros(kEmptyArmyFileSize - 1), 1852},
        BadBytesCase{"EndsInsideUnitNumbers", zeros(102), 100},
        BadBytesCase{"EndsInsideReserved1", zeros(300), 188},
        BadBytesCase{"TextCountPastTheEnd", raw({0xFF, 0x7F}) + zeros(10), 0},
        BadBytesCase{"TextCountPastTheEndLater", zeros(10) + raw({5, 0, 'a', 'b'}), 10},
        BadBytesCase{"TextCountAboveTheLargest", raw({0x00, 0x80}) + zeros(40000), 0},
        BadBytesCase{"SixtyThousandDimensions", emptyArmyWithCount(kReserved4At, 60000), kReserved4At},
        BadBytesCase{"DimensionsThatDoNotFit", emptyArmyWithCount(kReserved4At, 30000), kReserved4At},
        BadBytesCase{"ElementsBeyondTheMemory", withDimensions({0, 0xCA, 0x9A, 0x3B, 0, 0, 0, 0}),
                     kReserved4At, true},
        BadBytesCase{"ElementsThatDoNotFit", withDimensions({0, 1, 0, 0, 0, 0, 0, 0}), kReserved4At},
        BadBytesCase{"ProductThatWouldOverflow",
                     withDimensions({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}),
                     kReserved4At, true},
        BadBytesCase{"NegativeElementCount", withDimensions({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}),
                     kReserved4At},
        BadBytesCase{"NegativeCountAfterAnEmptyDimension",
                     withDimensions({0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}),
                     kReserved4At},
        BadBytesCase{"TextsThatDoNotFit", withDimensions({0xE8, 0x03, 0, 0, 0, 0, 0, 0}, kReserved8At),
                     kReserved8At}),
    [](const ::testing::TestParamInfo<BadBytesCase>& param) { return std::string(param.param.name); });

// An empty army whose list at offset holds count elements, one dimension,
// each element the given bytes.
std::string withList(std::size_t offset, std::size_t count, std::string_view element) {
    std::string bytes = zeros(offset);
    bytes += raw({1, 0});
    // Writes the count as four bytes, low byte first: 1000 is 0x3E8 and gives E8 03 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
    }
    bytes += zeros(4);
    for (std::size_t i = 0; i < count; ++i) {
        bytes += element;
    }
    // The fields after the list are added as empty ones, so the bytes hold a whole record and only
    // the list's size can make decoding fail.
    return bytes + zeros(kEmptyArmyFileSize - offset - 2);
}

// The count is two bytes, low byte first, so n must stay below 65536; 40 gives 28 00 and then
// forty letters.
std::string textOfLength(std::size_t n) {
    return raw({static_cast<int>(n & 0xFF), static_cast<int>(n >> 8)}) + std::string(n, 't');
}

// Lists within the file may still ask for more memory than any army needs;
// the bound is the memory they take, whatever the file's size.
struct ListMemoryCase {
    const char* name;
    std::size_t offset;
    std::size_t count;
    std::string element;
    // False means refused for its memory: the test then also expects listsTooLarge and a failure
    // at the list's offset.
    bool complete;
};

class ListMemoryTest : public ::testing::TestWithParam<ListMemoryCase> {};

TEST_P(ListMemoryTest, ListsTakeNoMoreThanTheirMemory) {
    const ListMemoryCase& c = GetParam();
    const DecodedArmy decoded = decodeArmy(withList(c.offset, c.count, c.element));
    EXPECT_EQ(decoded.complete, c.complete);
    // Both directions matter: a list that fits must not set the flag, and a refused one must not
    // look like a file that ended early.
    EXPECT_EQ(decoded.listsTooLarge, !c.complete);
    if (!c.complete) {
        EXPECT_EQ(decoded.failedAt, c.offset);
    }
}

// The most elements that fit beside the one bound of a single dimension. The division rounds down,
// so one element more goes over the limit.
constexpr std::size_t kNumbersInMemory = (kMostListMemory - sizeof(ArrayBound)) / sizeof(RawNumber);
// Worked out from sizeof because the size of std::string differs between standard libraries.
constexpr std::size_t kTextsInMemory = (kMostListMemory - sizeof(ArrayBound)) / sizeof(std::string);

// An empty text takes two bytes in the file but a whole std::string in memory, so the limit cannot
// be read off the file's size. In the last case the string objects alone take only about half the
// memory; forty characters are too long to be kept inside the object in the common libraries, and
// counting them brings the list over the limit.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListMemoryTest,
    ::testing::Values(ListMemoryCase{"AllNumbersThatFit", kReserved4At, kNumbersInMemory, zeros(4), true},
                      ListMemoryCase{"OneNumberTooMany", kReserved4At, kNumbersInMemory + 1, zeros(4), false},
                      ListMemoryCase{"AllEmptyTextsThatFit", kReserved8At, kTextsInMemory, zeros(2), true},
                      ListMemoryCase{"OneEmptyTextTooMany", kReserved8At, kTextsInMemory + 1, zeros(2),
                                     false},
                      ListMemoryCase{"LongTextsCountTheirOwnMemory", kReserved8At, kTextsInMemory / 2,
                                     textOfLength(40), false}),
    [](const ::testing::TestParamInfo<ListMemoryCase>& param) { return std::string(param.param.name); });

TEST(ArmyFileCodecTest, MillionsOfEmptyTextsAreRefusedBeforeAnyIsMade) {
    // Makes the file exactly 16 MiB: the empty record, 8 bytes for the one dimension, and two
    // bytes for each text.
    constexpr std::size_t kTexts = (16 * 1024 * 1024 - kEmptyArmyFileSize - 8) / 2;
    const DecodedArmy decoded = decodeArmy(withList(kReserved8At, kTexts, zeros(2)));
    EXPECT_FALSE(decoded.complete);
    EXPECT_EQ(decoded.failedAt, kReserved8At);
    EXPECT_TRUE(decoded.listsTooLarge);
    // A capacity of 0 shows that no room was set aside for the elements, so the refusal comes from
    // the count and not from a failed allocation.
    EXPECT_EQ(decoded.army.Reserved8.elements.capacity(), 0U);
}

TEST(ArmyFileCodecTest, TextArrayThatEndsInsideATextFailsThere) {
    std::string bytes = zeros(kReserved8At);
    // The second text claims 60 bytes and 30 follow. Two texts need at least four bytes, so the
    // list as a whole looks possible and the fault shows only when that text is read.
    bytes += raw({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 'a', 'b', 'c', 60, 0});
    bytes += zeros(30);
    const DecodedArmy decoded = decodeArmy(bytes);
    EXPECT_FALSE(decoded.complete);
    // The second text starts after 2 bytes of dimension count, 8 of bounds and 5 of first text: 2
    // + 8 + 5 = 15. The failure is placed there and not at the start of the list.
    EXPECT_EQ(decoded.failedAt, kReserved8At + 15);
}

TEST(ArmyFileCodecTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    ArmyRecord army;
    army.ArmyName = "Orcs \xE2\x98\xA0";            // a skull
    army.UnitType[0] = "Caf\xC3\xA9 \xE2\x82\xAC";  // é and € are in the code page
    army.UnitType[2] = "\xE6\x97\xA5\xE6\x9C\xAC";
    const EncodedArmy encoded = encodeArmy(army);
    // Lossy fields are listed in file order with unit types numbered from 1, so UnitType[2] is
    // "Unit type 3". UnitType[0] is absent because its accent and euro sign can be stored.
    EXPECT_EQ(encoded.lossyFields, (std::vector<std::string>{"Army name", "Unit type 3"}));
    // The skull takes three bytes in UTF-8 but becomes one question mark, so the count is 6.
    EXPECT_EQ(encoded.bytes.substr(0, 8), std::string("\x06\x00Orcs ?", 8));
    const DecodedArmy decoded = decodeArmy(encoded.bytes);
    ASSERT_TRUE(decoded.complete);
    EXPECT_EQ(decoded.army.UnitType[0], army.UnitType[0]);
    EXPECT_EQ(decoded.army.UnitType[2], "??");
}

TEST(ArmyFileCodecTest, TextLimitCountsEncodedBytes) {
    ArmyRecord army;
    // Exactly at the limit, which must still be accepted.
    army.ArmyName = std::string(kMaxTextBytes, 'a');
    // 2 bytes each in UTF-8, 1 in the file.
    for (int i = 0; i < 20000; ++i) {
        army.UnitType[7] += "\xC3\xA9";
    }
    const EncodedArmy fits = encodeArmy(army);
    EXPECT_TRUE(fits.tooLongField.empty());
    EXPECT_EQ(fits.bytes.size(), kEmptyArmyFileSize + kMaxTextBytes + 20000);

    // Two fields are too long at once: only the first in file order is reported, and no bytes are
    // returned, so a caller cannot write a partial file by mistake.
    army.UnitType[4] = std::string(kMaxTextBytes + 1, 'b');
    army.Reserved13 = std::string(kMaxTextBytes + 1, 'c');
    const EncodedArmy tooLong = encodeArmy(army);
    EXPECT_EQ(tooLong.tooLongField, "Unit type 5");
    EXPECT_TRUE(tooLong.bytes.empty());
}

// Every field filled at random; texts come from random code page bytes so
// that they are all storable.
class RandomArmy {
public:
    // The standard fixes the numbers mt19937 gives for a seed, so a failing army can be made again
    // from the same seed.
    explicit RandomArmy(std::uint32_t seed) : m_random(seed) {}

    // Each call draws on from where the last one stopped, so adding, removing or reordering a
    // field changes all values drawn after it.
    ArmyRecord next() {
        ArmyRecord a;
        a.ArmyName = text();
        for (std::string& type : a.UnitType) {
            type = text();
        }
        fill(a.UnitNum);
        fill(a.Reserved1);
        a.TotalNo = number<std::int32_t>();
        fill(a.OptVal);
        fill(a.OptResult);
        fill(a.MiscChk);
        fill(a.MiscVal);
        fill(a.Reserved2);
        a.RatioBonus = number<std::int16_t>();
        a.TotalMod = number<std::int32_t>();
        fill(a.Reserved3);
        // Braces evaluate their values from left to right, so the four draws land in the same
        // bytes with every compiler; function arguments would not promise that.
        growable(a.Reserved4, [this] { return RawNumber{byte(), byte(), byte(), byte()}; });
        growable(a.Reserved5, [this] { return RawNumber{byte(), byte(), byte(), byte()}; });
        growable(a.Reserved6, [this] { return RawNumber{byte(), byte(), byte(), byte()}; });
        fill(a.Reserved7);
        growable(a.Reserved8, [this] { return text(); });
        growable(a.Reserved9, [this] { return text(); });
        a.LevelBonus = number<std::int16_t>();
        fill(a.Reserved10);
        a.AvgLevel = level();
        a.OtherLevel = level();
        fill(a.Reserved11);
        a.Reserved12 = text();
        a.Reserved13 = text();
        a.Reserved14 = text();
        a.Reserved15 = text();
        return a;
    }

private:
    template <typename T>
    T number() {
        // Keeps the low bits of the draw, so narrow and signed types get their whole range,
        // negative values included.
        return static_cast<T>(m_random());
    }
    std::uint8_t byte() { return number<std::uint8_t>(); }

    template <typename T, std::size_t N>
    void fill(std::array<T, N>& values) {
        for (T& value : values) {
            value = number<T>();
        }
    }

    std::string text() {
        // One draw in four gives an empty text outright; the others have 0 to 59 bytes, so empty
        // and filled texts both come up often.
        std::string bytes(m_random() % 4 == 0 ? 0 : m_random() % 60, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(byte());
        }
        // Every byte value decodes to a character that encodes back to the same byte, so these
        // texts cannot be lossy, even where the code page leaves a byte undefined.
        return decodeWindows1252(bytes);
    }

    // Any finite float, from its bits.
    float level() {
        float value = 0.0F;
        // Draws again for a NaN, which differs from itself, and for an infinity, where value -
        // value is a NaN and not 0. A NaN never compares equal, so an army holding one could not
        // be expected to equal its copy.
        do {
            value = std::bit_cast<float>(static_cast<std::uint32_t>(m_random()));
        } while (value != value || value - value != 0.0F);
        return value;
    }

    template <typename Element, typename Make>
    void growable(GrowableArray<Element>& array, Make make) {
        const auto dimensions = static_cast<int>(m_random() % 4);
        // Without dimensions there are no elements, although a product over nothing would be 1.
        std::size_t count = dimensions == 0 ? 0 : 1;
        for (int d = 0; d < dimensions; ++d) {
            // Counts run from 0 to 3 to keep lists small, at most 3 * 3 * 3 = 27 elements, while
            // the lowest index may be any 32-bit value.
            const ArrayBound bound{static_cast<std::int32_t>(m_random() % 4), number<std::int32_t>()};
            array.bounds.push_back(bound);
            // The elements are the product of all counts: 2 and 3 give 6, and a single 0 gives
            // none while the bounds stay.
            count *= static_cast<std::size_t>(bound.count);
        }
        for (std::size_t i = 0; i < count; ++i) {
            array.elements.push_back(make());
        }
    }

    std::mt19937 m_random;
};

TEST(ArmyFileCodecTest, RandomArmiesComeBackFieldForFieldAndByteForByte) {
    RandomArmy random(20240611);
    for (int i = 0; i < 200; ++i) {
        const ArmyRecord army = random.next();
        const EncodedArmy encoded = encodeArmy(army);
        // The asserts stop at the first bad army, so its number in the message is the one to look
        // into.
        ASSERT_TRUE(encoded.lossyFields.empty());
        const DecodedArmy decoded = decodeArmy(encoded.bytes);
        ASSERT_TRUE(decoded.complete) << "army " << i << " failed at " << decoded.failedAt;
        ASSERT_EQ(decoded.army, army) << "army " << i;
        // Encoding once more catches a difference in the bytes that comparing the records does not
        // show.
        ASSERT_EQ(encodeArmy(decoded.army).bytes, encoded.bytes) << "army " << i;
    }
}

TEST(ArmyFileCodecTest, FloatBitsSurviveEvenForNotANumber) {
    ArmyRecord army;
    // A quiet NaN with extra bits set; the value below is negative infinity. The random armies
    // hold neither.
    army.AvgLevel = std::bit_cast<float>(0x7FC01234U);
    army.OtherLevel = std::bit_cast<float>(0xFF800000U);
    const DecodedArmy decoded = decodeArmy(encodeArmy(army).bytes);
    ASSERT_TRUE(decoded.complete);
    // Compared as bits, since a NaN is unequal even to itself and a float comparison would not see
    // a change in its lower bits.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(decoded.army.AvgLevel), 0x7FC01234U);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(decoded.army.OtherLevel), 0xFF800000U);
}

}  // namespace
}  // namespace haldrim
