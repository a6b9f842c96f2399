/*
 * Works out a per-user data folder from a platform, a home path and a few variables, and finds
 * files by plain name in an ordered list of folders. Process state is gathered into an Environment
 * first, and the data folder is then chosen from that value alone, so a hand-built one gives the
 * same choice on any host. Choosing it also creates it on disk. Lookups only read, and the first
 * folder holding the file wins.
 */
#include "core/base/paths.h"

#include <cstdlib>
#include <system_error>

#include "core/base/app_constants.h"

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace orvan {

namespace {

// An empty or relative value would put the data folder under whatever the working
// folder happens to be, so it counts as not set.
std::optional<fs::path> absolute_variable(const Environment& env, const std::string& name) {
  const auto it = env.variables.find(name);
  if (it == env.variables.end() || it->second.empty()) return std::nullopt;
  fs::path p(it->second);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

std::optional<fs::path> usable_home(const Environment& env) {
  if (env.home.empty() || !env.home.is_absolute()) return std::nullopt;
  return env.home;
}

// An absolute variable wins over the home folder, so Windows and the other platforms can give a
// base even with no usable home; macOS depends on home alone.
std::optional<fs::path> base_folder(const Environment& env) {
  const auto home = usable_home(env);
  switch (env.platform) {
    case Platform::windows:
      if (auto v = absolute_variable(env, "LOCALAPPDATA")) return v;
      if (home) return *home / "AppData" / "Local";
      return std::nullopt;
    case Platform::macos:
      if (home) return *home / "Library" / "Application Support";
      return std::nullopt;
    case Platform::other:
      if (auto v = absolute_variable(env, "XDG_DATA_HOME")) return v;
      if (home) return *home / ".local" / "share";
      return std::nullopt;
  }
  return std::nullopt;
}

// Creates the folder with its parents; an existing folder is fine, anything else in
// the way (a file, no permission) is a failure.
bool ensure_directory(const fs::path& dir, std::string* reason) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!ec && fs::is_directory(dir, ec) && !ec) return true;
  // Without an error from the system the message would read as success, so a path that is no
  // folder gets its own code.
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  if (reason) *reason = ec.message() + ": " + dir.string();
  return false;
}

}  // namespace

Platform current_platform() {
#if defined(_WIN32)
  return Platform::windows;
#elif defined(__APPLE__)
  return Platform::macos;
#else
  return Platform::other;
#endif
}

Environment Environment::from_process() {
  Environment env;
  env.platform = current_platform();
#if defined(_WIN32)
  if (const char* p = std::getenv("USERPROFILE")) env.home = p;
#else
  // An unset or empty HOME falls back to the account's passwd entry. A relative HOME is kept here
  // and rejected later by usable_home.
  if (const char* p = std::getenv("HOME"); p && *p) {
    env.home = p;
  } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
    env.home = pw->pw_dir;
  }
#endif
  for (const char* name : {"LOCALAPPDATA", "XDG_DATA_HOME"}) {
    if (const char* v = std::getenv(name)) env.variables[name] = v;
  }
  return env;
}

fs::path program_directory() {
#if defined(__linux__)
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path();
#endif
  return {};
}

std::vector<fs::path> reference_table_search_dirs(const fs::path& resource_dir) {
  std::vector<fs::path> dirs;
  if (!resource_dir.empty()) dirs.push_back(resource_dir);
  if (fs::path p = program_directory(); !p.empty()) dirs.push_back(p);
  std::error_code ec;
  if (fs::path cwd = fs::current_path(ec); !ec && !cwd.empty()) dirs.push_back(cwd);
  return dirs;
}

std::optional<fs::path> user_data_directory(const Environment& env, std::string* reason) {
  // Set in advance and overwritten by each failed attempt, so the text means something only when
  // the result is empty; it is filled even on success.
  if (reason)  // when neither folder can even be named
    *reason = std::make_error_code(std::errc::no_such_file_or_directory).message() + ": HOME";
  if (auto base = base_folder(env)) {
    const fs::path preferred = *base / APP_NAME;
    if (ensure_directory(preferred, reason)) return preferred;
  }
  // Reached also when the preferred folder was named but could not be created: with
  // XDG_DATA_HOME=/data and HOME=/home/u, a failure under /data leads to a try under /home/u.
  if (auto home = usable_home(env)) {
    const fs::path fallback = *home / USER_DATA_FALLBACK_NAME;
    if (ensure_directory(fallback, reason)) return fallback;
  }
  return std::nullopt;
}

std::optional<fs::path> locate_file(const std::string& file_name,
                                    const std::vector<fs::path>& search_dirs) {
  const fs::path name(file_name);
  // Only a bare file name may be joined to the search folders.
  if (file_name.empty() || name.has_parent_path() || name.has_root_path() || file_name == "." ||
      file_name == "..") {
    return std::nullopt;
  }
  for (const fs::path& dir : search_dirs) {
    if (dir.empty()) continue;
    const fs::path candidate = dir / name;
    std::error_code ec;
    // An error on one candidate counts as not found, so an unreadable folder does not stop the
    // search.
    if (fs::is_regular_file(candidate, ec) && !ec) return candidate;
  }
  return std::nullopt;
}

}  // namespace orvan
