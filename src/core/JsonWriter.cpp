/*
 * Turns a chain of calls into JSON text, written to the stream as the calls come. Keys and values
 * first pass through beforeValue(), which settles the comma from a flag for the innermost open
 * container and from whether a key was just written. Calls must follow the order of the JSON
 * itself, each begin matched by its end.
 */
#include "core/JsonWriter.h"

#include <ostream>

#include "core/JsonText.h"

namespace haldrim {

// In {"a":1,"b":2} key a finds the flag false and writes no comma, 1 only clears m_afterKey, and
// key b finds it true and writes one.
void JsonWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_filled.empty()) {
        if (m_filled.back()) {
            m_out << ',';
        }
        m_filled.back() = true;
    }
}

void JsonWriter::open(char bracket) {
    // Comes before the push, so that comma and flag concern the enclosing container.
    beforeValue();
    m_out << bracket;
    m_filled.push_back(false);
}

void JsonWriter::close(char bracket) {
    // Needs an open container, as popping an empty vector is undefined.
    m_filled.pop_back();
    m_out << bracket;
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    m_out << jsonString(name) << ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view utf8) {
    beforeValue();
    m_out << jsonString(utf8);
    return *this;
}

JsonWriter& JsonWriter::number(double x) {
    beforeValue();
    m_out << jsonNumber(x);
    return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t n) {
    beforeValue();
    m_out << n;
    return *this;
}

JsonWriter& JsonWriter::unsignedInteger(std::uint64_t n) {
    beforeValue();
    m_out << n;
    return *this;
}

JsonWriter& JsonWriter::boolean(bool b) {
    beforeValue();
    m_out << (b ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    m_out << "null";
    return *this;
}

JsonWriter& JsonWriter::numbers(std::span<const double> values) {
    beginArray();
    for (const double x : values) {
        number(x);
    }
    return endArray();
}

}  // namespace haldrim
