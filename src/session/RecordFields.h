#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "session/RecordBytes.h"

#include "core/ArmyRecord.h"
#include "core/PackedArrays.h"
#include "core/RichDocument.h"
#include "core/ValueList.h"

namespace haldrim {

// Writes and reads the model's values as record bytes. A record type takes
// part through an overload of recordFields(code, record) in this namespace,
// which names its fields in the order they are written and read; record is
// const when writing. An enumeration takes part through enumLast(Enum{}),
// its last value.

template <typename T, typename Record>
concept Either = std::same_as<std::remove_const_t<T>, Record>;

template <typename T, typename Code>
concept HasFields = requires(Code& code, T& value) {
    recordFields(code, value);
};

// The rich documents of the combat tab's boxes and of the log's battles.
constexpr FontFamily enumLast(FontFamily /*family*/) {
    return FontFamily::Modern;
}

template <typename Code, Either<RichFont> Font>
void recordFields(Code& code, Font& font) {
    code(font.family, font.name, font.halfPoints);
}

template <typename Code, Either<RichRun> Run>
void recordFields(Code& code, Run& run) {
    code(run.text, run.bold);
}

template <typename Code, Either<RichParagraph> Paragraph>
void recordFields(Code& code, Paragraph& paragraph) {
    code(paragraph.runs);
}

template <typename Code, Either<RichDocument> Document>
void recordFields(Code& code, Document& document) {
    code(document.font, document.paragraphs);
}

class RecordWriting {
public:
    explicit RecordWriting(RecordWriter& out) : m_out(out) {}

    template <typename... Parts>
    void operator()(const Parts&... parts) {
        (put(parts), ...);
    }

private:
    template <typename Number>
    requires std::integral<Number> || std::is_enum_v<Number>
    void put(Number value) { m_out.number(static_cast<std::int64_t>(value)); }
    void put(float value) { m_out.number(std::bit_cast<std::uint32_t>(value)); }
    void put(const std::string& text) { m_out.text(text); }
    // Bytes kept as a file gave them: one text, not a number each.
    template <std::size_t N>
    void put(const std::array<std::uint8_t, N>& bytes) {
        m_out.text({reinterpret_cast<const char*>(bytes.data()), N});
    }
    template <typename T, std::size_t N>
    void put(const std::array<T, N>& parts) {
        for (const T& part : parts) {
            put(part);
        }
    }
    template <typename T>
    void put(const std::vector<T>& parts) {
        m_out.count(parts.size());
        for (const T& part : parts) {
            put(part);
        }
    }
    // A range as its ends, however many items it spans.
    void put(const ValueList& list) {
        const std::optional<ValueList::Range> range = list.range();
        put(range.has_value());
        if (range) {
            put(range->low);
            put(range->high);
            return;
        }
        m_out.count(list.count());
        for (std::size_t i = 0; i < list.count(); ++i) {
            put(list.item(i));
        }
    }
    template <typename T>
    void put(const std::optional<T>& part) {
        put(part.has_value());
        if (part) {
            put(*part);
        }
    }
    template <typename... Kinds>
    void put(const std::variant<Kinds...>& part) {
        m_out.number(static_cast<std::int64_t>(part.index()));
        std::visit([this](const auto& kind) { put(kind); }, part);
    }
    template <typename T>
    void put(const std::deque<T>& parts) {
        m_out.count(parts.size());
        for (const T& part : parts) {
            put(part);
        }
    }
    // Shared parts come back unshared.
    template <typename T>
    void put(const std::shared_ptr<const T>& part) {
        put(part != nullptr);
        if (part != nullptr) {
            put(*part);
        }
    }
    // The elements, which a file may make long, as one text, which the
    // next snapshot's same elements then share.
    template <typename Element>
    void put(const GrowableArray<Element>& array) {
        put(array.bounds);
        RecordWriter elements;
        RecordWriting{elements}(array.elements);
        m_out.text(elements.bytes());
    }
    // The length of each section, then the sections in their order.
    template <typename... Sections>
    void put(const PackedArrays<Sections...>& arrays) {
        (m_out.count(arrays.template get<Sections>().size()), ...);
        (putEach(arrays.template get<Sections>()), ...);
    }
    template <typename T>
    void putEach(std::span<const T> parts) {
        for (const T& part : parts) {
            put(part);
        }
    }
    template <HasFields<RecordWriting> Record>
    void put(const Record& record) {
        recordFields(*this, record);
    }

    RecordWriter& m_out;
};

class RecordReading {
public:
    explicit RecordReading(RecordReader& in) : m_in(in) {}

