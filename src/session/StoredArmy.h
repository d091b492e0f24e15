#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/ArmyRecord.h"
#include "core/JsonWriter.h"
#include "core/Result.h"

namespace haldrim {

class MainForm;

// A catalogue row that an army ticks, by its place, its name and the value
// the army gives it.
struct TickedRow {
    std::int32_t row = 0;
    std::string name;
    std::int32_t value = 0;

    bool operator==(const TickedRow&) const = default;
};

// One side's army as a stored session holds it, so that it can be had back
// without the program: the bytes Save would write, the catalogue rows they
// tick, and the file it belongs to.
struct StoredArmy {
    std::string name;
    std::string bytes;
    std::vector<TickedRow> catalogueRows;
    std::optional<std::string> file;  // the army file loaded or saved last
    bool differsFromFile = true;

    bool operator==(const StoredArmy&) const = default;
};

using StoredArmies = std::array<StoredArmy, 2>;

// Whether the armies' JSON tells which file each came from and whether it
// differs from it: a session does, a battle file, which goes to other
// machines, does not.
enum class FileMarks { Written, Left };

// The catalogue rows that army ticks, named as the form's catalogue names them.
std::vector<TickedRow> tickedRows(const MainForm& form, const ArmyRecord& army);

void writeStoredArmies(JsonWriter& out, const StoredArmies& armies, FileMarks marks = FileMarks::Written);
// A failure names what is wrong with the member.
Result<StoredArmies> readStoredArmies(const nlohmann::ordered_json& member,
                                      FileMarks marks = FileMarks::Written);

// The rows of the form's catalogue that differ from those the armies tick,
// by name; empty when every ticked row stands where the armies had it.
std::vector<TickedRow> rowsMissingFrom(const MainForm& form, const StoredArmies& armies);

// An army whose catalogue rows were ticked against another catalogue, with
// its rows ticked where the form's catalogue holds rows of their names.
struct MappedArmy {
    ArmyRecord army;
    std::vector<TickedRow> missing;  // rows the form's catalogue has no row of that name for
};
// The rows the army's record ticks at their old places give way to those of
// their names; a row whose name stands at its old place stays there.
MappedArmy mappedOnto(const MainForm& form, ArmyRecord army, const std::vector<TickedRow>& rows);

}  // namespace haldrim
