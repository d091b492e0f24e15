#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace haldrim {

// Texts of this many bytes or more are written once: written again, such a
// text is only its place among them. The snapshots of an undo history share
// their long texts, and so do their bytes.
inline constexpr std::size_t kSharedTextBytes = 64;

// Numbers and texts as plain bytes, to be read back in the order they were
// written. A number takes a byte for each seven bits it needs, so the small
// numbers of the model take one.
class RecordWriter {
public:
    void number(std::int64_t value);
    void text(std::string_view text);
    // How many things follow, for RecordReader::count.
    void count(std::size_t count);

    const std::string& bytes() const { return m_bytes; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::string m_bytes;
    // Each long text written, by its place among them.
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> m_longTexts;
};

// Reads what a RecordWriter wrote. Bytes that end early or make no sense fail
// the reading: every later read gives 0 or an empty text, and failed() says so.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : m_bytes(bytes) {}

    std::int64_t number();
    std::string text();
    // A count that RecordWriter::count wrote, of things still to read, each
    // taking a byte at least: more than the bytes left fails the reading.
    std::size_t count();

    // Marks the reading failed, for a value the reader of a record refuses.
    void fail() { m_failed = true; }
    bool failed() const { return m_failed; }
    bool atEnd() const { return m_at == m_bytes.size(); }
    std::size_t bytesLeft() const { return m_bytes.size() - m_at; }

private:
    std::uint64_t unsignedNumber();

    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
    std::vector<std::string> m_longTexts;
};

}  // namespace haldrim
