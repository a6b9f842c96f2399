#include "core/materials/material_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include "core/materials/csv.h"
#include "core/materials/memory_hint.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr open_file(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
  return FilePtr(_wfopen(path.c_str(), wmode.c_str()));
#else
  return FilePtr(std::fopen(path.c_str(), mode));
#endif
}

std::string system_error_text(int err, const std::filesystem::path& path) {
  return fmt::format("{}: {}", std::generic_category().message(err), path.string());
}

// Tables are plain files; a pipe or device would block or never end. Folders are left
// to the system, which names the error itself.
bool is_special_file(const std::filesystem::path& path) {
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st) &&
         !std::filesystem::is_directory(st);
}

}  // namespace

bool read_file_bytes(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  if (is_special_file(path)) {
    error = fmt::format("not a regular file: {}", path.string());
    return false;
  }
  errno = 0;
  FilePtr f = open_file(path, "rb");
  if (!f) {
    error = system_error_text(errno ? errno : EIO, path);
    return false;
  }
  std::error_code size_error;
  const auto size = std::filesystem::file_size(path, size_error);
  if (!size_error) {
    bytes.reserve(static_cast<std::size_t>(size));
    advise_huge_pages(bytes.data(), bytes.capacity());
  }
  char chunk[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, f.get());
    bytes.append(chunk, got);
    if (got < sizeof chunk) break;
  }
  if (std::ferror(f.get())) {
    error = system_error_text(errno ? errno : EIO, path);
    return false;
  }
  return true;
}

namespace {

// Which field of a row holds each column: the header's last column of that name that
// the row reaches, so a short row falls back to an earlier duplicate like a dict would.
class ColumnMap {
 public:
  explicit ColumnMap(std::span<const std::string_view> header) {
    for (std::size_t k = 0; k < header.size(); ++k)
      for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c)
        if (header[k] == CSV_COLUMNS[c]) positions_[c].push_back(k);
  }

  std::string_view field(std::span<const std::string_view> row, std::size_t column) const {
    const auto& pos = positions_[column];
    for (auto it = pos.rbegin(); it != pos.rend(); ++it)
      if (*it < row.size()) return row[*it];
    return {};
  }

 private:
  std::array<std::vector<std::size_t>, CSV_COLUMN_COUNT> positions_;
};

}  // namespace

namespace {

// Feeds every material row (header and blank-name rows left out) to `row`, stopping at
// the first malformed byte; returns the failure, if any.
template <typename RowHandler>
TableReadResult for_each_row(std::string_view bytes, RowHandler&& row) {
  if (bytes.starts_with(BOM)) bytes.remove_prefix(BOM.size());
  const std::size_t bad_utf8 = first_invalid_utf8(bytes);
  std::optional<ColumnMap> columns;
  bool stopped_at_bad_utf8 = false;
  const CsvParseResult parsed =
      parse_csv(bytes, [&](std::span<const std::string_view> fields, std::size_t end) {
        if (end > bad_utf8) {
          stopped_at_bad_utf8 = true;
          return false;
        }
        if (!columns) {
          columns.emplace(fields);
        } else if (!trim_text(columns->field(fields, 0)).empty()) {
          row(*columns, fields);
        }
        return true;
      });
  if (!parsed.complete && parsed.error_offset < bad_utf8)
    return {false,
            fmt::format("quoted field opened at byte {} is never closed", parsed.error_offset)};
  if (stopped_at_bad_utf8 || bad_utf8 < bytes.size())
    return {false, fmt::format("invalid UTF-8 at byte {}", bad_utf8)};
  return {};
}

}  // namespace

