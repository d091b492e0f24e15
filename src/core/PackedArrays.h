#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace haldrim {

// One array of each of the given types, all in a single allocation: a value
// that copies and compares whole. A snapshot taken for every user action
// holds one; separate vectors would cost an allocation apiece.
template <typename... Ts>
class PackedArrays {
public:
    using Counts = std::array<std::size_t, sizeof...(Ts)>;

    PackedArrays() = default;
    // Arrays of the given lengths; element i of the array of T is what
    // make(std::type_identity<T>{}, i) returns, made in place.
    template <typename Make>
    PackedArrays(const Counts& counts, const Make& make) : m_counts(counts), m_starts(startsOf(counts)) {
        build([&make]<typename T>(T* at, std::size_t count, std::size_t /*section*/) {
            for (std::size_t i = 0; i < count; ++i) {
                madeOne(at, i,
                        [&] { ::new (static_cast<void*>(at + i)) T(make(std::type_identity<T>{}, i)); });
            }
        });
    }
    PackedArrays(const PackedArrays& other) : m_counts(other.m_counts), m_starts(other.m_starts) {
        build([&other]<typename T>(T* at, std::size_t count, std::size_t section) {
            const T* from = other.sectionAt<T>(section);
            for (std::size_t i = 0; i < count; ++i) {
                madeOne(at, i, [&] { ::new (static_cast<void*>(at + i)) T(from[i]); });
            }
        });
    }
    PackedArrays(PackedArrays&& other) noexcept
        : m_counts(std::exchange(other.m_counts, {})),
          m_starts(std::exchange(other.m_starts, {})),
          m_block(std::exchange(other.m_block, nullptr)) {}
    PackedArrays& operator=(PackedArrays other) noexcept {
        std::swap(m_counts, other.m_counts);
        std::swap(m_starts, other.m_starts);
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~PackedArrays() { release(sizeof...(Ts)); }

    template <typename T>
    std::span<T> get() {
        constexpr std::size_t section = indexOf<T>();
        return {sectionAt<T>(section), m_counts[section]};
    }
    template <typename T>
    std::span<const T> get() const {
        constexpr std::size_t section = indexOf<T>();
        return {sectionAt<T>(section), m_counts[section]};
    }

    bool operator==(const PackedArrays& other) const {
        return m_counts == other.m_counts && (std::ranges::equal(get<Ts>(), other.get<Ts>()) && ...);
    }

private:
    static constexpr std::size_t kAlignment = std::max({alignof(Ts)...});
    static_assert(kAlignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    template <typename T>
    static constexpr std::size_t indexOf() {
        constexpr std::array<bool, sizeof...(Ts)> same{std::is_same_v<T, Ts>...};
        static_assert(std::ranges::count(same, true) == 1, "one section of each type");
        return static_cast<std::size_t>(std::ranges::find(same, true) - same.begin());
    }

    using Starts = std::array<std::size_t, sizeof...(Ts) + 1>;

    // Where each section starts in the block, and the block's size last.
    static Starts startsOf(const Counts& counts) {
        constexpr std::array<std::size_t, sizeof...(Ts)> sizes{sizeof(Ts)...};
        constexpr std::array<std::size_t, sizeof...(Ts)> alignments{alignof(Ts)...};
        Starts at{};
        std::size_t end = 0;
        for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
            at[i] = (end + alignments[i] - 1) / alignments[i] * alignments[i];
            end = at[i] + sizes[i] * counts[i];
        }
        at[sizeof...(Ts)] = end;
        return at;
    }

    template <typename T>
    T* sectionAt(std::size_t section) const {
        return m_block == nullptr ? nullptr : std::launder(reinterpret_cast<T*>(m_block + m_starts[section]));
    }

    // Makes element i of a section whose elements before it are made; if it
    // fails, destroys those and passes the failure on.
    template <typename T, typename MakeOne>
    static void madeOne(T* at, std::size_t i, const MakeOne& makeOne) {
        try {
            makeOne();
        } catch (...) {
            std::destroy_n(at, i);
            throw;
        }
    }

    // Allocates the block and makes each section with make(at, count,
    // section); a section that fails undoes those made before it.
    template <typename Make>
    void build(const Make& make) {
        const Starts& at = m_starts;
        if (at.back() == 0) {
            return;
        }
        m_block = static_cast<std::byte*>(::operator new(at.back()));
        std::size_t made = 0;
        try {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((make(reinterpret_cast<Ts*>(m_block + at[I]), m_counts[I], I), made = I + 1), ...);
            }
            (std::index_sequence_for<Ts...>{});
        } catch (...) {
            release(made);
            throw;
        }
    }

    // Destroys the first `sections` sections and frees the block.
    void release(std::size_t sections) noexcept {
        if (m_block == nullptr) {
            return;
        }
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto destroy = [&]<typename T>(T* at, std::size_t section) {
                if (section < sections) {
                    std::destroy_n(at, m_counts[section]);
                }
            };
            (destroy(sectionAt<Ts>(I), I), ...);
        }
        (std::index_sequence_for<Ts...>{});
        ::operator delete(m_block);
        m_block = nullptr;
    }

    Counts m_counts{};
    Starts m_starts{};
    std::byte* m_block = nullptr;
};

}  // namespace haldrim
