#include "core/FileChecks.h"

#include <filesystem>
#include <system_error>

namespace haldrim {

bool FileExists(const std::string& path) {
    // The system would stop reading the path at a NUL and look at another file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status);
}

}  // namespace haldrim
