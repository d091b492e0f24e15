#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace haldrim {

// Bounds of one dimension of a growable array, as an army file stores them.
struct ArrayBound {
    std::int32_t count = 0;
    std::int32_t lowerBound = 0;

    bool operator==(const ArrayBound&) const = default;
};

// A growable array that the program never dimensions; files from elsewhere may
// still carry one, so its bounds and elements are kept to be written back.
template <typename Element>
struct GrowableArray {
    std::vector<ArrayBound> bounds;
    std::vector<Element> elements;

    bool empty() const { return bounds.empty(); }
    bool operator==(const GrowableArray&) const = default;
};

using RawNumber = std::array<std::uint8_t, 4>;

inline constexpr int kUnitSlots = 31;  // unit rows 0..30; the tab shows 0..7
inline constexpr int kUnitRows = 8;
inline constexpr int kModSlots = 101;  // option, category and misc arrays 0..100

// One army. Field order is the order of the army file. Texts are UTF-8 here;
// the file codec converts them.
struct ArmyRecord {
    std::string ArmyName;
    std::array<std::string, kUnitSlots> UnitType{};
    std::array<std::int32_t, kUnitSlots> UnitNum{};
    std::array<std::uint8_t, 372> Reserved1{};
    std::int32_t TotalNo = 0;
    std::array<std::int16_t, kModSlots> OptVal{};
    std::array<std::int32_t, kModSlots> OptResult{};
    std::array<std::int16_t, kModSlots> MiscChk{};
    std::array<std::int32_t, kModSlots> MiscVal{};
    std::array<std::uint8_t, 4> Reserved2{};
    std::int16_t RatioBonus = 0;
    std::int32_t TotalMod = 0;
    std::array<std::uint8_t, 6> Reserved3{};
    GrowableArray<RawNumber> Reserved4;
    GrowableArray<RawNumber> Reserved5;
    GrowableArray<RawNumber> Reserved6;
    std::array<std::uint8_t, 4> Reserved7{};
    GrowableArray<std::string> Reserved8;
    GrowableArray<std::string> Reserved9;
    std::int16_t LevelBonus = 0;
    std::array<std::uint8_t, 14> Reserved10{};
    float AvgLevel = 0.0F;
    float OtherLevel = 0.0F;
    std::array<std::uint8_t, 16> Reserved11{};
    std::string Reserved12;
    std::string Reserved13;
    std::string Reserved14;
    std::string Reserved15;

    // Back to the state of a fresh record.
    void clear() { *this = ArmyRecord{}; }

    bool operator==(const ArmyRecord&) const = default;
};

// The module that holds the edited army and the two stored sides for the run.
struct Armies {
    ArmyRecord CurArmy;
    std::array<ArmyRecord, 2> SideArmy;

    bool operator==(const Armies&) const = default;
};

}  // namespace haldrim
