#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace haldrim::test {

// One message of a translation file as lupdate and lrelease read it.
struct TranslationEntry {
    std::string context;
    std::string source;
    std::string translation;
    std::string type;  // empty for a finished one; "unfinished", "obsolete" or "vanished"
};

// The messages of a .ts file, its XML entities decoded; read without Qt, so
// that the window model's tests can look texts up in it.
std::vector<TranslationEntry> readTranslationFile(const std::string& path);

// The finished translations by context and English source.
std::map<std::pair<std::string, std::string>, std::string> finishedTranslations(
    const std::vector<TranslationEntry>& entries);

// The German translation file in the source tree.
std::string germanTranslationFile();

}  // namespace haldrim::test
