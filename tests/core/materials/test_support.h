#pragma once

// Scratch folders and table texts for the material tests.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/materials/material_record.h"

#include "../support/material_csv.h"
#include "../support/temp_dir.h"

namespace orvan::test {

// A table with the standard header and rows given as name + particle mm + MF.
struct Row {
  std::string name;
  std::string particle_mm;
  std::string material_factor;
};

inline std::string table(const std::vector<Row>& rows, std::string_view eol = "\r\n") {
  std::string t = header_line();
  t += eol;
  for (const Row& r : rows) {
    t += r.name + ",," + r.particle_mm + ",,,,,," + r.material_factor + ",,,,,";
    t += eol;
  }
  return t;
}

// The header line as the writer puts it before the first row.
inline const std::string HEADER_CRLF = header_line() + "\r\n";

// The fields of a custom-table row: a name and, where given, the particle size and notes.
using Fields = std::array<std::string, CSV_COLUMN_COUNT>;
inline Fields row(std::string name, std::string particle_mm = "", std::string notes = "") {
  Fields f;
  f[0] = std::move(name);
  f[2] = std::move(particle_mm);
  f[13] = std::move(notes);
  return f;
}

}  // namespace orvan::test
