#include "core/base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace orvan {

namespace {

FileWriteResult failure(int error, const std::filesystem::path& path) {
  return {false, std::string(std::strerror(error)) + ": " + path.string(), false};
}

// The mode a newly created file gets: read and write for all, less the process's umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::filesystem::path resolve_write_target(const std::filesystem::path& target) {
  std::filesystem::path at = target;
  // As the system does: a chain longer than this is a loop, and the write then fails on it.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(at, ec)) return at;
    const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) return at;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at;
}

void remove_stale_temporaries(const std::filesystem::path& folder) {
  constexpr std::size_t NAME_LENGTH = TEMPORARY_PREFIX.size() + 6;
  const auto hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != NAME_LENGTH || !name.starts_with(TEMPORARY_PREFIX)) continue;
    std::error_code entry_error;
    if (!it->is_regular_file(entry_error) || it->is_symlink(entry_error)) continue;
    const auto modified = it->last_write_time(entry_error);
    if (entry_error || modified > hour_ago) continue;
    std::filesystem::remove(it->path(), entry_error);
  }
}

FileWriteResult write_file_atomically(const std::filesystem::path& chosen, std::string_view content,
                                      bool replace_read_only) {
  // Through a link: the link's file gets the content and the link stays a link.
  const std::filesystem::path target = resolve_write_target(chosen);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (exists && !replace_read_only &&
      ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
    FileWriteResult refused = failure(EACCES, chosen);
    refused.read_only = true;
    return refused;
  }
  remove_stale_temporaries(folder);
  // A short name of its own: a long target name leaves no room for a longer one.
  std::string own_name(TEMPORARY_PREFIX);
  own_name += "XXXXXX";
  const std::string pattern = (folder / own_name).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return failure(errno, chosen);
  const std::string temp(name.data());
  auto give_up = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return failure(error, chosen);
  };
  // An existing file keeps its permissions; a new one gets the usual ones.
  const mode_t mode = exists ? static_cast<mode_t>(existing.st_mode & 07777) : new_file_mode();
  if (::fchmod(fd, mode) != 0) return give_up(errno);
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return give_up(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return give_up(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return failure(error, chosen);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return failure(error, chosen);
  }
  return {true, {}, false};
}

}  // namespace orvan
