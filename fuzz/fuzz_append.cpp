// Appends an arbitrary record to a custom table file with arbitrary content and aborts
// when a save damages the file: after a reported success the file reads without error,
// every row readable before is unchanged and the new row reads back last; after a
// refusal the file holds exactly its old bytes and nothing was put beside it. A save
// may move only an unfinished last line aside, whole, to a side file.
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/csv.h"
#include "core/materials/material_table.h"
#include "core/materials/text.h"

namespace {

using namespace orvan;

void check(bool ok, const char* what, std::string_view detail) {
  if (ok) return;
  fmt::print(stderr, "invariant broken: {} [{}]\n", what, detail);
  std::abort();
}

const std::filesystem::path& scratch_file() {
  static const std::filesystem::path file = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_append_XXXXXX").string();
    const char* dir = mkdtemp(pattern.data());
    if (!dir) std::abort();
    return std::filesystem::path(dir) / "Custom_Bulk_Materials.csv";
  }();
  return file;
}

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files beside the table: side files of unfinished rows.
std::vector<std::filesystem::path> side_files() {
  std::vector<std::filesystem::path> found;
  const std::filesystem::path& table = scratch_file();
  for (const auto& entry : std::filesystem::directory_iterator(table.parent_path()))
    if (entry.path() != table) found.push_back(entry.path());
  return found;
}

std::string take_file(const std::filesystem::path& p) {
  std::string bytes = read_all(p);
  std::filesystem::remove(p);
  return bytes;
}

}  // namespace

// Input: the file's bytes, a 0xFF byte, then the record's fields separated by 0x00. The
// last 0xFF splits, so that the file may hold any byte (a UTF-16 byte-order mark too).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.rfind('\xFF');
  const std::string_view existing = input.substr(0, split);
  std::array<std::string, CSV_COLUMN_COUNT> fields;
  if (split != std::string_view::npos) {
    std::string_view rest = input.substr(split + 1);
    for (std::size_t c = 0; c < CSV_COLUMN_COUNT && !rest.empty(); ++c) {
      const std::size_t end = rest.find('\0');
      fields[c] = std::string(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
  // Saved names are valid text: the program only saves what the user typed.
  if (!is_valid_utf8(fields[0])) return 0;

  const std::filesystem::path& file = scratch_file();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(existing.data(), static_cast<std::streamsize>(existing.size()));
  }
  std::vector<MaterialRecord> before;
  parse_material_table(existing, SOURCE_CUSTOM, before);

  const WriteResult r = append_material_row(file, fields);
  const std::string after = read_all(file);
  const std::vector<std::filesystem::path> sides = side_files();
  if (!r.ok) {
    check(after == existing, "a refused save changed the file", r.error);
    check(sides.empty() && r.fragment.empty(), "a refused save left a side file", r.error);
    return 0;
  }
  // What went aside: nothing, or the file's last line whole, in the one side file named.
  std::size_t kept = existing.size();
  if (r.fragment.empty()) {
    check(sides.empty(), "a side file nobody was told of", "");
  } else {
    check(sides.size() == 1 && sides[0] == r.fragment, "the side file is the one named",
          r.fragment.string());
    const std::string moved = take_file(r.fragment);
    check(!moved.empty() && existing.ends_with(moved), "the side file holds the file's end", moved);
    // The last line, or the last row whose quote opened on the last line and never closed.
    std::string_view line = moved;  // such a quote may have taken in the line's break
    const CsvParseResult parsed = parse_csv(moved, [](auto, std::size_t) { return true; });
    if (!parsed.complete) line.remove_prefix(parsed.error_offset);
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    check(line.find_first_of("\r\n") == std::string_view::npos, "only the last line goes aside",
          moved);
    kept = existing.size() - moved.size();
  }
  const std::string_view left = existing.substr(0, kept);
  check(after.starts_with(left), "a save changed bytes already in the file", "");
  std::vector<MaterialRecord> left_rows;
  parse_material_table(left, SOURCE_CUSTOM, left_rows);
  // The line moved aside may have been read as a row; none further up may go.
  check(left_rows.size() <= before.size() &&
            left_rows.size() + (kept < existing.size() ? 1 : 0) >= before.size(),
        "a row other than the last one went aside", "");
  for (std::size_t i = 0; i < left_rows.size() && i < before.size(); ++i)
    check(left_rows[i] == before[i], "an earlier row changed", before[i].name);
  std::vector<MaterialRecord> records;
  const TableReadResult read = parse_material_table(after, SOURCE_CUSTOM, records);
  check(read.ok, "the file no longer reads after a save", read.error);
  const bool named = !trim_text(fields[0]).empty();
  check(records.size() == left_rows.size() + (named ? 1 : 0), "row count after a save", "");
  for (std::size_t i = 0; i < left_rows.size(); ++i)
    check(records[i] == left_rows[i], "an earlier row changed", left_rows[i].name);
  if (named) {
    std::array<std::string_view, CSV_COLUMN_COUNT> views;
    for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c) views[c] = fields[c];
    check(records.back().name == from_columns(views, SOURCE_CUSTOM).name,
          "the saved row does not read back", fields[0]);
  }
  return 0;
}
