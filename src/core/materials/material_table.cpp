/*
 * Reads material tables from disk and turns their rows into records. The file is first taken into
 * memory whole, then one shared row walk checks the encoding, maps the header's columns and passes
 * on each row that has a name. Counting and parsing both use that walk, so they agree on which
 * rows count and the count can size the vector beforehand. Failures come back as results with a
 * fault kind and, for malformed content, a line.
 */
#include "core/materials/material_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <sys/file.h>
#endif

#include "core/materials/csv.h"
#include "core/materials/memory_hint.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr open_file(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  // Widens character by character, which suits plain ASCII modes such as "rb".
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
  // A failed status check answers false, leaving the open call to report the real error.
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st) &&
         !std::filesystem::is_directory(st);
}

}  // namespace

std::size_t line_of_offset(std::string_view bytes, std::size_t offset) {
  offset = std::min(offset, bytes.size());
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
      ++line;
  }
  return line;
}

bool read_file_bytes(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  if (is_special_file(path)) {
    error = fmt::format("not a regular file: {}", path.string());
    return false;
  }
  // Cleared so that an older error is not reported for this file; EIO stands in when the library
  // sets none.
  errno = 0;
  // The handle closes on every return path, which also releases the lock taken below.
  FilePtr f = open_file(path, "rb");
  if (!f) {
    error = system_error_text(errno ? errno : EIO, path);
    return false;
  }
#ifndef _WIN32
  // Another instance appending to the custom table holds the exclusive lock until its row
  // is complete and checked; waiting for it means never reading half a row.
  while (::flock(fileno(f.get()), LOCK_SH) != 0 && errno == EINTR) {
  }
#endif
  std::error_code size_error;
  // The size only serves to reserve memory. If it is unavailable or the file has changed, the loop
  // below still reads to the real end.
  const auto size = std::filesystem::file_size(path, size_error);
  if (!size_error) {
    bytes.reserve(static_cast<std::size_t>(size));
    advise_huge_pages(bytes.data(), bytes.capacity());
  }
  char chunk[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, f.get());
    bytes.append(chunk, got);
    // A short read means end of file or an error, and ferror tells them apart. A file of exactly
    // 65536 bytes takes a second read that returns nothing.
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
    // Positions are collected in ascending order, so searching from the back finds the last
    // duplicate first. With "Flowability" at fields 3 and 9, a row of 12 fields uses 9 and a row
    // of 6 uses 3.
    for (std::size_t k = 0; k < header.size(); ++k)
      for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c)
        if (header[k] == CSV_COLUMNS[c]) positions_[c].push_back(k);
  }

  std::string_view field(std::span<const std::string_view> row, std::size_t column) const {
    const auto& pos = positions_[column];
    for (auto it = pos.rbegin(); it != pos.rend(); ++it)
      if (*it < row.size()) return row[*it];
    // An empty view covers both a column missing from the header and a row too short to reach it.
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
  // Left in place, the mark would become part of the first header name and break the exact match.
  if (bytes.starts_with(UTF8_BOM)) bytes.remove_prefix(UTF8_BOM.size());
  const std::size_t bad_utf8 = first_invalid_utf8(bytes);
  std::optional<ColumnMap> columns;
  bool stopped_at_bad_utf8 = false;
  const CsvParseResult parsed =
      parse_csv(bytes, [&](std::span<const std::string_view> fields, std::size_t end) {
        // Checked before the row is used, header included, so no field from a row reaching past
        // the bad byte gets to the handler.
        if (end > bad_utf8) {
          stopped_at_bad_utf8 = true;
          return false;
        }
        if (!columns) {
          // The map keeps field numbers only, so the header's views need not outlive this call.
          columns.emplace(fields);
        } else if (!trim_text(columns->field(fields, 0)).empty()) {
          row(*columns, fields);
        }
        return true;
      });
  // The earlier fault wins: a quote opened at byte 40 is reported over a bad byte at 90, and the
  // bad byte if the two are swapped.
  if (!parsed.complete && parsed.error_offset < bad_utf8)
    return {false,
            fmt::format("quoted field opened at byte {} is never closed", parsed.error_offset),
            TableFault::open_quote, line_of_offset(bytes, parsed.error_offset)};
  // The second test catches a bad byte that no delivered row reached, such as one before a quote
  // that never closes.
  if (stopped_at_bad_utf8 || bad_utf8 < bytes.size())
    return {false, fmt::format("invalid UTF-8 at byte {}", bad_utf8), TableFault::bad_utf8,
            line_of_offset(bytes, bad_utf8)};
  return {};
}

}  // namespace

TableReadResult parse_material_table(std::string_view bytes, std::string_view source,
                                     std::vector<MaterialRecord>& out) {
  try {
    return for_each_row(bytes,
                        [&](const ColumnMap& columns, std::span<const std::string_view> fields) {
                          // Puts the fields into CSV_COLUMNS order, whatever order the file's
                          // header has, as assign_columns expects.
                          std::array<std::string_view, CSV_COLUMN_COUNT> row;
                          for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c)
                            row[c] = columns.field(fields, c);
                          assign_columns(out.emplace_back(), row, source);
                        });
  } catch (const std::bad_alloc&) {
    return {false, "out of memory", TableFault::system};
  } catch (const std::exception& e) {
    return {false, e.what(), TableFault::system};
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
    if (!read_file_bytes(path, bytes, error)) return {false, error, TableFault::system};
    // Reserve takes a total, so records already present are added: 200 held and 50 rows to come
    // ask for 250.
    out.reserve(out.size() + count_material_rows(bytes));
    advise_huge_pages_for_capacity(out);
    return parse_material_table(bytes, source, out);
  } catch (const std::bad_alloc&) {
    return {false, "out of memory", TableFault::system};
  } catch (const std::exception& e) {
    return {false, e.what(), TableFault::system};
  }
}

}  // namespace orvan
