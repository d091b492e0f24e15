#pragma once

#include <string>
#include <string_view>

namespace haldrim {

// A private folder holding a copy of a chosen catalogue under the name that
// start-up looks for, so the program reads it as the one beside itself. The
// folder goes with this object.
class StagedCatalogue {
public:
    StagedCatalogue() = default;
    ~StagedCatalogue();
    StagedCatalogue(const StagedCatalogue&) = delete;
    StagedCatalogue& operator=(const StagedCatalogue&) = delete;

    // Writes the catalogue's bytes; 0, or the errno of the step that failed.
    int stage(std::string_view bytes);
    // Empty until a catalogue was staged.
    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
};

}  // namespace haldrim
