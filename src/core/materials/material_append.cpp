// Appending one row to the user's custom table. Several instances of the program may
// save at once, so every decision about the file is taken under an advisory lock on it,
// and the row is read back under the same lock before success is reported.

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

#include "core/materials/csv.h"
#include "core/materials/material_table.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

std::string system_text(int err, const std::filesystem::path& path) {
  return fmt::format("{}: {}", std::generic_category().message(err), path.string());
}

WriteResult system_failure(int err, const std::filesystem::path& path) {
  return {false, system_text(err ? err : EIO, path), WriteFault::system, 0, {}};
}

// Closing the descriptor also releases the lock.
class LockedFile {
 public:
  LockedFile() = default;
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  ~LockedFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Opens (creating it) and locks the file; the system's error number on failure.
  int open_locked(const std::filesystem::path& path) {
    // A file replaced (an editor saving by renaming) while this save waited for the lock
    // would take the row into the old, unlinked file: open the new one and lock again.
    for (int attempt = 0;; ++attempt) {
      if (const int err = open_and_lock(path)) return err;
      struct stat held = {};
      struct stat named = {};
      if (::fstat(fd_, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        return 0;
      if (attempt == 3) return EAGAIN;
      ::close(fd_);
      fd_ = -1;
    }
  }

  // The whole file; the system's error number on failure.
  int read_all(std::string& bytes) const {
    bytes.clear();
    char chunk[1 << 16];
    for (off_t at = 0;;) {
      const ssize_t got = ::pread(fd_, chunk, sizeof chunk, at);
      if (got < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (got == 0) return 0;
      bytes.append(chunk, static_cast<std::size_t>(got));
      at += got;
    }
  }

  // Writes `data` at `offset` in a single call where the system allows, so that no
  // reader without the lock ever sees two rows mixed.
  int write_at(std::string_view data, off_t offset) const {
    while (!data.empty()) {
      const ssize_t put = ::pwrite(fd_, data.data(), data.size(), offset);
      if (put < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (put == 0) return ENOSPC;
      data.remove_prefix(static_cast<std::size_t>(put));
      offset += put;
    }
    return ::fsync(fd_) == 0 ? 0 : errno;
  }

  int descriptor() const { return fd_; }

  // Cuts the file at `size`; the system's error number on failure.
  int truncate_to(std::size_t size) const {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0 || ::fsync(fd_) != 0) return errno;
    return 0;
  }

  // Puts back the bytes read before this save from `from` on, over what the save wrote
  // there; the lock is still held, so nobody else wrote since. The old length goes first:
  // the old bytes then take no more room than they had.
  void restore(std::string_view before, std::size_t from) const {
    if (truncate_to(before.size()) == 0) write_at(before.substr(from), static_cast<off_t>(from));
  }

 private:
  int open_and_lock(const std::filesystem::path& path) {
    // Non-blocking only so that a pipe in the file's place cannot hang the open.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd_ < 0) return errno;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    while (::flock(fd_, LOCK_EX) != 0) {
      // A file system without locks still takes saves, as before locking existed.
      if (errno == ENOLCK || errno == EOPNOTSUPP) break;
      if (errno != EINTR) return errno;
    }
    return 0;
  }

  int fd_ = -1;
};

// True for the first bytes of a UTF-8 character and nothing else: what a write cut short
// between two bytes of one character leaves at the end of a file.
bool is_torn_character(std::string_view tail) {
  if (tail.empty() || tail.size() > 3) return false;
  const auto lead = static_cast<unsigned char>(tail[0]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range, as well-formed UTF-8 has it
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (tail.size() >= length) return false;
  for (std::size_t i = 1; i < tail.size(); ++i) {
    const auto b = static_cast<unsigned char>(tail[i]);
    if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
  }
  return true;
}

// Where an unfinished last row starts, as an interrupted save leaves it: a quote opened on
// the last line and never closed, or a last line without its line break and short of the
// header's columns; npos when there is none. A quote opened further up would take every
// later row with it, and a last row over several lines (the writer never breaks a line
// inside a field) is a hand edit's: neither is an interrupted save. The row is text that
// stops short at worst inside its last character.
std::size_t unfinished_last_row(std::string_view bytes) {
  std::string_view body = bytes;
  const std::size_t bom = body.starts_with(UTF8_BOM) ? UTF8_BOM.size() : 0;
  body.remove_prefix(bom);
  std::size_t header_fields = 0, records = 0, last_fields = 0;
  std::size_t last_start = 0, complete_end = 0;  // offsets in `body`
  const CsvParseResult parsed =
      parse_csv(body, [&](std::span<const std::string_view> fields, std::size_t end) {
        if (records++ == 0) header_fields = fields.size();
        last_start = complete_end;
        last_fields = fields.size();
        complete_end = end;
        return true;
      });
  if (records == 0) return std::string_view::npos;  // not even a header: left as it is
  constexpr std::string_view BREAKS = "\r\n";
  std::size_t start = 0;
  if (!parsed.complete) {
    std::string_view open = body.substr(parsed.error_offset);
    // The quote may have taken in the line's own break before the save stopped.
    if (open.ends_with('\n')) open.remove_suffix(1);
    if (open.ends_with('\r')) open.remove_suffix(1);
    if (open.find_first_of(BREAKS) != std::string_view::npos) return std::string_view::npos;
    start = complete_end;
  } else {
    const char last = body.back();
    if (last == '\n' || last == '\r' || records < 2 || last_fields >= header_fields)
      return std::string_view::npos;
    start = last_start;
  }
  // Blank lines before the row stay where they are.
  const std::size_t blank = body.find_first_not_of(BREAKS, start);
  if (blank == std::string_view::npos) return std::string_view::npos;
  start = blank;
  const std::string_view row = body.substr(start);
  if (parsed.complete && row.find_first_of(BREAKS) != std::string_view::npos)
    return std::string_view::npos;
  const std::size_t bad = first_invalid_utf8(row);
  if (bad < row.size() && !is_torn_character(row.substr(bad))) return std::string_view::npos;
  return bom + start;
}

// "Custom_Bulk_Materials.csv.unfinished-20261216T113000Z", never over an existing file.
std::optional<std::filesystem::path> keep_fragment(const std::filesystem::path& table,
                                                   std::string_view fragment, int& err) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = table.string() + ".unfinished-" + stamp;
  for (int n = 1; n < 100; ++n) {
    const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      err = errno;
      return std::nullopt;
    }
    std::string_view left = fragment;
    while (!left.empty()) {
      const ssize_t put = ::write(fd, left.data(), left.size());
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        err = put < 0 ? errno : ENOSPC;
        ::close(fd);
        ::unlink(name.c_str());
        return std::nullopt;
      }
      left.remove_prefix(static_cast<std::size_t>(put));
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
      err = errno;
      ::unlink(name.c_str());
      return std::nullopt;
    }
    return std::filesystem::path(name);
  }
  err = EEXIST;
  return std::nullopt;
}

