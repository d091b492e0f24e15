/*
 * Makes a uniquely named temporary folder, writes the catalogue into it and removes the folder on
 * destruction.
 */
#include "ui/StagedCatalogue.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr char kFolderPattern[] = "haldrim-cli-XXXXXX";
constexpr char kCatalogueName[] = "modif.txt";

}  // namespace

StagedCatalogue::~StagedCatalogue() {
    if (!m_folder.empty()) {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(m_folder, ignored);
    }
}

int StagedCatalogue::stage(std::string_view bytes) {
    std::error_code error;
    const std::string pattern = (std::filesystem::temp_directory_path(error) / kFolderPattern).string();
    if (error) {
        return error.value();
    }
    // mkdtemp overwrites the X's in place, so it needs a writable buffer ending in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        return errno;
    }
    // Kept before the write, so the destructor removes the folder even when writing fails.
    m_folder = name.data();
    return replaceFileContents(m_folder + "/" + kCatalogueName, bytes);
}

}  // namespace haldrim
