#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace haldrim {

// Makes the file at path hold exactly bytes. The bytes go to a new file in the
// same folder, which only its owner may read until it is complete; then it
// takes the old file's owner, group and permissions (a new file's usual
// ones), is flushed and renamed over the old one, so a failure leaves the
// old file as it was. Where a rename would lose the file (other hard links,
// another user's file in a sticky folder), no file can be made beside it (a
// folder that may not be written) or the file cannot be renamed over (a
// bind mount), the file is written in place instead, as writeInPlace
// (InPlaceWrite.h) does. An existing file that may not be written is refused.
// beforeReplacing, if given, runs once the new bytes are flushed beside the
// file, just before they replace it. A failure is the system's, about the path.
Result<> replaceFileContents(const std::string& path, std::string_view bytes,
                             const std::function<void()>& beforeReplacing = {});

struct PreparedReplacement;

// While one lives, replaceFileContents on this thread prepares each file
// completely and checks that it can be replaced, but replaces none: commit
// replaces them all at once, with termination held back. Ended without a
// commit, it changes no file.
class ReplacementBatch {
public:
    ReplacementBatch();
    ~ReplacementBatch();
    ReplacementBatch(const ReplacementBatch&) = delete;
    ReplacementBatch& operator=(const ReplacementBatch&) = delete;

    // Replaces the prepared files, those written in place first, since only
    // they may still find the disk full. Stops at the first failure, which is
    // about the file that failed; files replaced before it stay replaced.
    Result<> commit();

    void add(std::unique_ptr<PreparedReplacement> prepared);

private:
    std::vector<std::unique_ptr<PreparedReplacement>> m_prepared;
    ReplacementBatch* m_outer;
};

}  // namespace haldrim