// What the existing content means for the append: where each of the file's columns
// takes its value from, or why nothing may be appended.
struct Layout {
  WriteResult refusal;            // ok unless the file must stay untouched
  bool needs_header = false;      // no record at all yet
  bool needs_break = false;       // the last line has no line break
  std::vector<int> column_of;     // per header field: the CSV_COLUMNS index, or -1
  std::size_t readable_rows = 0;  // material rows the reader finds today
};

Layout inspect(std::string_view bytes) {
  Layout layout;
  std::string_view body = bytes;
  if (body.starts_with(UTF8_BOM)) body.remove_prefix(UTF8_BOM.size());
  const std::size_t bad = first_invalid_utf8(body);
  if (bad < body.size()) {
    layout.refusal = {false, "", WriteFault::bad_utf8, line_of_offset(body, bad), {}};
    return layout;
  }
  std::optional<std::vector<std::string>> header;
  const CsvParseResult parsed =
      parse_csv(body, [&](std::span<const std::string_view> fields, std::size_t) {
        if (!header) header.emplace(fields.begin(), fields.end());
        return true;
      });
  if (!parsed.complete) {
    layout.refusal = {
        false, "", WriteFault::open_quote, line_of_offset(body, parsed.error_offset), {}};
    return layout;
  }
  const char last = body.empty() ? '\n' : body.back();
  layout.needs_break = last != '\n' && last != '\r';
  if (!header) {
    layout.needs_header = true;
    layout.column_of.resize(CSV_COLUMN_COUNT);
    for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c) layout.column_of[c] = static_cast<int>(c);
    return layout;
  }
  bool has_name = false;
  for (const std::string& h : *header) {
    int column = -1;
    for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c)
      if (h == CSV_COLUMNS[c]) column = static_cast<int>(c);
    has_name = has_name || column == 0;
    layout.column_of.push_back(column);
  }
  if (!has_name) {
    layout.refusal = {false, "", WriteFault::bad_header, 1, {}};
    return layout;
  }
  layout.readable_rows = count_material_rows(bytes);
  return layout;
}

}  // namespace

