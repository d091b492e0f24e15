#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>
#include <vector>

namespace haldrim {

// Writes one JSON value to a stream as it is built, putting the commas
// between members and elements itself.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the object's next member; its value follows.
    JsonWriter& key(std::string_view name);

    JsonWriter& string(std::string_view utf8);
    // Shortest form; null for an infinity or NaN.
    JsonWriter& number(double x);
    // Every digit, even past what a double holds.
    JsonWriter& integer(std::int64_t n);
    JsonWriter& unsignedInteger(std::uint64_t n);
    JsonWriter& boolean(bool b);
    JsonWriter& null();
    // An array of numbers, each as number() writes it.
    JsonWriter& numbers(std::span<const double> values);

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    std::ostream& m_out;
    // One per open object or array: whether it holds anything yet.
    std::vector<bool> m_filled;
    bool m_afterKey = false;
};

}  // namespace haldrim
