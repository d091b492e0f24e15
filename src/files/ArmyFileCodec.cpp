/*
 * Turns an army into the bytes of an army file and back. encodeArmy and decodeArmy each build a
 * codec object and hand it to walkFields, which calls it in file order, so both directions keep
 * the same layout. Writer appends to the result and notes texts that lose characters or are too
 * long; encodeArmy drops the bytes when one is too long. Reader moves a position forward through
 * the input, stops consuming at the first field that fails, and keeps an offset for the message.
 */
#include "files/ArmyFileCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/Windows1252.h"

namespace haldrim {

namespace {

// Names a text field for the user, built only when a message needs it.
enum class TextKind { ArmyName, UnitType, ReservedText, ReservedList };

struct TextField {
    TextKind kind;
    int number;  // unit row from 1, or the reserved field's number
};

std::string fieldName(TextField field) {
    switch (field.kind) {
        case TextKind::ArmyName:
            return "Army name";
        case TextKind::UnitType:
            return "Unit type " + std::to_string(field.number);
        case TextKind::ReservedText:
            return "Reserved text " + std::to_string(field.number);
        case TextKind::ReservedList:
            return "Reserved list " + std::to_string(field.number);
    }
    return {};
}

// The unsigned integer that holds a field's bytes.
template <typename T>
struct BitsOf {
    using type = std::make_unsigned_t<T>;
};
// std::make_unsigned does not accept float, so its integer is named by hand; bit_cast needs both
// to have the same size.
template <>
struct BitsOf<float> {
    using type = std::uint32_t;
};
template <typename T>
using Bits = typename BitsOf<T>::type;

// In the file a bound is its count followed by its lower bound, together this many bytes.
constexpr std::size_t kBoundBytes = 8;
constexpr std::size_t kRawNumberBytes = 4;
constexpr std::size_t kCountBytes = 2;

// The one description of the file's field order, walked by the reader and
// the writer alike. Record is ArmyRecord or const ArmyRecord.
template <typename Codec, typename Record>
void walkFields(Codec& codec, Record& army) {
    // The order of these calls is the file format. No names or tags are stored, so moving, adding
    // or dropping a call shifts what follows and armies already saved would be misread.
    codec.text(army.ArmyName, {TextKind::ArmyName, 0});
    for (int i = 0; i < kUnitSlots; ++i) {
        // The number is meant for the user, so slot 0 is reported as "Unit type 1".
        codec.text(army.UnitType[i], {TextKind::UnitType, i + 1});
    }
    codec.numbers(army.UnitNum);
    codec.block(army.Reserved1);
    codec.number(army.TotalNo);
    codec.numbers(army.OptVal);
    codec.numbers(army.OptResult);
    codec.numbers(army.MiscChk);
    codec.numbers(army.MiscVal);
    codec.block(army.Reserved2);
    codec.number(army.RatioBonus);
    codec.number(army.TotalMod);
    codec.block(army.Reserved3);
    // Growable lists carry their own dimensions, so the fields after them have no fixed offset and
    // can only be reached by reading in order.
    codec.growable(army.Reserved4, {TextKind::ReservedList, 4});
    codec.growable(army.Reserved5, {TextKind::ReservedList, 5});
    codec.growable(army.Reserved6, {TextKind::ReservedList, 6});
    codec.block(army.Reserved7);
    codec.growable(army.Reserved8, {TextKind::ReservedList, 8});
    codec.growable(army.Reserved9, {TextKind::ReservedList, 9});
    codec.number(army.LevelBonus);
    codec.block(army.Reserved10);
    codec.number(army.AvgLevel);
    codec.number(army.OtherLevel);
    codec.block(army.Reserved11);
    codec.text(army.Reserved12, {TextKind::ReservedText, 12});
    codec.text(army.Reserved13, {TextKind::ReservedText, 13});
    codec.text(army.Reserved14, {TextKind::ReservedText, 14});
    codec.text(army.Reserved15, {TextKind::ReservedText, 15});
}

class Writer {
public:
    explicit Writer(EncodedArmy& result) : m_result(result) {}

    template <typename T>
    void number(T value) {
        // The lowest byte goes first whatever the machine's own order, so 258 in a 16-bit field
        // becomes 02 01. Taking the bits as unsigned lets floats and negative numbers be shifted
        // like any other value.
        const auto bits = std::bit_cast<Bits<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            m_result.bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        }
    }

    template <typename T, std::size_t N>
    void numbers(const std::array<T, N>& values) {
        for (const T value : values) {
            number(value);
        }
    }

    template <std::size_t N>
    void block(const std::array<std::uint8_t, N>& bytes) {
        m_result.bytes.append(reinterpret_cast<const char*>(bytes.data()), N);
    }