    template <typename... Parts>
    void operator()(Parts&... parts) {
        (get(parts), ...);
    }

private:
    template <std::integral Number>
    void get(Number& value) {
        value = narrowed<Number>(m_in.number());
    }
    // An enumeration's values run from its first to its last, which
    // enumLast names for each.
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void get(Enum& value) {
        value = static_cast<Enum>(narrowed<int>(m_in.number(), 0, static_cast<int>(enumLast(Enum{}))));
    }
    void get(float& value) { value = std::bit_cast<float>(narrowed<std::uint32_t>(m_in.number())); }
    void get(std::string& text) { text = m_in.text(); }
    template <std::size_t N>
    void get(std::array<std::uint8_t, N>& bytes) {
        const std::string text = m_in.text();
        if (text.size() != N) {
            m_in.fail();
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            bytes[i] = static_cast<std::uint8_t>(text[i]);
        }
    }
    template <typename T, std::size_t N>
    void get(std::array<T, N>& parts) {
        for (T& part : parts) {
            get(part);
        }
    }
    template <typename T>
    void get(std::vector<T>& parts) {
        parts.resize(m_in.count());
        for (T& part : parts) {
            get(part);
        }
    }
    void get(ValueList& list) {
        bool isRange = false;
        get(isRange);
        if (isRange) {
            ValueList::Range range;
            get(range.low);
            get(range.high);
            list = ValueList::signedRange(range.low, range.high);
            return;
        }
        std::vector<std::string> items(m_in.count());
        for (std::string& item : items) {
            get(item);
        }
        list = ValueList(std::move(items));
    }
    template <typename Element>
    void get(GrowableArray<Element>& array) {
        get(array.bounds);
        const std::string bytes = m_in.text();
        RecordReader elements(bytes);
        RecordReading{elements}(array.elements);
        if (elements.failed() || !elements.atEnd()) {
            m_in.fail();
        }
    }
    template <typename T>
    void get(std::optional<T>& part) {
        bool present = false;
        get(present);
        if (present) {
            T read{};
            get(read);
            part = std::move(read);
        } else {
            part.reset();
        }
    }
    template <typename... Kinds>
    void get(std::variant<Kinds...>& part) {
        const std::int64_t index = m_in.number();
        if (index < 0 || index >= static_cast<std::int64_t>(sizeof...(Kinds))) {
            m_in.fail();
            return;
        }
        part = variantOf<std::variant<Kinds...>>(static_cast<std::size_t>(index));
        std::visit([this](auto& kind) { get(kind); }, part);
    }
    template <typename T>
    void get(std::deque<T>& parts) {
        parts.resize(m_in.count());
        for (T& part : parts) {
            get(part);
        }
    }
    template <typename T>
    void get(std::shared_ptr<const T>& part) {
        bool present = false;
        get(present);
        if (present) {
            auto read = std::make_shared<T>();
            get(*read);
            part = std::move(read);
        } else {
            part = nullptr;
        }
    }
    template <typename... Sections>
    void get(PackedArrays<Sections...>& arrays) {
        typename PackedArrays<Sections...>::Counts counts{};
        std::size_t total = 0;
        for (std::size_t& count : counts) {
            count = m_in.count();
            total += count;
        }
        // Each element takes a byte at least, so bytes that cannot hold them
        // all are refused before the arrays are made.
        if (m_in.failed() || total > m_in.bytesLeft()) {
            m_in.fail();
            arrays = {};
            return;
        }
        arrays = PackedArrays<Sections...>(
            counts, [this]<typename T>(std::type_identity<T> /*type*/, std::size_t /*index*/) {
                T part{};
                get(part);
                return part;
            });
    }
    template <HasFields<RecordReading> Record>
    void get(Record& record) {
        recordFields(*this, record);
    }

    // The variant holding its alternative at index, made empty.
    template <typename Variant, std::size_t I = 0>
    static Variant variantOf(std::size_t index) {
        if constexpr (I + 1 < std::variant_size_v<Variant>) {
            if (index != I) {
                return variantOf<Variant, I + 1>(index);
            }
        }
        return Variant{std::in_place_index<I>};
    }

    // The highest value of Number that a record's number can hold.
    template <typename Number>
    static constexpr std::int64_t highestOf() {
        constexpr auto highest = static_cast<std::uint64_t>(std::numeric_limits<Number>::max());
        constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(highest < most ? highest : most);
    }

    // A number that does not fit between low and high fails the reading.
    template <typename Number>
    Number narrowed(std::int64_t value, std::int64_t low = std::numeric_limits<Number>::lowest(),
                    std::int64_t high = highestOf<Number>()) {
        if (value < low || value > high) {
            m_in.fail();
            return Number{};
        }
        return static_cast<Number>(value);
    }

    RecordReader& m_in;
};

}  // namespace haldrim
