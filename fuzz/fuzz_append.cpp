// Appends an arbitrary record to a custom table file with arbitrary content and aborts
// when a save damages the file: after a reported success the file reads without error,
// every row readable before is unchanged and the new row reads back last; after a
// refusal the file holds exactly its old bytes.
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

}  // namespace

// Input: the file's bytes, a 0xFF byte, then the record's fields separated by 0x00.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\xFF');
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
  if (!r.ok) {
    check(after == existing, "a refused save changed the file", r.error);
    return 0;
  }
  check(after.starts_with(existing), "a save changed bytes already in the file", "");
  std::vector<MaterialRecord> records;
  const TableReadResult read = parse_material_table(after, SOURCE_CUSTOM, records);
  check(read.ok, "the file no longer reads after a save", read.error);
  const bool named = !trim_text(fields[0]).empty();
  check(records.size() == before.size() + (named ? 1 : 0), "row count after a save", "");
  for (std::size_t i = 0; i < before.size(); ++i)
    check(records[i] == before[i], "an earlier row changed", before[i].name);
  if (named) {
    std::array<std::string_view, CSV_COLUMN_COUNT> views;
    for (std::size_t c = 0; c < CSV_COLUMN_COUNT; ++c) views[c] = fields[c];
    check(records.back().name == from_columns(views, SOURCE_CUSTOM).name,
          "the saved row does not read back", fields[0]);
  }
  return 0;
}