    void text(const std::string& utf8, TextField field) {
        bool lost = false;
        const std::string encoded = encodeWindows1252(utf8, &lost);
        if (lost) {
            noteLoss(fieldName(field));
        }
        // The limit applies to encoded bytes, so a letter that takes two bytes in UTF-8 counts
        // once. The walk goes on after a text that is too long, and its count below may be cut to
        // 16 bits, but encodeArmy then clears the bytes.
        if (encoded.size() > kMaxTextBytes && m_result.tooLongField.empty()) {
            m_result.tooLongField = fieldName(field);
        }
        number(static_cast<std::uint16_t>(encoded.size()));
        m_result.bytes.append(encoded);
    }

    // Bounds and elements go back exactly as they were read.
    template <typename Element>
    void growable(const GrowableArray<Element>& array, TextField field) {
        number(static_cast<std::uint16_t>(array.bounds.size()));
        for (const ArrayBound& bound : array.bounds) {
            number(bound.count);
            number(bound.lowerBound);
        }
        for (const Element& element : array.elements) {
            if constexpr (std::is_same_v<Element, std::string>) {
                text(element, field);
            } else {
                block(element);
            }
        }
    }

private:
    void noteLoss(std::string name) {
        // Comparing with the last name is enough, since the texts of one list share a name and are
        // written one after another: five lossy texts in a list give one entry.
        if (m_result.lossyFields.empty() || m_result.lossyFields.back() != name) {
            m_result.lossyFields.push_back(std::move(name));
        }
    }

    EncodedArmy& m_result;
};

// Reads fields in order until one does not fit in what is left; from then
// on every read is skipped and the record is incomplete.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool failed() const { return m_failed; }
    std::size_t failedAt() const { return m_failedAt; }
    bool listsTooLarge() const { return m_listsTooLarge; }

    template <typename T>
    void number(T& value) {
        if (!fits(sizeof(T), m_pos)) {
            return;
        }
        Bits<T> bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // Each byte is widened before the shift and the result narrowed again, because 16-bit
            // values are shifted as int. The bytes 02 01 give 2 + 256 = 258.
            bits |= static_cast<Bits<T>>(static_cast<Bits<T>>(byteAt(m_pos + i)) << (8 * i));
        }
        m_pos += sizeof(T);
        value = std::bit_cast<T>(bits);
    }

    template <typename T, std::size_t N>
    void numbers(std::array<T, N>& values) {
        for (T& value : values) {
            number(value);
        }
    }

    template <std::size_t N>
    void block(std::array<std::uint8_t, N>& bytes) {
        if (!fits(N, m_pos)) {
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            bytes[i] = byteAt(m_pos + i);
        }
        m_pos += N;
    }

    void text(std::string& utf8, TextField /*unused*/) {
        // Failures are reported at the count, not at the characters: a text at offset 100 that
        // declares 5 bytes when 3 are left fails at 100, although m_pos is already 102.
        const std::size_t start = m_pos;
        std::uint16_t count = 0;
        number(count);
        if (m_failed) {
            return;
        }
        // The count could go up to 65535, but encodeArmy gives up on texts above this limit, so a
        // larger count is taken as damage.
        if (count > kMaxTextBytes) {
            fail(start);
            return;
        }
        if (!fits(count, start)) {
            return;
        }
        utf8 = decodeWindows1252(m_bytes.substr(m_pos, count));
        m_pos += count;
    }

    // The declared size is checked against the rest of the file and the
    // lists' memory before anything is allocated for it.
    template <typename Element>
    void growable(GrowableArray<Element>& array, TextField field) {
        const std::size_t start = m_pos;
        std::int16_t dimensions = 0;
        number(dimensions);
        if (m_failed || dimensions == 0) {
            return;
        }
        const auto dimensionCount = static_cast<std::size_t>(dimensions);
        // The sign is tested first, since a negative number converts to a huge size. When spend
        // has already refused the list, the fail below changes nothing and the list still counts
        // as too large.
        if (dimensions < 0 || !fits(kBoundBytes * dimensionCount, start) ||
            !spend(sizeof(ArrayBound) * dimensionCount, start)) {
            fail(start);
            return;
        }
        array.bounds.resize(dimensionCount);
        for (ArrayBound& bound : array.bounds) {
            number(bound.count);
            number(bound.lowerBound);
        }
        constexpr std::size_t kLeastElementBytes =
            std::is_same_v<Element, std::string> ? kCountBytes : kRawNumberBytes;
        std::size_t count = 0;
        if (!elementCount(array.bounds, sizeof(Element), count)) {
            fail(start);
            return;
        }
        // Comes before the check against the file, so that a product held at its ceiling by
        // elementCount is stopped here and reported as too large.
        if (count > m_listMemoryLeft / sizeof(Element)) {
            refuseListMemory(start);
            return;
        }
        // A text needs at least its two-byte count, so 10 bytes can hold no more than 5 texts.
        // Without this check a short file could have a large list allocated before reading it
        // failed.
        if (count > left() / kLeastElementBytes) {
            fail(start);
            return;
        }
        // Cannot be refused, as the same amount was compared with the memory left just above.
        spend(count * sizeof(Element), start);
        array.elements.resize(count);
        for (Element& element : array.elements) {
            if constexpr (std::is_same_v<Element, std::string>) {
                text(element, field);
                // What a long text keeps outside its object is known only once it is decoded. If
                // that overruns the memory, the failure points at the list, not at this text, and
                // the remaining reads are skipped.
                spend(heapBytes(element), start);
            } else {
                block(element);
            }
        }
    }

