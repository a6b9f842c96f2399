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

struct TableReadResult {
  bool ok = true;
  std::string error;  // what went wrong (the system's text for file errors)
};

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

struct WriteResult {
  bool ok = true;
  std::string error;  // the system's description of the failure
};

// Appends one row (fields in CSV_COLUMNS order) to a table file, creating the folder
// with its parents. A new or empty file first gets the byte-order mark and the header;
// a file whose last line has no line break gets one before the row. On failure the
// file keeps its previous content. Never throws.
WriteResult append_material_row(const std::filesystem::path& path,
                                std::span<const std::string, CSV_COLUMN_COUNT> fields);

}  // namespace orvan
