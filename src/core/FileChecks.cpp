#include "core/FileChecks.h"

#include <filesystem>
#include <system_error>

#include "core/MainForm.h"

namespace haldrim {

namespace {

constexpr char kNotFoundTitle[] = "File Not Found";
constexpr char kNotFoundBefore[] = "File '";
constexpr char kNotFoundAfter[] =
    "' not found. Make sure the file hasn't been moved or deleted. Please reinstall the program if this "
    "occurs again.";

}  // namespace

bool FileExists(const std::string& path) {
    // The system would stop reading the path at a NUL and look at another file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status);
}

bool CheckFile(MainForm& form, const std::string& path) {
    if (FileExists(path)) {
        return true;
    }
    MessageRequest request;
    request.text = kNotFoundBefore + path + kNotFoundAfter;
    request.title = kNotFoundTitle;
    request.buttons = MessageButtons::Ok;
    request.icon = MessageIcon::Exclamation;
    form.platform.messageBox(request);
    return false;
}

}  // namespace haldrim