TableReadResult parse_material_table(std::string_view bytes, std::string_view source,
                                     std::vector<MaterialRecord>& out) {
  try {
    return for_each_row(bytes,
                        [&](const ColumnMap& columns, std::span<const std::string_view> fields) {
                          std::array<std::string_view, CSV_COLUMN_COUNT> row;
                          for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c)
                            row[c] = columns.field(fields, c);
                          assign_columns(out.emplace_back(), row, source);
                        });
  } catch (const std::bad_alloc&) {
    return {false, "out of memory"};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

std::size_t count_material_rows(std::string_view bytes) {
  std::size_t rows = 0;
  try {
    for_each_row(bytes, [&](const ColumnMap&, std::span<const std::string_view>) { ++rows; });
  } catch (const std::exception&) {
  }
  return rows;
}

TableReadResult read_material_table(const std::filesystem::path& path, std::string_view source,
                                    std::vector<MaterialRecord>& out) {
  try {
    std::string bytes;
    std::string error;
    if (!read_file_bytes(path, bytes, error)) return {false, error};
    out.reserve(out.size() + count_material_rows(bytes));
    advise_huge_pages_for_capacity(out);
    return parse_material_table(bytes, source, out);
  } catch (const std::bad_alloc&) {
    return {false, "out of memory"};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

namespace {

// What the end of an existing file looks like, as far as appending cares.
struct FileTail {
  bool exists = false;
  std::uintmax_t size = 0;
  bool only_bom = false;         // the file holds nothing but the byte-order mark
  bool ends_with_break = false;  // last byte is CR or LF
};

FileTail inspect_tail(const std::filesystem::path& path) {
  FileTail t;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return t;
  t.exists = true;
  t.size = std::filesystem::file_size(path, ec);
  if (ec) t.size = 0;
  if (t.size == 0) return t;
  FilePtr f = open_file(path, "rb");
  if (!f) return t;  // unreadable but maybe writable: an extra line break does no harm
  if (t.size == BOM.size()) {
    char head[3] = {};
    t.only_bom = std::fread(head, 1, 3, f.get()) == 3 && std::string_view(head, 3) == BOM;
    if (t.only_bom) return t;
  }
  if (std::fseek(f.get(), -1, SEEK_END) == 0) {
    const int last = std::fgetc(f.get());
    t.ends_with_break = last == '\r' || last == '\n';
  }
  return t;
}

// Puts the file back to its size before the failed append (or removes a file that the
// append created), so that a failure never leaves half a row behind.
void restore(const std::filesystem::path& path, const FileTail& before) {
  std::error_code ec;
  if (!before.exists)
    std::filesystem::remove(path, ec);
  else
    std::filesystem::resize_file(path, before.size, ec);
}

}  // namespace

WriteResult append_material_row(const std::filesystem::path& path,
                                std::span<const std::string, CSV_COLUMN_COUNT> fields) {
  try {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(folder, ec);
      if (ec) return {false, fmt::format("{}: {}", ec.message(), folder.string())};
    }

    if (is_special_file(path)) return {false, fmt::format("not a regular file: {}", path.string())};
    const FileTail before = inspect_tail(path);
    std::string payload;
    if (before.size == 0 || before.only_bom) {
      if (before.size == 0) payload += BOM;
      append_csv_record(payload, std::span<const std::string_view>(CSV_COLUMNS));
    } else if (!before.ends_with_break) {
      payload += "\r\n";  // else the row would be glued onto the last one
    }
    append_csv_record(payload, std::span<const std::string>(fields));

    errno = 0;
    FilePtr f = open_file(path, "ab");
    if (!f) return {false, system_error_text(errno ? errno : EIO, path)};
    bool ok = std::fwrite(payload.data(), 1, payload.size(), f.get()) == payload.size();
    int err = ok ? 0 : errno;
    if (std::fflush(f.get()) != 0 && ok) {
      ok = false;
      err = errno;
    }
    if (std::fclose(f.release()) != 0 && ok) {
      ok = false;
      err = errno;
    }
    if (!ok) {
      restore(path, before);
      return {false, system_error_text(err ? err : EIO, path)};
    }
    return {};
  } catch (const std::bad_alloc&) {
    return {false, "out of memory"};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace orvan
