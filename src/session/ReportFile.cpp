#include "session/ReportFile.h"

#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr char kNotSavedBefore[] = "The report could not be saved to ";
constexpr char kNotSavedMiddle[] = ": ";
constexpr char kNotSavedAfter[] = ".";

}  // namespace

std::optional<std::string> saveReportFile(const std::string& path, std::string_view bytes) {
    const Result<> replaced = replaceFileContents(path, bytes);
    if (replaced) {
        return std::nullopt;
    }
    return kNotSavedBefore + path + kNotSavedMiddle + replaced.failure().description + kNotSavedAfter;
}

}  // namespace haldrim
