/*
 * Packs numbers and texts into a byte string and takes them back out. Everything rests on the
 * seven-bit groups of count and unsignedNumber, signed numbers being zigzagged first. Writer and
 * reader build the same list of long texts in the same order, so reads must follow the writes
 * exactly. Once a read fails, later ones give 0 or an empty text.
 */
#include "session/RecordBytes.h"

namespace haldrim {

namespace {

constexpr unsigned kBitsPerByte = 7;
constexpr std::uint8_t kMoreBytes = 0x80;
constexpr std::uint8_t kLowBits = 0x7F;
constexpr unsigned kMostShift = 63;

// Small negative numbers stay small: 0, -1, 1, -2, 2 ... become 0, 1, 2, 3, 4 ...
std::uint64_t zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1U) ^ (value < 0 ? ~std::uint64_t{0} : 0);
}

std::int64_t unzigzag(std::uint64_t value) {
    // An odd value flips every bit of its half: 3 gives 1 flipped, which is -2. An even one is
    // just halved.
    return static_cast<std::int64_t>((value >> 1U) ^ (~(value & 1U) + 1));
}

}  // namespace

void RecordWriter::number(std::int64_t value) {
    count(zigzag(value));
}

// A text is its length, doubled, and its bytes; a long text written before is
// its place among the long texts, doubled, plus one.
void RecordWriter::text(std::string_view text) {
    if (text.size() >= kSharedTextBytes) {
        if (const auto written = m_longTexts.find(text); written != m_longTexts.end()) {
            count(written->second * 2 + 1);
            return;
        }
        m_longTexts.emplace(text, m_longTexts.size());
    }
    count(text.size() * 2);
    m_bytes.append(text);
}

// Lowest seven bits first, with the top bit set on each byte but the last: 300 becomes 0xAC 0x02.
void RecordWriter::count(std::size_t value) {
    while (value > kLowBits) {
        m_bytes.push_back(static_cast<char>((value & kLowBits) | kMoreBytes));
        value >>= kBitsPerByte;
    }
    m_bytes.push_back(static_cast<char>(value));
}

std::int64_t RecordReader::number() {
    return unzigzag(unsignedNumber());
}

std::string RecordReader::text() {
    const std::uint64_t tag = unsignedNumber();
    const std::uint64_t value = tag >> 1U;
    if ((tag & 1U) != 0) {
        if (value >= m_longTexts.size()) {
            m_failed = true;
        }
        return m_failed ? std::string() : m_longTexts[value];
    }
    if (value > m_bytes.size() - m_at) {
        m_failed = true;
    }
    // A tag that could not be read comes back as 0 and passes the length check, so the flag is
    // tested too.
    if (m_failed) {
        return {};
    }
    std::string text(m_bytes.substr(m_at, value));
    m_at += value;
    if (text.size() >= kSharedTextBytes) {
        m_longTexts.push_back(text);
    }
    return text;
}

std::size_t RecordReader::count() {
    const std::uint64_t value = unsignedNumber();
    if (value > m_bytes.size() - m_at) {
        m_failed = true;
    }
    return m_failed ? 0 : static_cast<std::size_t>(value);
}

std::uint64_t RecordReader::unsignedNumber() {
    std::uint64_t value = 0;
    for (unsigned shift = 0; !m_failed; shift += kBitsPerByte) {
        // Ten bytes cover 64 bits; an eleventh would shift by more than the type's width, which is
        // undefined.
        if (m_at == m_bytes.size() || shift > kMostShift) {
            m_failed = true;
            break;
        }
        const auto byte = static_cast<std::uint8_t>(m_bytes[m_at++]);
        value |= static_cast<std::uint64_t>(byte & kLowBits) << shift;
        if ((byte & kMoreBytes) == 0) {
            return value;
        }
    }
    return 0;
}

}  // namespace haldrim