WriteResult append_material_row(const std::filesystem::path& path,
                                std::span<const std::string, CSV_COLUMN_COUNT> fields) {
  try {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(folder, ec);
      if (ec)
        return {
            false, fmt::format("{}: {}", ec.message(), folder.string()), WriteFault::system, 0, {}};
    }

    LockedFile file;
    if (const int err = file.open_locked(path)) {
      if (err == EINVAL)
        return {
            false, fmt::format("not a regular file: {}", path.string()), WriteFault::system, 0, {}};
      return system_failure(err, path);
    }
    std::string before;
    if (const int err = file.read_all(before)) return system_failure(err, path);
    // What an interrupted save left at the end goes aside, but only once everything else
    // says that this save may go ahead: a refused save leaves every byte where it was.
    const std::size_t cut = std::min(unfinished_last_row(before), before.size());
    const std::string_view kept = std::string_view(before).substr(0, cut);
    const Layout layout = inspect(kept);
    if (!layout.refusal.ok) return layout.refusal;

    // Every field under a column name gets the value, so that whichever duplicate the
    // reader picks holds it.
    std::vector<std::string> row(layout.column_of.size());
    for (std::size_t k = 0; k < row.size(); ++k)
      if (layout.column_of[k] >= 0) row[k] = fields[static_cast<std::size_t>(layout.column_of[k])];
    std::string payload;
    if (kept.empty()) payload += UTF8_BOM;
    if (layout.needs_break) payload += "\r\n";  // else the row would be glued onto the last one
    if (layout.needs_header)
      append_csv_record(payload, std::span<const std::string_view>(CSV_COLUMNS));
    append_csv_record(payload, std::span<const std::string>(row));

    // The unfinished row is kept whole beside the table before the table loses it; a save
    // that fails from here on takes the side file away again.
    std::filesystem::path fragment;
    if (cut < before.size()) {
      int err = 0;
      const auto side = keep_fragment(path, std::string_view(before).substr(cut), err);
      if (!side) return system_failure(err, path);
      fragment = *side;
    }
    const auto fail = [&](WriteResult failed) {
      file.restore(before, cut);
      if (!fragment.empty()) ::unlink(fragment.c_str());
      return failed;
    };
    // The new row takes the unfinished row's place.
    if (const int err = file.write_at(payload, static_cast<off_t>(cut))) {
      return fail(system_failure(err, path));
    }
    if (cut + payload.size() < before.size()) {
      if (const int err = file.truncate_to(cut + payload.size()))
        return fail(system_failure(err, path));
    }

    // The reader's view of the file now: every earlier row and the new one last.
    std::array<std::string_view, CSV_COLUMN_COUNT> expected_fields{};
    for (std::size_t k = 0; k < row.size(); ++k)
      if (layout.column_of[k] >= 0)
        expected_fields[static_cast<std::size_t>(layout.column_of[k])] = row[k];
    const bool named = !trim_text(fields[0]).empty();
    std::string after;
    std::vector<MaterialRecord> records;
    bool read_back = file.read_all(after) == 0 &&
                     parse_material_table(after, SOURCE_CUSTOM, records).ok &&
                     records.size() == layout.readable_rows + (named ? 1 : 0);
    if (read_back && named)
      read_back = records.back() == from_columns(expected_fields, SOURCE_CUSTOM);
    if (!read_back) return fail({false, "", WriteFault::not_read_back, 0, {}});
    WriteResult done;
    done.fragment = fragment;
    return done;
  } catch (const std::bad_alloc&) {
    return {false, "out of memory", WriteFault::system, 0, {}};
  } catch (const std::exception& e) {
    return {false, e.what(), WriteFault::system, 0, {}};
  }
}

}  // namespace orvan
