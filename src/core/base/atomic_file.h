#pragma once

// Replacing a file whole: the new content goes to a temporary file in the target's folder,
// is flushed to disk and then renamed over the target. A failure at any point (full disk,
// unwritable folder, target is a folder) leaves the old file as it was and removes the
// temporary file.

#include <filesystem>
#include <string>
#include <string_view>

namespace orvan {

struct FileWriteResult {
  bool ok = false;
  std::string error;  // the system's error text, with the path it concerns
};

FileWriteResult write_file_atomically(const std::filesystem::path& target,
                                      std::string_view content);

}  // namespace orvan
