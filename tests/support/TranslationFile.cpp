/*
 * Reads the messages of a translation file with plain text searches instead of an XML parser. The
 * file is read whole, then walked context by context and message by message, each search starting
 * where the element before it ended. Texts have their entities decoded on the way out. A second
 * step narrows the entries down to a lookup table of finished translations. Files that can't be
 * opened or lack an expected element raise an exception, which fails the test that asked.
 */
#include "TranslationFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace haldrim::test {

namespace {

// Works in one pass from left to right and never looks again at what it has put out, so "&amp;lt;"
// becomes "&lt;" and not a bare less-than sign. An ampersand that starts no known entity is copied
// as it is.
std::string decoded(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, character] : kEntities) {
                if (text.substr(i, entity.size()) == entity) {
                    result += character;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
            if (!replaced && text.substr(i, 2) == "&#") {
                const std::size_t end = text.find(';', i);
                const bool hex = text.substr(i, 3) == "&#x";
                // Cuts out the digits between the prefix and the semicolon. For "&#x27;" the
                // semicolon is 5 past the ampersand and the prefix is 3 long, which leaves the two
                // digits "27", read in base 16 as 39, an apostrophe.
                const std::string digits(text.substr(i + (hex ? 3 : 2), end - i - (hex ? 3 : 2)));
                const unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
                // Below 0x80 a character is a single byte in UTF-8 too; a higher one would need
                // several, which the cast to one char below can't give.
                if (code >= 0x80) {
                    throw std::runtime_error("only ASCII character references are expected");
                }
                result += static_cast<char>(code);
                i = end + 1;
                replaced = true;
            }
        }
        if (!replaced) {
            result += text[i++];
        }
    }
    return result;
}

// The text of the first element named tag at or after from, and where it ends.
std::pair<std::string, std::size_t> element(const std::string& xml, std::string_view tag, std::size_t from,
                                            std::string* type = nullptr) {
    // The closing bracket is left off so that a tag carrying attributes, such as a translation
    // with a type, is found as well.
    const std::string open = "<" + std::string(tag);
    const std::size_t start = xml.find(open, from);
    if (start == std::string::npos) {
        throw std::runtime_error("no <" + std::string(tag) + "> in the translation file");
    }
    const std::size_t headEnd = xml.find('>', start);
    const std::string head = xml.substr(start, headEnd - start);
    if (type != nullptr) {
        // The value starts after the 6 characters of the attribute's name, equals sign and quote.
        // With the type "unfinished" the attribute is found at 13 and the closing quote at 29, so
        // the length is 29 - 13 - 6 = 10. Without the attribute the type is empty, which marks a
        // finished message.
        const std::size_t typeAt = head.find("type=\"");
        *type = typeAt == std::string::npos
                    ? std::string()
                    : head.substr(typeAt + 6, head.find('"', typeAt + 6) - typeAt - 6);
    }
    // An element closed in its own tag has no text and no end tag; searching for one would run on
    // into a later element.
    if (xml[headEnd - 1] == '/') {
        return {std::string(), headEnd + 1};
    }
    const std::string close = "</" + std::string(tag) + ">";
    const std::size_t end = xml.find(close, headEnd);
    return {decoded(std::string_view(xml).substr(headEnd + 1, end - headEnd - 1)), end + close.size()};
}

}  // namespace

std::vector<TranslationEntry> readTranslationFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream whole;
    whole << file.rdbuf();
    const std::string xml = whole.str();
    std::vector<TranslationEntry> entries;
    for (std::size_t context = xml.find("<context>"); context != std::string::npos;
         context = xml.find("<context>", context + 1)) {
        const std::size_t contextEnd = xml.find("</context>", context);
        const auto [name, afterName] = element(xml, "name", context);
        // The bound keeps the search inside this context. When no message is left, find gives
        // npos, the largest value, which ends the loop as well.
        for (std::size_t message = xml.find("<message", afterName); message < contextEnd;
             message = xml.find("<message", message + 1)) {
            TranslationEntry entry{name, {}, {}, {}};
            const auto [source, afterSource] = element(xml, "source", message);
            entry.source = source;
            // Searched from the end of the source, so the translation is the one that follows it;
            // the same call fills in the type.
            entry.translation = element(xml, "translation", afterSource, &entry.type).first;
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::map<std::pair<std::string, std::string>, std::string> finishedTranslations(
    const std::vector<TranslationEntry>& entries) {
    std::map<std::pair<std::string, std::string>, std::string> finished;
    for (const TranslationEntry& entry : entries) {
        // Entries of any type, and those with no text, are left out, so a text missing from the
        // map has no finished translation. If a context holds the same source twice, the later one
        // wins.
        if (entry.type.empty() && !entry.translation.empty()) {
            finished[{entry.context, entry.source}] = entry.translation;
        }
    }
    return finished;
}

std::string germanTranslationFile() {
    return std::string(HALDRIM_TRANSLATIONS_DIR) + "/haldrim_de.ts";
}

}  // namespace haldrim::test
