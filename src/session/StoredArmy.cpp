/*
 * Writes both sides' armies as JSON, reads them back with every member checked, and fits their
 * catalogue rows to the form's catalogue. Reading is all or nothing: one bad member in either army
 * fails the whole pair. A ticked row carries its name besides its number, which lets
 * rowsMissingFrom notice that the catalogue has changed and mappedOnto find the row's new place.
 */
#include "session/StoredArmy.h"

#include <cstddef>
#include <limits>
#include <string_view>

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "core/Base64.h"
#include "core/Windows1252.h"

namespace haldrim {

namespace {

// Indexed by side number: 0 is "A", 1 is "B".
constexpr std::array<std::string_view, 2> kSideNames{"A", "B"};
constexpr char kNotArmies[] = "\"armies\" does not hold Side A's and Side B's army";

// A path that is not UTF-8 goes as base64 of its bytes, which JSON can hold.
void writeFile(JsonWriter& out, const std::optional<std::string>& file) {
    // Exactly one member is written: "file" with null or the path, or "fileBytes"; readFile looks
    // for them in that order.
    if (!file) {
        out.key("file").null();
    } else if (wellFormedUtf8(*file)) {
        out.key("file").string(*file);
    } else {
        out.key("fileBytes").string(base64Encoded(*file));
    }
}

void writeStoredArmy(JsonWriter& out, int side, const StoredArmy& army, FileMarks marks) {
    out.beginObject();
    out.key("side").string(kSideNames[static_cast<std::size_t>(side)]);
    out.key("name").string(army.name);
    if (marks == FileMarks::Written) {
        writeFile(out, army.file);
        out.key("differsFromFile").boolean(army.differsFromFile);
    }
    out.key("catalogueRows").beginArray();
    for (const TickedRow& row : army.catalogueRows) {
        out.beginObject();
        out.key("row").integer(row.row);
        out.key("name").string(row.name);
        out.key("value").integer(row.value);
        out.endObject();
    }
    out.endArray();
    // The army's bytes need not be valid UTF-8, which a JSON string must be.
    out.key("bytes").string(base64Encoded(army.bytes));
    out.endObject();
}

std::optional<std::int32_t> int32Of(const nlohmann::ordered_json& value) {
    // A number written with a fraction, even 3.0, is not an integer here and is turned down.
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    // Compared before the cast, so 3000000000 gives no value instead of a wrapped one.
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

// The pointer leads into the object and is good only as long as the object lives unchanged.
const nlohmann::ordered_json* memberOf(const nlohmann::ordered_json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// Takes a pointer so that a member that is absent and one of another type end the same way,
// without a test at each call.
std::optional<std::string> stringOf(const nlohmann::ordered_json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<TickedRow> tickedRowOf(const nlohmann::ordered_json& row) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    const nlohmann::ordered_json* place = memberOf(row, "row");
    const nlohmann::ordered_json* value = memberOf(row, "value");
    const std::optional<std::string> name = stringOf(memberOf(row, "name"));
    if (place == nullptr || value == nullptr || !name) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> at = int32Of(*place);
    const std::optional<std::int32_t> worth = int32Of(*value);
    // Rows count from 1. The upper bound matters because mappedOnto uses the row as an index into
    // MiscChk without another test.
    if (!at || !worth || *at < 1 || *at >= kModSlots) {
        return std::nullopt;
    }
    return TickedRow{*at, *name, *worth};
}

// The file a stored army names, if any; false when its member is not one.
bool readFile(const nlohmann::ordered_json& army, StoredArmy& stored) {
    // A "file" that is null or absent falls through to "fileBytes"; with neither, the army has no
    // file, which is no error.
    if (const nlohmann::ordered_json* file = memberOf(army, "file"); file != nullptr && !file->is_null()) {
        stored.file = stringOf(file);
        return stored.file.has_value();
    }
    if (const std::optional<std::string> fileBytes = stringOf(memberOf(army, "fileBytes"))) {
        stored.file = base64Decoded(*fileBytes);
        return stored.file.has_value();
    }
    return true;
}

std::optional<StoredArmy> storedArmyOf(const nlohmann::ordered_json& army, int side, FileMarks marks) {
    // An absent side compares unequal to any name, so it fails here as a wrong one does.
    if (!army.is_object() || stringOf(memberOf(army, "side")) != kSideNames[static_cast<std::size_t>(side)]) {
        return std::nullopt;
    }
    StoredArmy stored;
    const std::optional<std::string> name = stringOf(memberOf(army, "name"));
    const std::optional<std::string> bytes = stringOf(memberOf(army, "bytes"));
    const nlohmann::ordered_json* rows = memberOf(army, "catalogueRows");
    if (!name || !bytes || rows == nullptr || !rows->is_array()) {
        return std::nullopt;
    }
    stored.name = *name;
    // With FileMarks::Left the two members are not looked at, and the army keeps the defaults: no
    // file, and differsFromFile true.
    if (marks == FileMarks::Written) {
        const nlohmann::ordered_json* differs = memberOf(army, "differsFromFile");
        if (differs == nullptr || !differs->is_boolean() || !readFile(army, stored)) {
            return std::nullopt;
        }
        stored.differsFromFile = differs->get<bool>();
    }
    std::optional<std::string> decoded = base64Decoded(*bytes);
    if (!decoded) {
        return std::nullopt;
    }
    stored.bytes = std::move(*decoded);
    for (const nlohmann::ordered_json& row : *rows) {
        const std::optional<TickedRow> ticked = tickedRowOf(row);
        // A single bad row discards the army; skipping it would silently lose a tick.
        if (!ticked) {
            return std::nullopt;
        }
        stored.catalogueRows.push_back(*ticked);
    }
    return stored;
}

}  // namespace

std::vector<TickedRow> tickedRows(const MainForm& form, const ArmyRecord& army) {
    std::vector<TickedRow> rows;
    const std::size_t bound = boundMiscRows(form);
    // Starts at 1 and includes the bound, as catalogue rows are numbered from 1.
    for (std::size_t i = 1; i <= bound; ++i) {
        if (army.MiscChk[i] == 1) {
            rows.push_back({static_cast<std::int32_t>(i), form.chkMisc[i]->caption(), army.MiscVal[i]});
        }
    }
    return rows;
}

void writeStoredArmies(JsonWriter& out, const StoredArmies& armies, FileMarks marks) {
    out.beginArray();
    for (int side = 0; side < 2; ++side) {
        writeStoredArmy(out, side, armies[static_cast<std::size_t>(side)], marks);
    }
    out.endArray();
}

Result<StoredArmies> readStoredArmies(const nlohmann::ordered_json& member, FileMarks marks) {
    // The size is settled here, so the loop can index the array by side.
    if (!member.is_array() || member.size() != 2) {
        return Failure(0, kNotArmies);
    }
    StoredArmies armies;
    for (int side = 0; side < 2; ++side) {
        // The side named inside must match the place in the array: Side B's army stored first is a
        // failure, not a swap.
        std::optional<StoredArmy> army = storedArmyOf(member[static_cast<std::size_t>(side)], side, marks);
        if (!army) {
            return Failure(0, kNotArmies);
        }
        armies[static_cast<std::size_t>(side)] = std::move(*army);
    }
    return armies;
}

std::vector<TickedRow> rowsMissingFrom(const MainForm& form, const StoredArmies& armies) {
    std::vector<TickedRow> missing;
    const std::size_t bound = boundMiscRows(form);
    for (const StoredArmy& army : armies) {
        for (const TickedRow& row : army.catalogueRows) {
            const auto at = static_cast<std::size_t>(row.row);
            // The bound is tested first, so a row beyond the form's catalogue counts as missing
            // and chkMisc is not indexed past it. A row missing for both armies is listed twice.
            if (at > bound || form.chkMisc[at]->caption() != row.name) {
                missing.push_back(row);
            }
        }
    }
    return missing;
}

MappedArmy mappedOnto(const MainForm& form, ArmyRecord army, const std::vector<TickedRow>& rows) {
    const std::size_t bound = boundMiscRows(form);
    const auto captionAt = [&form, bound](std::size_t at) -> const std::string* {
        // Null for a place outside the catalogue, which lets placeOf ask about any old row.
        return at >= 1 && at <= bound ? &form.chkMisc[at]->caption() : nullptr;
    };
    const auto placeOf = [&](const TickedRow& row) -> std::optional<std::size_t> {
        const auto old = static_cast<std::size_t>(row.row);
        // The old place goes first because names may repeat: if rows 4 and 9 share a name, a tick
        // at 9 stays at 9, where the search below would move it to 4.
        if (const std::string* caption = captionAt(old); caption != nullptr && *caption == row.name) {
            return old;
        }
        for (std::size_t at = 1; at <= bound; ++at) {
            if (*captionAt(at) == row.name) {
                return at;
            }
        }
        return std::nullopt;
    };
    MappedArmy mapped;
    // All old ticks go before any new one is set. Say the rows at 3 and 5 have changed places:
    // clearing and setting in one loop would move 3 to 5, then clear 5 again for the second row
    // and lose the first tick.
    for (const TickedRow& row : rows) {
        army.MiscChk[static_cast<std::size_t>(row.row)] = 0;
    }
    for (const TickedRow& row : rows) {
        if (const std::optional<std::size_t> at = placeOf(row)) {
            // Should two rows lead to one place, the later one's value stands.
            army.MiscChk[*at] = 1;
            army.MiscVal[*at] = row.value;
        } else {
            // The tick at its old place is already gone, so a missing row has no effect on the
            // army returned.
            mapped.missing.push_back(row);
        }
    }
    mapped.army = std::move(army);
    return mapped;
}

}  // namespace haldrim
