/*
 * Turns a battle into the JSON text of a battle file and back. Writing nests record bytes as
 * base64 inside the JSON: the combat tab as one string, the log as a list of numbered, named
 * entries. Reading checks in stages, from encoding through JSON, format name and version to the
 * members, and stops at the first that fails, so a caller gets either a whole battle or one
 * failure. Base64 strings go through one helper that refuses leftover bytes, and values later used
 * to look up names are checked for range here.
 */
#include "session/BattleFile.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <utility>

#include "session/LogBytes.h"
#include "session/SnapshotBytes.h"

#include "core/Base64.h"
#include "core/FileReading.h"
#include "core/JsonWriter.h"
#include "core/Windows1252.h"

namespace haldrim {

namespace {

constexpr char kFormat[] = "haldrim-battle";
constexpr char kNotBattle[] = "The file is not a Haldrim battle.";
constexpr char kNotText[] = "The file is not a Haldrim battle: it is not UTF-8 text.";
constexpr char kTooLarge[] = "The file is too large to be a Haldrim battle.";
constexpr char kNewerVersion[] = "The battle was written by a newer version of Haldrim.";
constexpr char kDamaged[] = "The battle file is damaged: ";

// The names the log's entries go by, in the order of LogContent's kinds.
constexpr std::string_view kEntryKinds[] = {"battle", "load", "simulation"};
// Only the lengths are compared; the order must be kept by hand, since an entry's index() in the
// variant picks its name here for both writing and reading.
static_assert(std::size(kEntryKinds) == std::variant_size_v<LogContent>);

Failure damaged(const std::string& what) {
    return Failure(0, kDamaged + what + ".");
}

template <typename Write>
std::string recordBytes(const Write& write) {
    RecordWriter out;
    write(out);
    return out.bytes();
}

// The number stands beside the record though the record's bytes hold it too; readLog checks both
// and refuses an entry where they differ.
void writeLog(JsonWriter& out, const std::deque<LogEntry>& log) {
    out.beginArray();
    for (const LogEntry& entry : log) {
        out.beginObject();
        out.key("number").integer(entry.number);
        out.key("kind").string(kEntryKinds[entry.content.index()]);
        out.key("record").string(
            base64Encoded(recordBytes([&entry](RecordWriter& bytes) { writeLogEntry(bytes, entry); })));
        out.endObject();
    }
    out.endArray();
}

// Reads bytes that read whole into value; false for any other.
template <typename Read>
bool readWhole(const std::string& base64, const Read& read) {
    const std::optional<std::string> bytes = base64Decoded(base64);
    if (!bytes) {
        return false;
    }
    RecordReader in(*bytes);
    read(in);
    // Bytes left over after the read count as a failure, as do too few. By then read has already
    // filled the caller's value, so it may be used only when this returns true.
    return !in.failed() && in.atEnd();
}

// Gives a pointer into object, good only while object lives, or null when the member is absent. A
// member whose value is JSON null still gives a pointer, so its type needs its own check.
const nlohmann::ordered_json* memberOf(const nlohmann::ordered_json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// Sides and winners stand in their ranges, since the log's texts look their names up by them.
bool withinRanges(const LogEntry& entry) {
    if (const auto* battle = std::get_if<BattleRecord>(&entry.content)) {
        // 2 stands for a tie, which a battle can have; a load is for side 0 or 1.
        return battle->winSide >= 0 && battle->winSide <= 2;
    }
    if (const auto* load = std::get_if<LoadEntry>(&entry.content)) {
        return load->side == 0 || load->side == 1;
    }
    return true;
}

// Entries are accepted only as an unbroken run from 1. With two already read, the third must carry
// 3 both in its JSON number and in its record bytes, and a failure calls it "entry 3 of its log".
Result<std::deque<LogEntry>> readLog(const nlohmann::ordered_json& member) {
    if (!member.is_array()) {
        return damaged("its log is not a list");
    }
    std::deque<LogEntry> log;
    for (const nlohmann::ordered_json& item : member) {
        const std::string place = "entry " + std::to_string(log.size() + 1) + " of its log";
        const nlohmann::ordered_json* number = item.is_object() ? memberOf(item, "number") : nullptr;
        const nlohmann::ordered_json* kind = item.is_object() ? memberOf(item, "kind") : nullptr;
        const nlohmann::ordered_json* record = item.is_object() ? memberOf(item, "record") : nullptr;
        if (number == nullptr || kind == nullptr || record == nullptr || !kind->is_string() ||
            !record->is_string()) {
            return damaged(place + " lacks its number, kind or record");
        }
        LogEntry entry;
        if (!readWhole(record->get_ref<const std::string&>(),
                       [&entry](RecordReader& in) { entry = readLogEntry(in); })) {
            return damaged(place + " does not read");
        }
        // The log numbers its entries from 1 in their order.
        const auto expected = static_cast<std::int64_t>(log.size() + 1);
        // The integer test comes first because get on a JSON value of another type, such as a
        // string, would throw.
        if (!number->is_number_integer() || number->get<std::int64_t>() != expected ||
            entry.number != expected || *kind != kEntryKinds[entry.content.index()] || !withinRanges(entry)) {
            return damaged(place + " is out of order or not of its kind");
        }
        log.push_back(std::move(entry));
    }
    return log;
}

}  // namespace

std::string battleFileText(const BattleFile& battle) {
    std::ostringstream text;
    JsonWriter out(text);
    out.beginObject();
    out.key("format").string(kFormat);
    out.key("version").integer(kBattleFileVersion);
    out.key("armies");
    writeStoredArmies(out, battle.armies, FileMarks::Left);
    out.key("combatTab").string(base64Encoded(recordBytes([&battle](RecordWriter& bytes) {
        writeCombatState(bytes, battle.combat);
    })));
    out.key("log");
    writeLog(out, battle.log);
    if (battle.seed) {
        out.key("seed").unsignedInteger(*battle.seed);
    }
    out.endObject();
    text << '\n';
    return std::move(text).str();
}

Result<BattleFile> readBattleFile(std::string_view text) {
    if (!wellFormedUtf8(text)) {
        return Failure(0, kNotText);
    }
    // The false turns exceptions off: text that does not parse comes back as a discarded value.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return Failure(0, kNotBattle);
    }
    const nlohmann::ordered_json* format = memberOf(json, "format");
    if (format == nullptr || *format != kFormat) {
        return Failure(0, kNotBattle);
    }
    const nlohmann::ordered_json* version = memberOf(json, "version");
    if (version == nullptr || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
        return damaged("no version");
    }
    // The version is judged before the other members, so a file of version 2 is called newer
    // rather than damaged for members laid out differently. Version 0 was already refused above.
    if (version->get<std::int64_t>() > kBattleFileVersion) {
        return Failure(0, kNewerVersion);
    }
    const nlohmann::ordered_json* armies = memberOf(json, "armies");
    const nlohmann::ordered_json* combat = memberOf(json, "combatTab");
    const nlohmann::ordered_json* log = memberOf(json, "log");
    const nlohmann::ordered_json* seed = memberOf(json, "seed");
    if (armies == nullptr) {
        return damaged("no armies");
    }
    if (combat == nullptr || !combat->is_string()) {
        return damaged("no combat tab");
    }
    if (log == nullptr) {
        return damaged("no log");
    }
    // The parser keeps whole numbers from 0 up as unsigned when they fit 64 bits; -1, 1.5, a
    // larger number or null fails this test.
    if (seed != nullptr && !seed->is_number_unsigned()) {
        return damaged("its seed is not a whole number from 0 to 18446744073709551615");
    }
    BattleFile battle;
    Result<StoredArmies> stored = readStoredArmies(*armies, FileMarks::Left);
    if (!stored) {
        return damaged(stored.failure().description);
    }
    battle.armies = std::move(stored).value();
    if (!readWhole(combat->get_ref<const std::string&>(),
                   [&battle](RecordReader& in) { battle.combat = readCombatState(in); })) {
        return damaged("its combat tab does not read");
    }
    if (battle.combat.variables.WinSide < 0 || battle.combat.variables.WinSide > 2) {
        return damaged("its combat tab names no winner");
    }
    Result<std::deque<LogEntry>> entries = readLog(*log);
    if (!entries) {
        return entries.failure();
    }
    battle.log = std::move(entries).value();
    if (seed != nullptr) {
        battle.seed = seed->get<std::uint64_t>();
    }
    return battle;
}

Result<BattleFile> readBattleFileAt(const std::string& path) {
    // One byte over the limit is asked for so that the size can tell: 67108864 bytes pass,
    // 67108865 are too many.
    const Result<std::string> bytes = readFileContents(path, kLongestBattleFile + 1);
    if (!bytes) {
        return bytes.failure();
    }
    if (bytes.value().size() > kLongestBattleFile) {
        return Failure(0, kTooLarge, path);
    }
    Result<BattleFile> battle = readBattleFile(bytes.value());
    if (!battle) {
        return Failure(0, battle.failure().description, path);
    }
    return battle;
}

// The length test keeps the subtraction below from wrapping for a path shorter than the extension.
// "a.HBATTLE" matches, and so does a bare ".hbattle".
bool isBattleFilePath(std::string_view path) {
    if (path.size() < kBattleFileExtension.size()) {
        return false;
    }
    return std::ranges::equal(
        path.substr(path.size() - kBattleFileExtension.size()), kBattleFileExtension, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

}  // namespace haldrim
