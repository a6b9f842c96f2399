#pragma once

// Reading a material table file into records, and appending one row to the user's
// custom table.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/material_record.h"

namespace orvan {

// Why a table stopped being read, for messages that say where.
enum class TableFault {
  none,
  system,      // the file could not be opened or read; `error` holds the system's text
  open_quote,  // a quoted field is never closed
  bad_utf8,    // bytes that are not UTF-8 text
};

struct TableReadResult {
  bool ok = true;
  std::string error;  // what went wrong (the system's text for file errors)
  TableFault fault = TableFault::none;
  std::size_t line = 0;  // 1-based line of the fault in the file, for open_quote and bad_utf8
};

// The 1-based line holding byte `offset` (CR LF, LF and lone CR each end a line).
std::size_t line_of_offset(std::string_view bytes, std::size_t offset);

// Appends the records of a table given as raw file bytes. A failure (invalid UTF-8, a
// quoted field left open at the end) stops the reading; records read before it stay in
// `out`. Never throws. For large tables reserve `out` first (count_material_rows):
// records are big and cost more to move than to count.
TableReadResult parse_material_table(std::string_view bytes, std::string_view source,
                                     std::vector<MaterialRecord>& out);

// How many records parse_material_table would append.
std::size_t count_material_rows(std::string_view bytes);

// The whole file; false with the system's text in `error` when it cannot be read.
bool read_file_bytes(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Reads a file (reserving `out` for its rows); a file that cannot be opened or read is a
// failure too.
TableReadResult read_material_table(const std::filesystem::path& path, std::string_view source,
                                    std::vector<MaterialRecord>& out);

// Why a row was not appended. Every refusal leaves the file as it was.
enum class WriteFault {
  none,
  system,         // the folder or file could not be created, locked, read or written
  open_quote,     // the file ends inside a quoted field opened on `line`
  bad_utf8,       // the file holds bytes that are not UTF-8 on `line`
  bad_header,     // the file's first line has no "Bulk Material" column
  not_read_back,  // the row was written but did not read back as written (then removed)
};

struct WriteResult {
  bool ok = true;
  std::string error;  // the system's description of the failure (for `system`)
  WriteFault fault = WriteFault::none;
  std::size_t line = 0;  // 1-based line of the fault, for open_quote and bad_utf8
  // Where an unfinished last row (an interrupted save's) was moved by a save that went
  // ahead; empty when there was none, and always after a failure.
  std::filesystem::path fragment;
};

// Appends one row (fields in CSV_COLUMNS order) to a table file, creating the folder
// with its parents. Saves from several processes are serialised by an advisory lock on
// the file. A new or empty file first gets the byte-order mark and the header; in an
// existing file the row follows the file's own header (columns it lacks are left out);
// a file whose last line has no line break gets one before the row. A file whose rows
// could not all be read after the append (an open quote, bytes that are not UTF-8, a
// header without the name column) is refused untouched. An unfinished last row (a quote
// opened on the last line and never closed, or a last line without a break and with fewer
// fields than the header) is what an interrupted save leaves: when the save goes ahead it
// is moved to a side file "<table>.unfinished-<UTC time>" and the new row takes its place.
// The row is read back before success is reported. On failure the file keeps its
// previous content and no side file is left. Never throws.
WriteResult append_material_row(const std::filesystem::path& path,
                                std::span<const std::string, CSV_COLUMN_COUNT> fields);

}  // namespace orvan
