/*
 * Turns a session into JSON text and back. Reading first asks whether the text is a session at
 * all, then judges its version, then the presence and type of its fields, and last the armies and
 * the state. The first check that fails ends the reading with its own message, so no half-filled
 * session is returned. The state is only decoded from base64 here; what its bytes mean is not
 * looked at.
 */
#include "session/SessionFile.h"

#include <sstream>
#include <utility>

#include "core/Base64.h"
#include "core/JsonWriter.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kFormat[] = "haldrim-session";
constexpr char kNotSession[] = "The file is not a Haldrim session.";
constexpr char kNewerVersion[] = "The session was written by a newer version of Haldrim.";
constexpr char kDamaged[] = "The session file is damaged: %1.";

// With "no state" the English text reads "The session file is damaged: no state."
Failure damaged(const std::string& what) {
    return Failure(0, lookUpComposed(textContext::kMessage, kDamaged, {what}));
}

}  // namespace

std::string sessionFileText(const SessionFile& session) {
    std::ostringstream text;
    JsonWriter out(text);
    out.beginObject();
    out.key("format").string(kFormat);
    out.key("version").integer(kSessionFileVersion);
    out.key("writtenAt").integer(session.writtenAt);
    out.key("closed").boolean(session.closed);
    out.key("armies");
    writeStoredArmies(out, session.armies);
    // The state can hold arbitrary bytes, which a JSON string cannot, hence the base64.
    out.key("state").string(base64Encoded(session.state));
    out.endObject();
    text << '\n';
    return std::move(text).str();
}

Result<SessionFile> readSessionFile(std::string_view text) {
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // tested next.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return Failure(0, kNotSession);
    }
    const auto format = json.find("format");
    if (format == json.end() || *format != kFormat) {
        return Failure(0, kNotSession);
    }
    // Judged before the other fields, so a newer file is called newer even if those have changed.
    // With the present version 1, a 1 goes on, a 2 is newer, and 0 or a quoted "1" is damaged.
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
        return damaged("no version");
    }
    if (version->get<std::int64_t>() > kSessionFileVersion) {
        return Failure(0, kNewerVersion);
    }
    SessionFile session;
    const auto writtenAt = json.find("writtenAt");
    const auto closed = json.find("closed");
    const auto armies = json.find("armies");
    const auto state = json.find("state");
    // Presence and type are tested first because get() below throws on a value of the wrong type.
    if (writtenAt == json.end() || !writtenAt->is_number_integer()) {
        return damaged("no time it was written");
    }
    if (closed == json.end() || !closed->is_boolean()) {
        return damaged("no mark whether it was closed");
    }
    if (armies == json.end()) {
        return damaged("no armies");
    }
    if (state == json.end() || !state->is_string()) {
        return damaged("no state");
    }
    session.writtenAt = writtenAt->get<std::int64_t>();
    session.closed = closed->get<bool>();
    Result<StoredArmies> stored = readStoredArmies(*armies);
    if (!stored) {
        return damaged(stored.failure().description);
    }
    session.armies = std::move(stored).value();
    // get_ref() lends the string without copying it; it relies on the is_string() test above.
    std::optional<std::string> bytes = base64Decoded(state->get_ref<const std::string&>());
    if (!bytes) {
        return damaged("its state is not base64");
    }
    session.state = std::move(*bytes);
    return session;
}

}  // namespace haldrim
