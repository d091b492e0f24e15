#include "session/SnapshotBytes.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/PackedArrays.h"

namespace haldrim {

namespace {

template <typename T, typename Record>
concept Either = std::same_as<std::remove_const_t<T>, Record>;

// Each record's fields, in the order they are written and read; Record is
// const when writing.
template <typename Code, Either<ArrayBound> Bound>
void fields(Code& code, Bound& bound) {
    code(bound.count, bound.lowerBound);
}

template <typename Code, Either<ArmyRecord> Army>
void fields(Code& code, Army& army) {
    code(army.ArmyName, army.UnitType, army.UnitNum, army.Reserved1, army.TotalNo, army.OptVal,
         army.OptResult, army.MiscChk, army.MiscVal, army.Reserved2, army.RatioBonus, army.TotalMod,
         army.Reserved3, army.Reserved4, army.Reserved5, army.Reserved6, army.Reserved7, army.Reserved8,
         army.Reserved9, army.LevelBonus, army.Reserved10, army.AvgLevel, army.OtherLevel, army.Reserved11,
         army.Reserved12, army.Reserved13, army.Reserved14, army.Reserved15);
}

template <typename Code, Either<Armies> Records>
void fields(Code& code, Records& armies) {
    code(armies.CurArmy, armies.SideArmy);
}

template <typename Code, Either<RichFont> Font>
void fields(Code& code, Font& font) {
    code(font.family, font.name, font.halfPoints);
}

template <typename Code, Either<RichRun> Run>
void fields(Code& code, Run& run) {
    code(run.text, run.bold);
}

template <typename Code, Either<RichParagraph> Paragraph>
void fields(Code& code, Paragraph& paragraph) {
    code(paragraph.runs);
}

template <typename Code, Either<RichDocument> Document>
void fields(Code& code, Document& document) {
    code(document.font, document.paragraphs);
}

template <typename Code, typename State>
requires Either<State, Label::State> || Either<State, Frame::State> || Either<State, TextBox::State> ||
    Either<State, RichTextBox::State> || Either<State, CheckBox::State> ||
    Either<State, OptionButton::State> || Either<State, TabStripControl::State>
void fields(Code& code, State& state) {
    // Each holds one value; the binding names it whatever the kind calls it.
    auto& [value] = state;
    code(value);
}

template <typename Code, Either<ComboBox::State> State>
void fields(Code& code, State& state) {
    code(state.text, state.items);
}

template <typename Code, Either<MiscRowState> Row>
void fields(Code& code, Row& row) {
    code(row.check, row.bold, row.combo);
}

template <typename Code, Either<ArmyTabState> Tab>
void fields(Code& code, Tab& tab) {
    code(tab.controls);
}

template <typename Code, Either<BattleVariables> Variables>
void fields(Code& code, Variables& battle) {
    code(battle.WinSide, battle.WinBy, battle.ResA, battle.ResB, battle.CasRollBonus, battle.LC, battle.VCMin,
         battle.VCMax, battle.VCFinal, battle.victorShareHolds);
}

template <typename Code, Either<CombatState> Combat>
void fields(Code& code, Combat& combat) {
    code(combat.variables, combat.controls);
}

template <typename Code, Either<ModelSnapshot> Snapshot>
void fields(Code& code, Snapshot& snapshot) {
    code(snapshot.armies, snapshot.TabStrip, snapshot.FrameArmy, snapshot.FrameCombat, snapshot.armyTab,
         snapshot.combat);
}

template <typename T, typename Code>
concept HasFields = requires(Code& code, T& value) {
    fields(code, value);
};

class Writing {
public:
    explicit Writing(RecordWriter& out) : m_out(out) {}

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
    void put(const SharedRichDocument& document) {
        put(document != nullptr);
        if (document != nullptr) {
            put(*document);
        }
    }
    // The elements, which a file may make long, as one text, which the
    // next snapshot's same elements then share.
    template <typename Element>
    void put(const GrowableArray<Element>& array) {
        put(array.bounds);
        RecordWriter elements;
        Writing{elements}(array.elements);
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
    template <HasFields<Writing> Record>
    void put(const Record& record) {
        fields(*this, record);
    }

    RecordWriter& m_out;
};

class Reading {
public:
    explicit Reading(RecordReader& in) : m_in(in) {}

    template <typename... Parts>
    void operator()(Parts&... parts) {
        (get(parts), ...);
    }

private:
    template <std::integral Number>
    void get(Number& value) {
        value = narrowed<Number>(m_in.number());
    }
    void get(FontFamily& family) {
        family = static_cast<FontFamily>(narrowed<int>(m_in.number(), static_cast<int>(FontFamily::Nil),
                                                       static_cast<int>(FontFamily::Modern)));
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
        Reading{elements}(array.elements);
        if (elements.failed() || !elements.atEnd()) {
            m_in.fail();
        }
    }
    void get(SharedRichDocument& document) {
        bool present = false;
        get(present);
        if (present) {
            auto read = std::make_shared<RichDocument>();
            get(*read);
            document = std::move(read);
        } else {
            document = nullptr;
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
    template <HasFields<Reading> Record>
    void get(Record& record) {
        fields(*this, record);
    }

    // A number that does not fit between low and high fails the reading.
    template <typename Number>
    Number narrowed(std::int64_t value, std::int64_t low = std::numeric_limits<Number>::lowest(),
                    std::int64_t high = static_cast<std::int64_t>(std::numeric_limits<Number>::max())) {
        if (value < low || value > high) {
            m_in.fail();
            return Number{};
        }
        return static_cast<Number>(value);
    }

    RecordReader& m_in;
};

}  // namespace

void writeSnapshot(RecordWriter& out, const ModelSnapshot& snapshot) {
    Writing{out}(snapshot);
}

ModelSnapshot readSnapshot(RecordReader& in) {
    ModelSnapshot snapshot;
    Reading{in}(snapshot);
    return snapshot;
}

}  // namespace haldrim
