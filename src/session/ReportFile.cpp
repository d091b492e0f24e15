#include "session/ReportFile.h"

#include <system_error>

#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr char kNotSavedBefore[] = "The report could not be saved to ";
constexpr char kNotSavedMiddle[] = ": ";
constexpr char kNotSavedAfter[] = ".";

}  // namespace

std::optional<std::string> saveReportFile(const std::string& path, std::string_view bytes) {
    const int error = replaceFileContents(path, bytes);
    if (error == 0) {
        return std::nullopt;
    }
    return kNotSavedBefore + path + kNotSavedMiddle + std::generic_category().message(error) + kNotSavedAfter;
}

}  // namespace haldrim
