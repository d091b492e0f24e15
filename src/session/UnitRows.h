#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ArmyRecord.h"

namespace haldrim {

// The headings of a table of units before its figures.
inline constexpr char kSideHeading[] = "Side";
inline constexpr char kUnitHeading[] = "Unit";

// "Side A" or "Side A (Iron Legion)".
std::string sideTitle(int side, const ArmyRecord& army);
// A row is shown when it names a unit or holds soldiers.
bool unitRowInUse(const ArmyRecord& army, int row);
// The unit's own name, else "Unit row 3".
std::string unitName(const ArmyRecord& army, int row);

// One row of a table of units: its side, its name, its soldiers and a figure.
struct UnitFigureRow {
    int side = 0;
    std::string unit;
    std::int32_t soldiers = 0;
    double figure = 0.0;
};

// The rows in use of both sides, Side A's first, each with its figure.
std::vector<UnitFigureRow> unitFigureRows(const Armies& armies,
                                          const std::array<std::array<double, kUnitRows>, 2>& figures);

}  // namespace haldrim
