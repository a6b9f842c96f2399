#pragma once

// Replacing a file whole: the new content goes to a temporary file in the target's folder,
// is flushed to disk and then renamed over the target. A failure at any point (full disk,
// unwritable folder, target is a folder) leaves the old file as it was and removes the
// temporary file.
//
// A target that is a symbolic link is written where the link leads, and the link stays. A
// target without write permission is replaced only when the caller says so (after asking).
// Temporary files carry the program's own prefix; one left by a killed write is removed by
// a later write into the same folder once it is an hour old.

#include <filesystem>
#include <string>
#include <string_view>

namespace orvan {

struct FileWriteResult {
  bool ok = false;
  std::string error;  // the system's error text, with the path it concerns
  // Nothing was written because the target is read-only and replacing it was not allowed.
  bool read_only = false;
};

// The temporary files' names: this prefix and six random characters.
inline constexpr std::string_view TEMPORARY_PREFIX = ".orvan-tmp-";

FileWriteResult write_file_atomically(const std::filesystem::path& target, std::string_view content,
                                      bool replace_read_only = false);

// Where a write to `target` lands: the target itself, or the end of its chain of symbolic
// links (a link that points nowhere yet gives the file it names).
std::filesystem::path resolve_write_target(const std::filesystem::path& target);

// Removes this program's temporary files in `folder` that are older than an hour: what a
// killed write left. Files of any other name are never touched.
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace orvan