private:
    // Cannot wrap below zero, because m_pos advances only after fits has agreed.
    std::size_t left() const { return m_bytes.size() - m_pos; }
    std::uint8_t byteAt(std::size_t pos) const { return static_cast<std::uint8_t>(m_bytes[pos]); }

    // Whether n more bytes are there; if not, the field at start fails.
    bool fits(std::size_t n, std::size_t start) {
        if (m_failed) {
            return false;
        }
        if (n > left()) {
            fail(start);
            return false;
        }
        return true;
    }

    void fail(std::size_t at) {
        // The first failure is kept, as it tells where the reading stopped.
        if (!m_failed) {
            m_failed = true;
            m_failedAt = at;
        }
    }

    // Takes n bytes from the lists' memory; if they are not left, the list
    // at start fails.
    bool spend(std::size_t n, std::size_t start) {
        if (m_failed) {
            return false;
        }
        if (n > m_listMemoryLeft) {
            refuseListMemory(start);
            return false;
        }
        m_listMemoryLeft -= n;
        return true;
    }

    void refuseListMemory(std::size_t start) {
        // Set before fail, while m_failed still tells whether another failure came first.
        m_listsTooLarge = !m_failed;
        fail(start);
    }

    // What a text holds beyond its own object; short texts are stored inside it.
    static std::size_t heapBytes(const std::string& text) {
        // Asked of the library once, since the length stored inside a string differs between
        // implementations; the 1 added below is the terminating NUL.
        static const std::size_t inlineCapacity = std::string().capacity();
        return text.capacity() > inlineCapacity ? text.capacity() + 1 : 0;
    }

    // The product of the dimensions, held just above what the lists' memory
    // could still take so that it cannot overflow; false if any dimension is
    // negative.
    bool elementCount(const std::vector<ArrayBound>& bounds, std::size_t elementMemory,
                      std::size_t& count) const {
        const auto negative = [](const ArrayBound& bound) { return bound.count < 0; };
        if (std::any_of(bounds.begin(), bounds.end(), negative)) {
            return false;
        }
        const auto empty = [](const ArrayBound& bound) { return bound.count == 0; };
        // One zero makes the list empty however large the other dimensions are, and it must be
        // caught before the division by n below.
        if (std::any_of(bounds.begin(), bounds.end(), empty)) {
            count = 0;
            return true;
        }
        // With memory for 10 elements this is 11. Dimensions 4 and 3 give count 4, then 4 > 11 /
        // 3, so count becomes 11 instead of 12, which is still more than 10 and is refused by the
        // caller.
        const std::size_t beyondMemory = m_listMemoryLeft / elementMemory + 1;
        count = 1;
        for (const ArrayBound& bound : bounds) {
            const auto n = static_cast<std::size_t>(bound.count);
            if (count > beyondMemory / n) {
                count = beyondMemory;
                return true;
            }
            count *= n;
        }
        return true;
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    bool m_failed = false;
    std::size_t m_failedAt = 0;
    bool m_listsTooLarge = false;
    std::size_t m_listMemoryLeft = kMostListMemory;
};

}  // namespace

EncodedArmy encodeArmy(const ArmyRecord& army) {
    EncodedArmy result;
    result.bytes.reserve(kEmptyArmyFileSize);
    Writer writer(result);
    walkFields(writer, army);
    if (!result.tooLongField.empty()) {
        result.bytes.clear();
    }
    return result;
}

DecodedArmy decodeArmy(std::string_view bytes) {
    DecodedArmy result;
    Reader reader(bytes);
    walkFields(reader, result.army);
    // Fields read before a failure stay in result.army, so complete has to be checked before the
    // army is used.
    result.complete = !reader.failed();
    result.failedAt = reader.failedAt();
    result.listsTooLarge = reader.listsTooLarge();
    return result;
}

}  // namespace haldrim
