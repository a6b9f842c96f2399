#pragma once

// Where the program keeps the user's data and where it finds its reference table.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvan {

enum class Platform { windows, macos, other };

Platform current_platform();

// What the folder search reads from the outside world; tests build one by hand so that
// nothing touches the real home folder.
struct Environment {
  Platform platform = Platform::other;
  std::filesystem::path home;
  std::map<std::string, std::string> variables;  // LOCALAPPDATA, XDG_DATA_HOME, ...

  static Environment from_process();  // the running process's platform, HOME and variables
};

// The folder that holds the running program (empty when it cannot be told).
std::filesystem::path program_directory();

// Where the reference table is looked for, in order: the resource folder when the
// program ships with one, the program's folder, the working folder. Empty entries are left out.
std::vector<std::filesystem::path> reference_table_search_dirs(
    const std::filesystem::path& resource_dir = {});

// Resolves and creates the per-user data folder (with the hidden fallback in the home
// folder). An empty or relative LOCALAPPDATA / XDG_DATA_HOME counts as unset, so the
// folder never lands below the working folder. Returns an empty optional only when
// neither folder can be created (or there is no usable home and no variable); `reason`
// then gets the system's description of the last failure.
std::optional<std::filesystem::path> user_data_directory(const Environment& env,
                                                         std::string* reason = nullptr);

// First existing candidate among `search_dirs` (resource folder, program folder,
// working folder, in that order) that holds `file_name` as a file. `file_name` must be a
// plain name; anything with a folder part gives absent.
std::optional<std::filesystem::path> locate_file(
    const std::string& file_name, const std::vector<std::filesystem::path>& search_dirs);

}  // namespace orvan
