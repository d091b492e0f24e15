#pragma once

#include <string>

#include "core/FileDescriptor.h"

namespace haldrim {

// A save writes its new content to a hidden file beside the target, named
// "." + the target's name + ".haldrim-save-" + the saving process's id +
// "-" + a number (".haldrim-save-" + id + "-" + number where that name
// would be too long), and renames it over the target. The saving process holds
// an exclusive flock on that file for as long as the file has that name, so
// a file of this form that nobody holds is left over from a save that was
// killed, and any later save of the same target may remove it.

// The folder part of path with its final slash ("" for a bare name), and
// the name after it.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// Flushes the folder that holds path, so that a name made or removed there
// survives a power cut. A folder that cannot be opened or flushed keeps the
// change all the same, so only a failed flush is reported. Returns 0 or errno.
int flushFolderOf(const std::string& path);

// Creates a new, locked temporary file for target that only its owner may
// read, and opens it for writing; the lock lasts until file is closed.
// Returns 0 or errno.
int createSaveTempFile(const std::string& target, std::string& tempPath, FileDescriptor& file);

// Removes the temporary files of target, and the short-named ones beside
// it, that no running save holds. Nothing
// is reported: a file that cannot be removed now may be removed next time.
void removeStaleSaveTempFiles(const std::string& target);

}  // namespace haldrim
