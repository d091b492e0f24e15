#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace haldrim {

// Makes the file at path hold exactly bytes. The bytes go to a new file in the
// same folder, which takes the old file's owner, group and permissions, is
// flushed and renamed over it, so a failure leaves the old file as it was.
// Where a rename would lose the file (other hard links, another user's file
// in a sticky folder) or no file can be made beside it (a folder that may not
// be written, a name too long), the file is written in place instead: a
// failure there may leave it part written. An existing file that may not be
// written is refused. beforeReplacing, if given, runs once the new bytes are
// flushed beside the file, just before they replace it. Returns 0 or errno.
int replaceFileContents(const std::string& path, std::string_view bytes,
                        const std::function<void()>& beforeReplacing = {});

}  // namespace haldrim
